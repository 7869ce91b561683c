#ifndef QUILLON_CALENDAR_CALENDARTIMEPOPUP_H
#define QUILLON_CALENDAR_CALENDARTIMEPOPUP_H

#include "quillon_export.h"

#include <QDate>
#include <QWidget>

class QMouseEvent;

namespace kelui {

class CalendarWidget;

/**
 * A popup window holding one month calendar, for date fields that drop a calendar down. Picking a
 * day reports it and closes the popup; closed otherwise without a change of date (or after Escape)
 * it reports the date it was given. The owner places it before showing it. Exported for the
 * toolkit's tests.
 */
class QUILLON_EXPORT CalendarTimePopup : public QWidget {
    Q_OBJECT

public:
    explicit CalendarTimePopup(QWidget* parent = nullptr);

    /** Deletes the calendar installed before; installing the installed one again does nothing. */
    void SetCalendarWidget(kelui::CalendarWidget* calendar);
    kelui::CalendarWidget* GetCalendarWidget() const { return m_pCalendar; }
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    QDate GetSelectedDate() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

Q_SIGNALS:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    kelui::CalendarWidget* m_pCalendar;
    QDate m_dtOld;
    bool m_bDateChanged;
};

/**
 * A press on the owner's drop-down arrow that closes a popup is not delivered to the owner again,
 * so that it does not reopen the popup at once. Call from the popup's mousePressEvent.
 */
void KeepArrowPressFromOwner(QWidget* popup, const QMouseEvent* event);

/** Moves the popup below the field (above it where the screen has no room below) and shows it. */
void ShowPopupAtField(QWidget* field, QWidget* popup);

}

#endif
