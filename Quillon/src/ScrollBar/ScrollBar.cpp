#include "ScrollBar/ScrollBar.h"

namespace kelui {

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

ScrollBar::~ScrollBar() = default;

} // namespace kelui
