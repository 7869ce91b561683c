/*
 * Draws one tab of the strip and turns mouse and drag events on it into signals for selecting,
 * closing and dropping. The scene decides whether the tab is laid out vertically or horizontally,
 * and for a horizontal tab the direction decides which side holds the icon and the close button.
 * Painting also stores the close rectangle that the mouse handlers test against, so hit testing
 * follows the last paint. During a drag, the moves choose the edge that the indicator marks, and
 * the drop reports that same edge.
 */
#include "TabBar/TabItem.h"

#include "TabBar/TabStripShared.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace kelui {

namespace {
    constexpr qreal horizontalHeight = 51;
    constexpr qreal verticalWidth = 43;
    constexpr qreal verticalHeight = 56;
    constexpr int iconSide = 32;
    constexpr int closeSide = 12;
    const QColor dropIndicator(0, 0, 255);

    // A pixmap brush starts its tiles at the item's origin, so a background repeats from the tab's
    // left edge whatever part of the tab is filled.
    void fillWithPixmap(QPainter* painter, const QRectF& rect, const QPixmap& pixmap)
    {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        painter->drawRect(rect);
        painter->restore();
    }

    void fillIndicator(QPainter* painter, const QRectF& rect)
    {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(dropIndicator);
        painter->drawRect(rect);
        painter->restore();
    }
}

TabItem::TabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_strText(text)
    , m_icon(icon)
{
    // Drops and hover events are both off by default in a graphics item; without these calls the
    // drag and hover handlers would not run.
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

TabItem::~TabItem() = default;

void TabItem::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    update();
}

// Also resets the marked edge: the right one for direction 0, the left one for any other. In a
// vertical tab these are drawn as bottom and top.
void TabItem::SetDragOver(bool dragOver)
{
    m_bDragOver = dragOver;
    m_bDropLeft = m_iDirection != 0;
    update();
}

void TabItem::SetCloseVisible(bool visible) { m_bCloseVisible = visible; }

void TabItem::SetFixed(bool fixed) { m_bFixed = fixed; }

bool TabItem::IsFixed() const { return m_bFixed; }

QString TabItem::GetText() const { return m_strText; }

QIcon TabItem::GetIcon() const { return m_icon; }

QString TabItem::GetToolTip() const { return m_strToolTip; }

void TabItem::SetToolTip(const QString& tip) { m_strToolTip = tip; }

void TabItem::SetSelPixmap(const QPixmap& pixmap) { m_pmSelected = pixmap; }

void TabItem::SetUnSelPixmap(const QPixmap& pixmap) { m_pmUnselected = pixmap; }

void TabItem::SetClosePixmap(const QPixmap& pixmap) { m_pmClose = pixmap; }

void TabItem::SetCloseHoverPixmap(const QPixmap& pixmap) { m_pmCloseHover = pixmap; }

void TabItem::SetTabLinePixmap(const QPixmap& pixmap) { m_pmTabLine = pixmap; }

void TabItem::SetTextColor(const QColor& color) { m_colorText = color; }

// 0 puts the icon at the left and the close button at the right; any other value swaps them in a
// horizontal tab.
void TabItem::SetDirection(int direction) { m_iDirection = direction; }

bool TabItem::isVertical() const { return TabStrip::IsVertical(scene()); }

// Outside a tab scene the tab has no extent. A vertical tab has a fixed size, while a horizontal
// one grows with its content: with an icon and a text 60 wide it is 40 + 32 + 60 + 10 = 142 wide.
QRectF TabItem::boundingRect() const
{
    if (!TabStrip::IsTabScene(scene()))
        return QRectF();
    if (isVertical())
        return QRectF(0, 0, verticalWidth, verticalHeight);
    qreal width = 40;
    if (!m_icon.isNull())
        width += iconSide;
    if (!m_strText.isEmpty())
        width += QFontMetrics(scene()->font()).horizontalAdvance(m_strText) + 10;
    return QRectF(0, 0, width, horizontalHeight);
}

void TabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF bounds = boundingRect();
    // Set anew at each paint, as the width may have changed. In a tab 142 wide it spans 125 to
    // 137, leaving 5 free at the right; paintHorizontal() moves it to the left side for a
    // direction other than 0.
    m_rectClose = QRectF(bounds.width() - 17, 2, closeSide, closeSide);
    const QPixmap& background = m_bSelected ? m_pmSelected : m_pmUnselected;
    if (isVertical())
        paintVertical(painter, bounds, background);
    else
        paintHorizontal(painter, bounds, background);
}

void TabItem::paintVertical(QPainter* painter, const QRectF& bounds, const QPixmap& background)
{
    if (!background.isNull())
        fillWithPixmap(painter, bounds, background);
    if (!m_icon.isNull())
        painter->drawPixmap(QPointF(5, 12), m_icon.pixmap(iconSide, iconSide, QIcon::Normal, QIcon::Off));
    // Here m_bDropLeft stands for the top edge; the bar is 3 thick and centred on the edge.
    if (m_bDragOver)
        fillIndicator(painter, m_bDropLeft ? QRectF(2, -1.5, bounds.width(), 3) : QRectF(2, bounds.height() - 1.5, bounds.width(), 3));
    paintCloseButton(painter);
}

void TabItem::paintHorizontal(QPainter* painter, const QRectF& bounds, const QPixmap& background)
{
    // Inset by 3 at the left and 5 at the right, so a tab 142 wide is filled from 3 to 137.
    if (!background.isNull())
        fillWithPixmap(painter, bounds.adjusted(3, 0, -5, 0), background);

    qreal textX = 18;
    QPointF iconPosition(18, 5);
    if (m_iDirection == 0) {
        // Text starts after the icon: 18 + 32 for the icon and a gap of 10 make 60. Without an
        // icon it stays at 18.
        if (!m_icon.isNull())
            textX = 60;
    } else {
        // The icon moves to the right end, at 142 - 18 - 32 = 92 in a tab 142 wide, so the text
        // can stay at 18.
        iconPosition = QPointF(int(bounds.right() - 18 - iconSide), 5);
        m_rectClose = QRectF(bounds.left() + 5, 2, closeSide, closeSide);
    }
    if (!m_icon.isNull())
        painter->drawPixmap(iconPosition, m_icon.pixmap(iconSide, iconSide, QIcon::Normal, QIcon::Off));
    if (!m_strText.isEmpty()) {
        painter->save();
        painter->setFont(scene()->font());
        painter->setPen(QPen(m_bSelected ? QColor(255, 255, 255) : m_colorText, 4));
        // The point is the left end of the text's baseline, not its top corner.
        painter->drawText(QPointF(textX, 25), m_strText);
        painter->restore();
    }

    paintCloseButton(painter);

    if (!m_pmTabLine.isNull()) {
        // The separator stands at the right edge for direction 0 and at the left edge otherwise.
        const QRect line
            = m_iDirection == 0 ? QRect(int(bounds.right() - 2), int(bounds.top() + 6), 2, 30) : QRect(int(bounds.left() - 2), int(bounds.top() + 6), 2, 30);
        fillWithPixmap(painter, line, m_pmTabLine);
    }
    // Drawn last, so that no other part of the tab covers the indicator.
    if (m_bDragOver)
        fillIndicator(painter, m_bDropLeft ? QRectF(-1.5, -6, 3, bounds.height()) : QRectF(bounds.width() - 1.5, -6, 3, bounds.height()));
}

// Paints two independent layers: the normal glyph on a selected tab, and the hover glyph over it
// while the pointer is on the close rectangle. An unselected tab therefore shows its button only
// under the pointer, although a press there closes it all the same.
void TabItem::paintCloseButton(QPainter* painter)
{
    if (!m_bCloseVisible)
        return;
    const QPointF corner = m_rectClose.topLeft();
    if (m_bSelected && !m_pmClose.isNull())
        painter->drawPixmap(corner, m_pmClose.scaled(closeSide, closeSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (m_bCloseHover && !m_pmCloseHover.isNull())
        painter->drawPixmap(corner, m_pmCloseHover.scaled(closeSide, closeSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The close rectangle is the one painted last; before any paint it is null and takes no press.
    if (m_bCloseVisible && m_rectClose.contains(event->pos())) {
        // A press on the close button does not select the tab, and nothing of the item is used
        // after this signal.
        emit SignalCloseTabItem();
        return;
    }
    // Selects only this tab; clearing the previous one is left to the receiver. The signal goes
    // out even when the tab was already selected.
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

void TabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const bool hover = m_rectClose.contains(event->pos());
    // Repaints only when the pointer crosses the border of the close rectangle, not on every move.
    if (hover == m_bCloseHover)
        return;
    m_bCloseHover = hover;
    update();
}

// No further move arrives once the pointer has left, so a highlight still on must be cleared here.
void TabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (!m_bCloseHover)
        return;
    m_bCloseHover = false;
    update();
}

void TabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabStrip::IsValidPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    m_bDragOver = true;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabStrip::IsValidPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    const qreal x = event->pos().x();
    const qreal half = boundingRect().width() / 2;
    // A fixed tab takes drops on one side only: the right for direction 0, the left otherwise. For
    // other tabs the nearer half decides: in a tab 142 wide, x = 30 gives left and x = 100 gives
    // right.
    const bool left = m_iDirection == 0 ? (!m_bFixed && x < half) : (m_bFixed || x <= half);
    if (left != m_bDropLeft) {
        m_bDropLeft = left;
        update();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!TabStrip::IsValidPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    m_bDragOver = false;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TabItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // A drop ends the drag, so the indicator goes whether or not the payload is valid.
    m_bDragOver = false;
    if (TabStrip::IsValidPayload(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // Passes the side chosen by the last move, so the drop matches the edge that was marked.
        emit SignalDragDropItem(TabStrip::PayloadIndex(event->mimeData()), m_bDropLeft);
    } else {
        event->ignore();
    }
    update();
}

}
