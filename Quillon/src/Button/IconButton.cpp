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
    // One fade at a time: a new one starts from where the running one stopped. The button owns
    // it, so a fade still running when the button or the program goes is not left behind.
    auto* animation = findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    if (animation)
        animation->stop();
    else {
        animation = new QPropertyAnimation(this, QByteArrayLiteral("m_fIconOpacity"), this);
        animation->setDuration(160);
    }
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start();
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
