#ifndef QUILLON_CALENDAR_BEGINENDCALENDARWIDGET_H
#define QUILLON_CALENDAR_BEGINENDCALENDARWIDGET_H

#include "quillon_export.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <memory>

namespace kelui {

class CalendarWidget;
class HourTimeEditPopup;
class MinuteTimeEditPopup;
class TimeEdit;

/**
 * Two month calendars side by side, the left one for the begin and the right one for the end of a
 * range of dates or, with time fields, of date-times. Confirm refuses a begin that is not earlier
 * than the end with a notification, and otherwise reports the range.
 */
class QUILLON_EXPORT BeginEndCalendarWidget : public QWidget {
    Q_OBJECT

public:
    explicit BeginEndCalendarWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    BeginEndCalendarWidget(QWidget* parent, bool withTime, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BeginEndCalendarWidget() override;

    /** Switches the time fields on; a second call changes nothing. */
    void SetWithTime();
    void SetDate(const QDate& begin, const QDate& end);
    void SetDateTime(const QDateTime& begin, const QDateTime& end);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    void SetDateTimeRange(const QDateTime& minimum, const QDateTime& maximum);
    void ClearBeginMark();
    void ClearEndMark();
    void SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void SetEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    QDate GetSelectedBeginDate() const;
    QDate GetSelectedEndDate() const;
    int GetBeginYearShown() const;
    int GetBeginMonthShown() const;
    int GetEndYearShown() const;
    int GetEndMonthShown() const;

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void SignalClickedConfirmBtn();
    void SignalYearMonthChanged(int iYear, int iMonth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnDateChanged(QDate first, QDate second);

private:
    struct Form;

    void Init();
    void ConnectTimeFields();
    void StepMonth(QObject* sender, int months);

    std::unique_ptr<Form> m_ui;
    bool m_bWithTime;
    bool m_bTimeConnected;
    QDate m_dtBegin;
    QDate m_dtEnd;
    QTime m_tmBegin;
    QTime m_tmEnd;
    HourTimeEditPopup* m_pBeginHourPopup;
    HourTimeEditPopup* m_pEndHourPopup;
    MinuteTimeEditPopup* m_pBeginMinutePopup;
    MinuteTimeEditPopup* m_pEndMinutePopup;
};

/** The range calendar as a popup window that hides on Confirm (after the check) and on a press outside it. */
class QUILLON_EXPORT BeginEndCalendarTimePopup : public BeginEndCalendarWidget {
    Q_OBJECT

public:
    explicit BeginEndCalendarTimePopup(bool withTime, QWidget* parent = nullptr);

public Q_SLOTS:
    void OnClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}

#endif
