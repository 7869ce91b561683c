/*
 * Sets two QTabBar defaults at construction; callers can still change them.
 */
#include "TabBar/TabBar.h"

namespace kelui {

TabBar::TabBar(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
}

TabBar::~TabBar() = default;

}
