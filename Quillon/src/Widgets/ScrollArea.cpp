/*
 * Gives a plain Qt scroll area the toolkit's bars at construction.
 */
#include "Widgets/ScrollArea.h"

#include "ScrollBar/ScrollBar.h"

namespace kelui {

ScrollArea::ScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    UseToolkitScrollBars(this);
}

ScrollArea::~ScrollArea() = default;

}
