#include "Button/DelayMouseEnterToolButton.h"

#include <QCursor>
#include <QPointer>
#include <QRect>
#include <QTimerEvent>

namespace kelui {

DelayMouseEnterToolButton::DelayMouseEnterToolButton(QWidget* parent)
    : ToolButton(parent)
{
}

DelayMouseEnterToolButton::~DelayMouseEnterToolButton() = default;

bool DelayMouseEnterToolButton::IsMouseIn() const { return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos()); }

void DelayMouseEnterToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_enterDelayTimer.timerId()) {
        m_enterDelayTimer.stop();
        // A receiver may delete the button.
        const QPointer<DelayMouseEnterToolButton> alive(this);
        if (IsMouseIn())
            Q_EMIT SignalMouseEnter();
        if (!alive)
            return;
    }
    ToolButton::timerEvent(event);
}

void DelayMouseEnterToolButton::enterEvent(QEvent* event)
{
    // Enter and leave come in pairs; a second enter keeps the delay that is already running.
    Q_ASSERT_X(!m_enterDelayTimer.isActive(), "DelayMouseEnterToolButton::enterEvent", "!m_enterDelayTimer.isActive()");
    if (!m_enterDelayTimer.isActive())
        m_enterDelayTimer.start(m_enterDelay, this);
    ToolButton::enterEvent(event);
}

void DelayMouseEnterToolButton::leaveEvent(QEvent* event)
{
    m_enterDelayTimer.stop();
    // A receiver may delete the button.
    const QPointer<DelayMouseEnterToolButton> alive(this);
    Q_EMIT SignalMouseLeave();
    if (alive)
        ToolButton::leaveEvent(event);
}

} // namespace kelui
