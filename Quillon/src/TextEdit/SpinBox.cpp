/*
 * Forwards the parent to QSpinBox; range, stepping and input stay Qt's.
 */
#include "TextEdit/SpinBox.h"

namespace kelui {

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

SpinBox::~SpinBox() = default;

}
