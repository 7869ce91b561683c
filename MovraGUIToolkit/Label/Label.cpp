/*
 * Forwards both constructors to kelui::Label and adds nothing of its own.
 */
#include "MovraGUIToolkit/Label/Label.h"

namespace MovraGUIToolkit {

CLabel::CLabel(QWidget* parent)
    : kelui::Label(parent)
{
}

CLabel::CLabel(const QString& text, QWidget* parent)
    : kelui::Label(text, parent)
{
}

CLabel::~CLabel() = default;

}
