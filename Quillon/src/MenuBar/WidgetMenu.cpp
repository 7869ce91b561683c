/*
 * Bypasses QMenu's sizing and painting by calling QWidget's versions, so the layout decides the
 * size.
 */
#include "MenuBar/WidgetMenu.h"

namespace kelui {

WidgetMenu::WidgetMenu(QWidget* parent)
    : Menu(parent)
{
}

WidgetMenu::~WidgetMenu() = default;

QSize WidgetMenu::sizeHint() const { return QWidget::sizeHint(); }

void WidgetMenu::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}
