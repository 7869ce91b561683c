/*
 * Both constructors hand their arguments to QRadioButton and add nothing else.
 */
#include "CheckWidget/RadioButton.h"

namespace kelui {

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

RadioButton::RadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

} // namespace kelui
