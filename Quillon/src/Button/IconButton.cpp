#include "Button/IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace kelui {

IconButton::IconButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

QPixmap IconButton::GetPixmap() const { return m_pixmap; }

void IconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

float IconButton::GetIconOpacity() const { return m_fIconOpacity; }

void IconButton::SetOpenAnimation(bool on) { m_bOpenAnimation = on; }

bool IconButton::IsOpenAnimation() const { return m_bOpenAnimation; }

void IconButton::AnimateShow(bool visible)
{
    // Without a parent the animation lives only while it runs; it stops by itself should the
    // button go first.
    auto* animation = new QPropertyAnimation(this, QByteArrayLiteral("m_fIconOpacity"));
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect target(QPoint(0, 0), m_pixmap.size() / m_pixmap.devicePixelRatio());
    target.moveCenter(rect().center());
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}

} // namespace kelui
