#ifndef QUILLON_CALENDAR_RANGEDATEEDIT_H
#define QUILLON_CALENDAR_RANGEDATEEDIT_H

#include "quillon_export.h"

#include "LineEdit/FancyLineEdit.h"

#include <QColor>
#include <QDateTime>

namespace kelui {

class BeginEndCalendarTimePopup;

/**
 * A read-only field showing a date range as "yyyy.MM.dd-yyyy.MM.dd", picked in the range
 * calendar that the button at its right end toggles. The field follows each day clicked in the
 * popup's calendars and the confirmed range; opening the popup keeps the stored range.
 */
class QUILLON_EXPORT RangeDateEdit : public FancyLineEdit {
    Q_OBJECT

public:
    explicit RangeDateEdit(QWidget* parent = nullptr);

    void SetDateRange(const QDate& begin, const QDate& end);
    void GetDateRange(QDate& begin, QDate& end) const;
    /** The popup, null until the button is first pressed. */
    kelui::BeginEndCalendarTimePopup* GetPopup() const { return m_pPopup; }

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(QDate begin, QDate end);

private:
    kelui::BeginEndCalendarTimePopup* m_pPopup;
    QDate m_dtBegin;
    QDate m_dtEnd;
    bool m_bOpening;
};

/**
 * A read-only field showing a date-time range as "yyyy.MM.dd hh:mm:ss-yyyy.MM.dd hh:mm:ss",
 * picked in the range calendar with time fields. A range whose end date lies more than six days
 * after its begin date is refused with a notification.
 */
class QUILLON_EXPORT RangeDateTimeEdit : public FancyLineEdit {
    Q_OBJECT

public:
    explicit RangeDateTimeEdit(QWidget* parent = nullptr);

    void setDateTimeRange(const QDateTime& begin, const QDateTime& end);
    void getDateTimeRange(QDateTime& begin, QDateTime& end) const;
    void clearBeginMark();
    void clearEndMark();
    void setBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void setEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    QDate getSelectedBeginDate() const;
    QDate getSelectedEndDate() const;
    int getBeginYearShown() const;
    int getBeginMonthShown() const;
    int getEndYearShown() const;
    int getEndMonthShown() const;
    kelui::BeginEndCalendarTimePopup* GetPopup() const { return m_pPopup; }

Q_SIGNALS:
    void signalCalendarShow();
    void signalDateChanged(QDate dtBegin, QDate dtEnd);
    void signalYearMonthChanged(int iYear, int iMonth);
    void signalDataTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private Q_SLOTS:
    void onShowCalendar();
    void onDateTimeChanged(QDateTime begin, QDateTime end);

private:
    kelui::BeginEndCalendarTimePopup* m_pPopup;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
};

}

#endif
