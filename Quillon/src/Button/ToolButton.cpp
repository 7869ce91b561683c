/*
 * Limits how fast clicks follow each other by means of one timer. An accepted release starts it,
 * isGuarding() is true while it runs, and both mouse handlers then ignore the event without
 * calling Qt, so no clicked() results. With the guard off the timer is not started.
 */
#include "Button/ToolButton.h"

#include "Button/CustomToolTip.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace kelui {

ToolButton::ToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

ToolButton::~ToolButton() = default;

void ToolButton::SetClickIntervalEnable(bool on) { m_clickIntervalEnabled = on; }

void ToolButton::SetClickInterval(int ms) { m_clickInterval = ms; }

void ToolButton::setCustomToolTip(const QString& text) { m_customToolTip = text; }

bool ToolButton::event(QEvent* event) { return showCustomToolTip(this, event, m_customToolTip) || QToolButton::event(event); }

void ToolButton::timerEvent(QTimerEvent* event)
{
    // QBasicTimer repeats until stopped; the first tick must end it, or the guard would never
    // lift.
    if (event->timerId() == m_clickIntervalTimer.timerId())
        m_clickIntervalTimer.stop();
    QToolButton::timerEvent(event);
}

bool ToolButton::isGuarding() const { return m_clickIntervalEnabled && m_clickIntervalTimer.isActive(); }

void ToolButton::mousePressEvent(QMouseEvent* event)
{
    if (isGuarding()) {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isGuarding()) {
        event->ignore();
        return;
    }
    // Started before Qt's handling: a slot on clicked() that spins the event loop must not
    // let a second click through.
    if (m_clickIntervalEnabled)
        m_clickIntervalTimer.start(m_clickInterval, this);
    QToolButton::mouseReleaseEvent(event);
}

} // namespace kelui
