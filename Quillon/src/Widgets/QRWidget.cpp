#include "Widgets/QRWidget.h"

#include <QPainter>
#include <QPointer>

namespace kelui {

QRWidget::QRWidget(QWidget* parent)
    : Widget(parent)
{
}

QRWidget::~QRWidget() = default;

QString QRWidget::text() const { return stringValue(); }

void QRWidget::setText(const QString& text)
{
    setString(text);
    QPointer<QRWidget> self(this);
    Q_EMIT textChanged(text);
    if (self)
        repaint();
}

void QRWidget::paintEvent(QPaintEvent* event)
{
    // The style sheet goes first: painted after the modules, a background would hide them, and
    // the base cannot paint while another painter is open on the widget.
    Widget::paintEvent(event);
    QPainter painter(this);
    draw(painter, width(), height());
}

}
