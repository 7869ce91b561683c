/*
 * Paints an image in two scaling steps, both without smoothing and without keeping the aspect
 * ratio. setScale() shrinks m_image into m_reducedImage and marks the display stale; paintEvent()
 * then stretches the reduced copy to the widget's size and caches it as a pixmap. The full image
 * is kept, so a new scale starts from it again.
 */
#include "Widgets/DisplayWidget.h"

#include <QPainter>

namespace kelui {

DisplayWidget::DisplayWidget(QImage image, float scale, QWidget* parent)
    : Widget(parent)
    , m_image(std::move(image))
{
    setScale(scale);
}

DisplayWidget::DisplayWidget(QWidget* parent)
    : Widget(parent)
    , m_scale(1)
{
    setScale(1);
}

DisplayWidget::~DisplayWidget() = default;

void DisplayWidget::setImage(QImage image)
{
    m_image = std::move(image);
    setScale(m_scale);
}

float DisplayWidget::scale() const { return m_scale; }

void DisplayWidget::setScale(float scale)
{
    Q_ASSERT_X(scale > -0.0000001f, "DisplayWidget::setScale", "scale>-0.0000001");
    Q_ASSERT_X(scale < 100.00001f, "DisplayWidget::setScale", "scale<100.00001");
    if (!(scale > -0.0000001f && scale < 100.00001f))
        return;

    // At scale 25 an 800 by 600 image becomes 200 by 150. Fractions are cut off, so 50 pixels at
    // scale 1 give 0 and a null image.
    const QSize reduced(int(scale * (m_image.width() / 100.0)), int(scale * (m_image.height() / 100.0)));
    m_reducedImage = m_image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_displayPixmap = QPixmap::fromImage(m_reducedImage);
    m_scale = scale;
    // Set before repaint(), which can run paintEvent() at once.
    m_stale = true;
    repaint();
}

void DisplayWidget::paintEvent(QPaintEvent* event)
{
    // The style sheet first and the picture over it: two painters cannot be open on one widget at once.
    Widget::paintEvent(event);

    if (size() != m_paintedSize || m_stale) {
        m_paintedSize = size();
        m_displayPixmap = QPixmap::fromImage(m_reducedImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_stale = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_displayPixmap);
}

}
