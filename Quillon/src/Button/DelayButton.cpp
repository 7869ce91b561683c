/*
 * Restarts one timer at each mouse release and signals from its expiry, waiting another round
 * while the button is checked.
 */
#include "Button/DelayButton.h"

#include <QTimerEvent>

namespace kelui {

void DelayButton::SetResponseTime(int ms) { m_responseTime = ms; }

void DelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    PushButton::mouseReleaseEvent(event);
    // Starting again replaces the running wait: with 2000 ms, releases at 0 and 1500 give one
    // signal, near 3500.
    m_timer.start(m_responseTime, this);
}

void DelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        PushButton::timerEvent(event);
        return;
    }
    if (isChecked()) {
        m_timer.start(m_responseTime, this);
        return;
    }
    // The timer repeats until stopped.
    m_timer.stop();
    Q_EMIT SignalDelayRelease();
}

} // namespace kelui
