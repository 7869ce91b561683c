/*
 * Places pop-ups at their fields and hosts a calendar in a pop-up window. The calendar's signals
 * are passed on: a changed selection as newDateSelected, a click as activated followed by closing.
 * Hiding emits resetButton and, if m_bDateChanged is not set, hidingCalendar with the date last
 * given to SetDate().
 */
#include "Calendar/CalendarTimePopup.h"

#include "Calendar/CalendarWidget.h"
#include "PublicControlFunc.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace kelui {

// Qt replays the press that closes a pop-up to the widget beneath it, so a press on the field's
// arrow would open the pop-up again. Does nothing unless the parent is a QDateTimeEdit.
void KeepArrowPressFromOwner(QWidget* popup, const QMouseEvent* event)
{
    auto* field = qobject_cast<QDateTimeEdit*>(popup->parentWidget());
    if (!field)
        return;
    // The arrow's place is asked of the style as for an editable combo box, then moved to screen
    // coordinates to compare with the press.
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    QRect arrow = field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field);
    arrow.moveTopLeft(field->mapToGlobal(arrow.topLeft()));
    // Cleared again for other presses, so that a press elsewhere still reaches what lies under it.
    popup->setAttribute(Qt::WA_NoMouseReplay, arrow.contains(event->globalPos()) || popup->rect().contains(event->pos()));
}

void ShowPopupAtField(QWidget* field, QWidget* popup)
{
    const QRect border(field->mapToGlobal(QPoint(0, 0)), field->size());
    popup->move(GetBorderAvailableGeometry(border, popup).topLeft());
    popup->show();
}

CalendarTimePopup::CalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_pCalendar(nullptr)
    , m_bDateChanged(false)
{
    setAttribute(Qt::WA_WindowPropagation);
    // Has to come before the mask, which reads the calendar's size.
    SetCalendarWidget(new CalendarWidget(this));
    setMask(RoundedTopRect(m_pCalendar->rect(), 2));
}

// Takes ownership: the former calendar is deleted, and the layout makes the new one a child.
// Passing the current calendar returns early, or it would be deleted and then used.
void CalendarTimePopup::SetCalendarWidget(CalendarWidget* calendar)
{
    Q_ASSERT(calendar);
    if (!calendar || calendar == m_pCalendar)
        return;
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout) {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    delete m_pCalendar;
    m_pCalendar = calendar;
    layout->addWidget(calendar);
    resize(calendar->size());
    connect(calendar, &CalendarWidget::SignalClicked, this, &CalendarTimePopup::dateSelected);
    connect(calendar, &CalendarWidget::SignalSelectionChanged, this, &CalendarTimePopup::dateSelectionChanged);
    calendar->setFocus();
}

void CalendarTimePopup::SetDate(const QDate& date)
{
    // Kept for hideEvent(), which hands it back when no date was chosen.
    m_dtOld = date;
    m_pCalendar->SetSelectedDate(date);
}

void CalendarTimePopup::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_pCalendar->SetMinimumDate(minimum);
    m_pCalendar->SetMaximumDate(maximum);
}

QDate CalendarTimePopup::GetSelectedDate() const { return m_pCalendar->GetSelectedDate(); }

void CalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day) { m_pCalendar->SetFirstDayOfWeek(day); }

// The flag is cleared before the base class handles Escape and closes the pop-up, so hideEvent()
// reports the old date.
bool CalendarTimePopup::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    return QWidget::event(event);
}

void CalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    KeepArrowPressFromOwner(this, event);
    QWidget::mousePressEvent(event);
}

void CalendarTimePopup::mouseReleaseEvent(QMouseEvent*) { Q_EMIT resetButton(); }

void CalendarTimePopup::hideEvent(QHideEvent*)
{
    // Read before the first signal: its receivers may delete the pop-up.
    const bool dateChanged = m_bDateChanged;
    const QDate oldDate = m_dtOld;
    const QPointer<CalendarTimePopup> alive(this);
    Q_EMIT resetButton();
    if (alive && !dateChanged)
        Q_EMIT hidingCalendar(oldDate);
}

void CalendarTimePopup::dateSelected(QDate date)
{
    // Set before close(), which runs hideEvent() at once and would otherwise report the old date.
    m_bDateChanged = true;
    // A receiver of activated may delete the pop-up, so it is checked before closing.
    const QPointer<CalendarTimePopup> alive(this);
    Q_EMIT activated(date);
    if (alive)
        close();
}

void CalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    Q_EMIT newDateSelected(m_pCalendar->GetSelectedDate());
}

}
