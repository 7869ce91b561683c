/*
 * Installs the toolkit's TabBar while no tab exists yet, as setTabBar() requires.
 */
#include "TabBar/TabWidget.h"

#include "TabBar/TabBar.h"

namespace kelui {

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new TabBar(this));
}

TabWidget::~TabWidget() = default;

}
