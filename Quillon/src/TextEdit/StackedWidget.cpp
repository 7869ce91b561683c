/*
 * Adds no paging of its own; QStackedWidget does the work.
 */
#include "TextEdit/StackedWidget.h"

namespace kelui {

StackedWidget::StackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

StackedWidget::~StackedWidget() = default;

}
