#ifndef QUILLON_CALENDAR_CALENDARTIMEWIDGET_H
#define QUILLON_CALENDAR_CALENDARTIMEWIDGET_H

#include "quillon_export.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace kelui {

class CalendarWidget;
class HourTimeEditPopup;
class MinuteTimeEditPopup;
class PushButton;
class TimeEdit;

/**
 * A month calendar with a time field and a Confirm button. The hour, minute or second of the time
 * field is picked from a grid laid over the calendar; Confirm reports the chosen date and time
 * when they differ from the value last given. A wall time that a daylight-saving change skips is
 * reported moved forward by the gap, never as an invalid date-time.
 */
class QUILLON_EXPORT CalendarTimeWidget : public QWidget {
    Q_OBJECT

public:
    explicit CalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CalendarTimeWidget() override;

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    /** Writes the chosen date and time into dateTime, keeping its time spec. */
    void GetDateTime(QDateTime& dateTime) const;

    kelui::CalendarWidget* GetCalendarWidget() const;
    kelui::TimeEdit* GetTimeEdit() const;
    kelui::PushButton* GetConfirmButton() const;

Q_SIGNALS:
    void SignalDateChanged(QDateTime dtTime);
    void SignalClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

private:
    struct Form;
    std::unique_ptr<Form> m_ui;
    QDateTime m_dtDateTime;
    HourTimeEditPopup* m_pHourPopup;
    MinuteTimeEditPopup* m_pMinutePopup;
};

}

#endif
