/*
 * Draws the arrow button and tracks its menu through flags, since the menu itself lives elsewhere.
 * A completed click emits SignalArrowClicked and marks the menu open; the owner reports its
 * closing through OnMenuHide(). The next release then only clears both flags, unless
 * ResetMenuOpen() has cleared the open flag first.
 */
#include "TabBar/ArrowItem.h"

#include "TabBar/TabStripShared.h"

#include <QPainter>

namespace kelui {

ArrowItem::ArrowItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // Hover events are off by default in a graphics item; without this the hover background would
    // not appear.
    setAcceptHoverEvents(true);
}

ArrowItem::~ArrowItem() = default;

void ArrowItem::SetArrowPixmap(const QPixmap& pixmap) { m_pmArrow = pixmap; }

void ArrowItem::SetSelPixmap(const QPixmap& pixmap) { m_pmSelected = pixmap; }

void ArrowItem::SetHoverPixmap(const QPixmap& pixmap) { m_pmHover = pixmap; }

void ArrowItem::SetUnSelPixmap(const QPixmap& pixmap) { m_pmUnselected = pixmap; }

void ArrowItem::ResetMenuOpen() { m_bMenuOpen = false; }

// Leaves the open flag set, so that the next release can tell that it belongs to the click that
// closed the menu.
void ArrowItem::OnMenuHide()
{
    m_bMenuHidden = true;
    update();
}

QRectF ArrowItem::boundingRect() const { return TabStrip::IsVertical(scene()) ? QRectF(0, 0, 41, 17) : QRectF(0, 0, 17, 41); }

void ArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF bounds = boundingRect();
    // While its menu is up the arrow shows itself pressed; the glyph goes over any background.
    const bool menuShown = m_bMenuOpen && !m_bMenuHidden;
    // Without a selected pixmap, an open menu falls back to the hover or unselected background.
    const QPixmap& background = menuShown && !m_pmSelected.isNull() ? m_pmSelected : m_bHover ? m_pmHover : m_pmUnselected;
    if (!background.isNull()) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        painter->drawRect(bounds);
        painter->restore();
    }
    if (!m_pmArrow.isNull()) {
        // Shrinks a large glyph to fit but does not enlarge a small one: in 17 by 41, a 34 by 34
        // pixmap is drawn 17 by 17, and a 10 by 10 one keeps its size.
        const QSizeF glyph = QSizeF(m_pmArrow.size()).scaled(bounds.size(), Qt::KeepAspectRatio).boundedTo(m_pmArrow.size());
        const QRectF target(bounds.center() - QPointF(glyph.width() / 2, glyph.height() / 2), glyph);
        painter->drawPixmap(target, m_pmArrow, QRectF(m_pmArrow.rect()));
    }
}

void ArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_bHover = true;
    update();
}

void ArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_bHover = false;
    update();
}

// The event stays accepted because the base handler is not called; that makes the item the mouse
// grabber, which then receives the release.
void ArrowItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    m_bPressed = true;
    update();
}

void ArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (m_bMenuHidden && m_bMenuOpen) {
        // The press that closed the open menu only closes it.
        m_bMenuHidden = false;
        m_bMenuOpen = false;
    } else if (!m_bMenuOpen && m_bPressed) {
        emit SignalArrowClicked();
        m_bMenuOpen = true;
    }
    m_bPressed = false;
    update();
}

}
