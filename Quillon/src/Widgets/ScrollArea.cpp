#include "Widgets/ScrollArea.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

namespace kelui {

ScrollArea::ScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
}

ScrollArea::~ScrollArea() = default;

}
