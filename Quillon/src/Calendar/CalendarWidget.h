#ifndef QUILLON_CALENDAR_CALENDARWIDGET_H
#define QUILLON_CALENDAR_CALENDARWIDGET_H

#include "quillon_export.h"

#include "Calendar/CalendarData.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTextCharFormat>

#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace kelui {

class CalendarModel;
class CalendarView;
class CalendarWidget;

/** Paints a cell as usual, then lets the widget's paintCell() draw on top. */
class QUILLON_EXPORT CalendarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CalendarDelegate(CalendarWidget* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CalendarWidget* m_pCalendarWidget;
};

/**
 * The toolkit's fixed-size month calendar (191 x 200): a navigation bar over a grid of days. It
 * keeps a selected date or, in MultiSelection, a selected range; limits what can be selected; marks
 * single days with a coloured corner; weekends show in red. Style sheets set the weekday header's
 * pixmaps through the properties below.
 */
class QUILLON_EXPORT CalendarWidget : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    enum SelectionMode {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2,
    };
    Q_ENUM(SelectionMode)

    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    QDate GetSelectedDate() const;
    void GetSelectedDate(QDate& begin, QDate& end) const;
    /** Selects the date clamped to the limits and shows its month; an invalid date is ignored. */
    void SetSelectedDate(const QDate& date);
    /** The selected range, highlighted in MultiSelection; the selected date becomes begin. */
    void SetSelectedDate(const QDate& begin, const QDate& end);

    int GetYearShown() const;
    int GetMonthShown() const;
    /** Shows the month keeping the current cell's day (lowered to the month's length). */
    void SetCurrentYearMonth(int year, int month);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();

    QDate GetMinimumDate() const;
    QDate GetMaximumDate() const;
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetDateRange(const QDate& minimum, const QDate& maximum);

    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetOtherDayShown(bool shown);
    void SetSelectionMode(SelectionMode mode);
    SelectionMode GetSelectionMode() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const;

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;
    QTextCharFormat GetDateTextFormat(const QDate& date) const;
    /** A null date clears every date's format. */
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    /** One mark per date: a second colour replaces the first. */
    void SetDayMarkColor(const QDate& date, const QColor& color);
    /** The date's mark colour, or an invalid colour. */
    QColor GetColorByTickType(const QDate& date) const;
    void RemoveDayMark(const QDate& date);
    void RemoveAllDayMarkByColor(const QColor& color);
    void ClearAllDayMark();

    void SetLeftWeekPixmap(const QPixmap& pixmap) { m_pixLeftWeek = pixmap; }
    QPixmap GetLeftWeekPixmap() const { return m_pixLeftWeek; }
    void SetMidWeekPixmap(const QPixmap& pixmap) { m_pixMidWeek = pixmap; }
    QPixmap GetMidWeekPixmap() const { return m_pixMidWeek; }
    void SetRightWeekPixmap(const QPixmap& pixmap) { m_pixRightWeek = pixmap; }
    QPixmap GetRightWeekPixmap() const { return m_pixRightWeek; }

    bool IsHeaderVisible() const;
    void SetHeaderVisible(bool visible);

    /** Draws the day mark, and the header pixmaps with the header text over them. */
    virtual void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

Q_SIGNALS:
    void SignalSelectionChanged();
    void SignalClicked(QDate date);
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalYearMonthChanged(int iYear, int iMonth);
    void SignalEnterCalendar();

protected Q_SLOTS:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    struct Form;

    void Update();
    void UpdateCell(const QDate& date);
    void UpdateCells();
    void UpdateButtonIcons();
    void UpdateBtnState();
    void UpdateCurrentPage(const QDate& date);
    QDate GetCurrentDate() const;
    /** The day the navigation buttons page from: the current cell's, else the shown month's first. */
    QDate pagingDate() const;
    // False once a receiver of the month's signal has deleted the calendar.
    bool ShowYearMonth(int year, int month);
    void UpdateYearMonthLabel();
    void RefreshFormats();
    void AfterLimitChange(const QDate& selectedBefore);

    struct DayMark {
        QDate date;
        QColor color;
    };

    std::unique_ptr<Form> m_ui;
    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    std::vector<DayMark> m_vecDayMark;
    CalendarModel* m_pModel;
};

}

#endif
