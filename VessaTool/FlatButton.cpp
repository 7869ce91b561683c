/*
 * A tool button set to Qt::NoFocus, so neither a click nor Tab moves the focus to it.
 */
#include "FlatButton.h"

namespace kelui {

FlatButton::FlatButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

FlatButton::~FlatButton() = default;

}
