/*
 * Configures a tool button as flat until hovered, with its text beside the icon.
 */
#include "Button/ToolPushButton.h"

namespace kelui {

ToolPushButton::ToolPushButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

ToolPushButton::~ToolPushButton() = default;

} // namespace kelui
