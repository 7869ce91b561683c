/*
 * Passes QToolBox's insertion hook on as a signal, once the base class has handled it.
 */
#include "ToolBox/ToolBox.h"

namespace kelui {

ToolBox::ToolBox(QWidget* parent)
    : QToolBox(parent)
{
}

ToolBox::~ToolBox() = default;

void ToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    emit SingnalItemInserted(index);
}

}
