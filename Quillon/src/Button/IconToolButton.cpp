/*
 * Only constructs and destroys the button; its behaviour is QToolButton's.
 */
#include "Button/IconToolButton.h"

namespace kelui {

IconToolButton::IconToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

IconToolButton::~IconToolButton() = default;

} // namespace kelui
