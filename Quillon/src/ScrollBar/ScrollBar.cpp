/*
 * Passes construction on to QScrollBar and equips a scroll area with the toolkit's two bars.
 */
#include "ScrollBar/ScrollBar.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

#include <QAbstractScrollArea>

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

void UseToolkitScrollBars(QAbstractScrollArea* area)
{
    // The area deletes the bar it replaces, so pointers to its earlier bars dangle afterwards.
    area->setVerticalScrollBar(new VerScrollBar(area));
    area->setHorizontalScrollBar(new HorScrollBar(area));
}

} // namespace kelui
