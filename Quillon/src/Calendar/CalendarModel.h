#ifndef QUILLON_CALENDAR_CALENDARMODEL_H
#define QUILLON_CALENDAR_CALENDARMODEL_H

#include "quillon_export.h"

#include "Calendar/CalendarData.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QPointer>
#include <QTableView>
#include <QTextCharFormat>

namespace kelui {

/**
 * One month as six week rows by seven weekday columns, under an optional row of weekday names,
 * with the calendar's date state: the selected date, the selected range, the limits and the month
 * on show. Stores no cells; every value is worked out on request. Every month shows at least one
 * day of the month before it. Used by CalendarWidget only; exported for the toolkit's tests.
 */
class QUILLON_EXPORT CalendarModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CalendarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /** Announce the change and store nothing: the header row comes and goes through them. */
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    /** No flags for a day outside the limits; the default flags for everything else. */
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DayOfWeek GetDayOfWeekForColumn(int column) const;
    int GetColumnForDayOfWeek(Qt::DayOfWeek day) const;
    QDate GetReferenceDate() const;
    int GetColumnForFirstOfMonth(const QDate& date) const;
    /** Null for the header row, cells off the grid and blank cells of the neighbouring months. */
    QDate GetDateForCell(int row, int column) const;
    /** -1 and -1 when the date is off the grid; blank cells are found as well. */
    void GetCellForDate(const QDate& date, int* row, int* column) const;
    /** The index of the date's cell (GetCellForDate()); invalid when the date is off the grid. */
    QModelIndex IndexForDate(const QDate& date) const;
    QString GetDayName(Qt::DayOfWeek day) const;
    QTextCharFormat GetFormatForCell(int row, int column) const;

    /** The view (not owned) lends its palette, font and locale; set it before asking for data. Once it is gone, the application's are used. */
    void SetView(QTableView* view);
    /** Selects the date clamped to the limits, and makes it the range too. */
    void SetDate(const QDate& date);
    void SetSelectedRange(const QDate& begin, const QDate& end);
    void ShowMonth(int year, int month);
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    /** Swaps reversed limits; checks neither validity nor equality. */
    void SetRange(const QDate& minimum, const QDate& maximum);
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstColumnDay() const { return m_eFirstDay; }
    /** Repaints nothing: the widget updates its view. */
    void SetOtherDayShown(bool shown) { m_bOtherDayShown = shown; }
    bool IsOtherDayShown() const { return m_bOtherDayShown; }
    void InternalUpdate();

    QDate GetSelectedDate() const { return m_dtSelected; }
    QDate GetRangeBegin() const { return m_dtBegin; }
    QDate GetRangeEnd() const { return m_dtEnd; }
    QDate GetMinimumDate() const { return m_dtMinimum; }
    QDate GetMaximumDate() const { return m_dtMaximum; }
    int GetShownYear() const { return m_iShownYear; }
    int GetShownMonth() const { return m_iShownMonth; }
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const { return m_eHeaderFormat; }

    QTextCharFormat m_fmtHeader;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_mapDayFormats;
    QMap<QDate, QTextCharFormat> m_mapDateFormats;

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private:
    bool IsHeaderCell(int row) const { return m_eHeaderFormat != struCalendarData::NoHeader && row == 0; }

    int m_iFirstRow;
    QDate m_dtSelected;
    QDate m_dtMinimum;
    QDate m_dtMaximum;
    int m_iShownYear;
    int m_iShownMonth;
    Qt::DayOfWeek m_eFirstDay;
    struCalendarData::HorizontalHeaderFormat m_eHeaderFormat;
    bool m_bOtherDayShown;
    QPointer<QTableView> m_pTableView;
    QDate m_dtBegin;
    QDate m_dtEnd;
};

}

#endif
