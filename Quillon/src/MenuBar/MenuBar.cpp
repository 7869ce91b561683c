/*
 * Splits mouse input between the menu bar and its parent. The press settles the route through
 * m_pressOutsideActions, and later moves and the release follow it, wherever the pointer has gone.
 */
#include "MenuBar/MenuBar.h"

#include <QMouseEvent>

namespace kelui {

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent)
{
}

MenuBar::~MenuBar() = default;

// QWidget's handlers leave the event unaccepted, which is what sends it on to the parent.
void MenuBar::mousePressEvent(QMouseEvent* event)
{
    QMenuBar::mousePressEvent(event);
    m_pressOutsideActions = !actionAt(event->pos());
    if (m_pressOutsideActions)
        QWidget::mousePressEvent(event);
}

void MenuBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressOutsideActions)
        QWidget::mouseMoveEvent(event);
    else
        QMenuBar::mouseMoveEvent(event);
}

void MenuBar::mouseReleaseEvent(QMouseEvent* event)
{
    QMenuBar::mouseReleaseEvent(event);
    if (m_pressOutsideActions) {
        QWidget::mouseReleaseEvent(event);
        // Reset only after the release is passed on; from here moves reach QMenuBar again, which
        // needs them to highlight actions.
        m_pressOutsideActions = false;
    }
}

}
