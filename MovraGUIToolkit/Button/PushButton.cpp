/*
 * Passes each constructor's arguments straight to kelui::PushButton and adds no state or
 * behaviour, so a change made there shows here too.
 */
#include "MovraGUIToolkit/Button/PushButton.h"

namespace MovraGUIToolkit {

CPushButton::CPushButton(QWidget* parent)
    : kelui::PushButton(parent)
{
}

CPushButton::CPushButton(const QString& text, QWidget* parent)
    : kelui::PushButton(text, parent)
{
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : kelui::PushButton(icon, text, parent)
{
}

CPushButton::~CPushButton() = default;

}
