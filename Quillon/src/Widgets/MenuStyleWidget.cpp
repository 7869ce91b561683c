/*
 * Closes a popup on an outside mouse press by testing the press in event(), before QFrame would
 * dispatch it to a handler.
 */
#include "Widgets/MenuStyleWidget.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace kelui {

MenuStyleWidget::MenuStyleWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::NoFrame);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

MenuStyleWidget::~MenuStyleWidget() = default;

void MenuStyleWidget::SetContentWidget(QWidget* widget)
{
    if (!widget)
        return;
    layout()->addWidget(widget);
}

bool MenuStyleWidget::event(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QFrame::event(event);
    // Both sides are in screen coordinates, since the popup is a top-level window.
    if (!geometry().contains(static_cast<QMouseEvent*>(event)->globalPos())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    return true;
}

}
