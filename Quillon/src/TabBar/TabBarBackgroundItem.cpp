/*
 * Accepts tab drags over the part of the strip where this item is hit, and draws nothing itself.
 * Each drag move is checked for position and payload before it is accepted and announced; a drop
 * with a valid payload is passed on as the index it carries.
 */
#include "TabBar/TabBarBackgroundItem.h"

#include "TabBar/TabStripShared.h"

#include <QGraphicsSceneDragDropEvent>

namespace kelui {

namespace {
    // Drops this close to the strip's start are refused: the first tab's leading edge takes them.
    constexpr qreal refusedLeadingBand = 20;
}

TabBarBackgroundItem::TabBarBackgroundItem(qreal width, qreal height, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_dWidth(width)
    , m_dHeight(height)
{
    setAcceptDrops(true);
}

TabBarBackgroundItem::~TabBarBackgroundItem() = default;

void TabBarBackgroundItem::SetWidth(qreal width)
{
    if (qFuzzyCompare(width, m_dWidth))
        return;
    // Must run before the width changes, so that the scene can update its index from the old
    // bounds.
    prepareGeometryChange();
    m_dWidth = width;
}

QRectF TabBarBackgroundItem::boundingRect() const { return QRectF(0, 0, m_dWidth, m_dHeight); }

void TabBarBackgroundItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }

void TabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (TabStrip::IsTabScene(scene())) {
        // Measured along the strip: at 19 the move is refused, at 20 it goes on to the payload
        // check.
        const qreal along = TabStrip::IsVertical(scene()) ? event->pos().y() : event->pos().x();
        if (along < refusedLeadingBand) {
            event->ignore();
            return;
        }
    }
    if (!TabStrip::IsValidPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    // Sent for every accepted move, not once per drag, so receivers must tolerate repeats.
    emit SignalDragEnter();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabStrip::IsValidPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalDrop(TabStrip::PayloadIndex(event->mimeData()));
}

}
