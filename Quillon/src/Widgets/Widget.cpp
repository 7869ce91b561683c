#include "Widgets/Widget.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace kelui {

Widget::Widget(QWidget* parent)
    : QWidget(parent)
{
}

Widget::~Widget() = default;

bool Widget::event(QEvent* event)
{
    // A receiver may delete the widget: QWidget's own handling must not run on it then.
    const QPointer<Widget> alive(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT signalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        Q_EMIT signalDoubleClicked();
        break;
    case QEvent::Enter:
        Q_EMIT signalMouseEnter();
        break;
    case QEvent::Leave:
        Q_EMIT signalMouseLeave();
        break;
    default:
        break;
    }
    return !alive || QWidget::event(event);
}

void Widget::paintEvent(QPaintEvent* event)
{
    // A plain QWidget ignores its style sheet's background and border; drawing PE_Widget shows them.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QWidget::paintEvent(event);
}

}
