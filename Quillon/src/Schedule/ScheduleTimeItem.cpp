/*
 * Draws a period as a bar and turns mouse drags into new times. A press asks GetMouseType()
 * whether the middle or an edge was hit and starts a move or a resize; each mouse move then passes
 * the travel not yet applied through GetEnableMove() or GetEnableSize(), shifts or stretches the
 * bar, and derives the times from its pixels. m_nEdge carries the grabbed edge from GetMouseType()
 * to the resize code. Neighbours() supplies the bars on both sides, for the pixel limits as well
 * as for the time correction.
 */
#include "Schedule/ScheduleTimeItem.h"

#include "Schedule/ScheduleDayScene.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace kelui {

// The track is copied from the scene's rectangle here and not read again, so the scene needs its
// final rectangle before bars are created. Without a scene the track is empty.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : m_rectTrack(scene ? scene->sceneRect() : QRectF())
    , m_pScene(scene)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() = default;

void ScheduleTimeItem::SetGeometry(int x, int width, QTime begin, QTime end, bool emitChange)
{
    // One valid time is enough to take the other branch, which uses both arguments as given
    // instead of the pixels.
    if (begin.isNull() && end.isNull()) {
        m_begin = PosToTime(x);
        m_end = PosToTime(x + width);
        TimeCorrection();
    } else {
        m_begin = begin;
        m_end = ScheduleEndOfDay(end);
    }

    // Must come before the width changes: boundingRect() is computed from m_nWidth, and the scene
    // has to learn of the old area first.
    prepareGeometryChange();
    m_nWidth = width;
    // Through the old place, so that the scene repaints both it and the new one.
    setPos(x - 1, m_rectTrack.top());
    setPos(x, m_rectTrack.top());

    if (!emitChange || !m_pScene)
        return;
    // Without a view there is nowhere to open the time editor; the owner gets a null point.
    QPoint globalPos;
    const QList<QGraphicsView*> views = m_pScene->views();
    if (!views.isEmpty()) {
        QGraphicsView* view = views.first();
        const QPointF topCentre = mapToScene(QPointF(m_nWidth / 2, 0));
        globalPos = view->viewport()->mapToGlobal(view->mapFromScene(topCentre));
    }
    // A receiver of the first signal may delete this bar; the second is sent only if it still
    // exists.
    QPointer<ScheduleTimeItem> self(this);
    Q_EMIT SignalTimeItemChange(m_begin, m_end, globalPos);
    if (self)
        Q_EMIT SignalTimeItemModify();
}

void ScheduleTimeItem::GetGeometry(QTime& begin, QTime& end) const
{
    begin = m_begin;
    end = m_end;
}

void ScheduleTimeItem::SetItemType(ScheduleData::ScheduleItemType type)
{
    m_type = type;
    update();
}

ScheduleData::ScheduleItemType ScheduleTimeItem::GetItemType() const { return m_type; }

void ScheduleTimeItem::SetEnableEdit(bool enable) { m_bEditable = enable; }

QRectF ScheduleTimeItem::GetBorderRect() const { return QRectF(0, 0, m_nWidth, m_rectTrack.height()); }

int ScheduleTimeItem::GetWidth() const { return m_nWidth; }

QRectF ScheduleTimeItem::SceneBarRect() const { return mapRectToScene(GetBorderRect()); }

// One pixel wider than the bar, so a repaint also covers the column just past its right edge.
QRectF ScheduleTimeItem::boundingRect() const { return GetBorderRect().adjusted(0, 0, 1, 0); }

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF rect = GetBorderRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(ScheduleTypeColor(m_type));
    painter->drawRect(rect);
    // Only the current day outlines its selected bars; the other days keep theirs quietly.
    auto* day = qobject_cast<ScheduleDayScene*>(m_pScene);
    if (day && day->IsSelected() && option->state.testFlag(QStyle::State_Selected)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws on the column at x + width. Reduced by one, the outline of a
        // 30-pixel bar runs from 0 to 29 and stays on the bar.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QTime ScheduleTimeItem::PosToTime(int x) const { return SchedulePosToTime(int(m_rectTrack.width()), x); }

// Sorts the scene's items by x and takes the ones before and after this bar. Either result is null
// at the ends of the row, and both are null while the bar has not been added to its scene.
void ScheduleTimeItem::Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const
{
    *previous = nullptr;
    *next = nullptr;
    if (!m_pScene)
        return;
    QList<QGraphicsItem*> items = m_pScene->items();
    std::stable_sort(items.begin(), items.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->x() < b->x(); });
    const int index = items.indexOf(const_cast<ScheduleTimeItem*>(this));
    if (index < 0)
        return;
    if (index > 0)
        *previous = qobject_cast<ScheduleTimeItem*>(items.at(index - 1)->toGraphicsObject());
    if (index + 1 < items.size())
        *next = qobject_cast<ScheduleTimeItem*>(items.at(index + 1)->toGraphicsObject());
}

// Typed times are finer than pixels: a 635-pixel track gives more than two minutes to a pixel. If
// the previous bar ends at 10:01 and this bar's left pixel reads 10:00, begin becomes 10:01, so
// bars that touch do not overlap in time.
void ScheduleTimeItem::TimeCorrection()
{
    ScheduleTimeItem* previous;
    ScheduleTimeItem* next;
    Neighbours(&previous, &next);
    if (previous && previous->m_end > m_begin)
        m_begin = previous->m_end;
    if (next && next->m_begin < m_end)
        m_end = next->m_begin;
}

// Returns the cursor shape, which mousePressEvent() also uses to choose between move and resize,
// and stores the edge in m_nEdge as a side effect. On a bar of up to three pixels the two zones
// overlap; a point in both gives 0, and GetEnableSize() settles the edge later.
int ScheduleTimeItem::GetMouseType(const QPointF& pos)
{
    if (!m_bEditable)
        return Qt::ArrowCursor;
    const QRectF r = GetBorderRect();
    const QRectF s = mapRectToScene(r);
    // A one-pixel bar at either end of the track can only grow inwards.
    qreal left = 2;
    qreal right = 2;
    if (m_nWidth == 1) {
        left = 1;
        right = 1;
        // With a track from 0 to 635 and the bar at 634, the right zone gets no width. An empty
        // rectangle contains no point, so the left edge is the one that can be grabbed.
        if (s.x() == m_rectTrack.right() - 1)
            right = 0;
        else if (s.x() == m_rectTrack.left())
            left = 0;
    }
    const bool inLeft = QRectF(r.left(), r.top(), left, r.height()).contains(pos);
    const bool inRight = QRectF(r.right() - right, r.top(), right, r.height()).contains(pos);
    if (inLeft && inRight)
        m_nEdge = 0;
    else if (inLeft)
        m_nEdge = -1;
    else if (inRight)
        m_nEdge = 1;
    else
        return Qt::OpenHandCursor;
    return Qt::SizeHorCursor;
}

void ScheduleTimeItem::SetViewsCursor(int shape, bool unset)
{
    if (!m_pScene)
        return;
    const QList<QGraphicsView*> views = m_pScene->views();
    for (QGraphicsView* view : views) {
        // The scene may be shown in several views; the cursor changes just where the mouse is.
        if (!view->underMouse())
            continue;
        if (unset)
            view->viewport()->unsetCursor();
        else
            view->viewport()->setCursor(Qt::CursorShape(shape));
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) { SetViewsCursor(GetMouseType(event->pos()), false); }

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { SetViewsCursor(GetMouseType(event->pos()), false); }

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { SetViewsCursor(Qt::ArrowCursor, true); }

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug("ScheduleTimeItem::mousePressEvent");
    const int shape = GetMouseType(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_bMoving = true;
        SetViewsCursor(Qt::ClosedHandCursor, false);
        m_ptMovePress = event->scenePos();
        m_ptMoveApplied = QPointF();
    } else if (shape == Qt::SizeHorCursor) {
        m_bResizing = true;
        m_ptResizePress = event->scenePos();
        m_ptResizeApplied = QPointF();
    }
    // Sent before the base class handles the press, which is what selects the bar.
    Q_EMIT SignalTimeItemChange(m_begin, m_end, event->screenPos());
    QGraphicsItem::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // QGraphicsItem's own handling is never called: it would drag the bar past every limit.
    if (!m_bEditable)
        return;
    const int oldX = int(x());
    const int oldWidth = m_nWidth;
    if (m_bMoving) {
        // The step is the whole travel since the press minus what was already applied. Travel of
        // 10.6 moves the bar by 10 and keeps 0.6 for the next event; a bar held at a limit
        // likewise waits until the mouse comes back to it.
        const QPointF step = GetEnableMove(event->scenePos() - m_ptMovePress - m_ptMoveApplied);
        moveBy(step.x(), 0);
        m_ptMoveApplied += step;
    }
    if (m_bResizing) {
        prepareGeometryChange();
        const QPointF step = GetEnableSize(event->scenePos() - m_ptResizePress - m_ptResizeApplied);
        // The right side stays put: x 100 and width 50 with a step of -10 become x 90 and width
        // 60.
        if (m_nEdge == -1) {
            moveBy(step.x(), 0);
            m_nWidth -= int(step.x());
        } else if (m_nEdge == 1) {
            m_nWidth += int(step.x());
            moveBy(1, 0);
            moveBy(-1, 0);
        }
        m_ptResizeApplied += step;
    }
    // A drag that changes no pixel leaves the times alone, so typed minutes are not rounded to the
    // pixel grid.
    if (int(x()) == oldX && m_nWidth == oldWidth)
        return;
    m_begin = PosToTime(int(x()));
    m_end = PosToTime(int(x()) + m_nWidth);
    TimeCorrection();
    Q_EMIT SignalTimeItemChange(m_begin, m_end, event->screenPos());
    Q_EMIT SignalTimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) {
        SetViewsCursor(Qt::OpenHandCursor, false);
        m_bMoving = false;
        m_ptMovePress = QPointF();
        m_ptMoveApplied = QPointF();
    }
    if (m_bResizing) {
        m_bResizing = false;
        m_ptResizePress = QPointF();
        m_ptResizeApplied = QPointF();
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

// Cuts the step to whole pixels, limits it to the track and then to the neighbour in the direction
// of travel. A bar from 100 to 150 with the next one at 160 turns a step of 25 into 10.
QPointF ScheduleTimeItem::GetEnableMove(const QPointF& step)
{
    int dx = int(step.x());
    const QRectF s = mapRectToScene(GetBorderRect());
    if (m_rectTrack.left() > s.left() + step.x())
        dx = int(m_rectTrack.left() - s.left());
    if (m_rectTrack.right() < s.right() + step.x())
        dx = int(m_rectTrack.right() - s.right());

    ScheduleTimeItem* previous;
    ScheduleTimeItem* next;
    Neighbours(&previous, &next);
    int result = dx;
    if (dx < 0 && previous && previous->SceneBarRect().right() > s.left() + dx)
        result = int(previous->SceneBarRect().right() - s.left());
    else if (dx > 0 && next && next->SceneBarRect().left() < s.right() + dx)
        result = int(next->SceneBarRect().left() - s.right());
    return QPointF(result, 0);
}

QPointF ScheduleTimeItem::GetEnableSize(const QPointF& step)
{
    int dx = int(step.x());
    int result = 0;
    const QRectF s = mapRectToScene(GetBorderRect());
    if (m_nEdge == -1) {
        if (m_rectTrack.left() > s.left() + step.x())
            dx = int(m_rectTrack.left() - s.left());
        // Width 5 and a step of 10 would leave -5, so the step becomes 4 and one pixel remains.
        // The right edge mirrors this: a step of -10 becomes -4.
        result = m_nWidth - dx > 1 ? dx : m_nWidth - 1;
    } else if (m_nEdge == 1) {
        if (m_rectTrack.right() < s.right() + step.x())
            dx = int(m_rectTrack.right() - s.right());
        result = m_nWidth + dx > 1 ? dx : 1 - m_nWidth;
    } else {
        // The press hit both zones of a narrow bar: the first direction picks the edge.
        m_nEdge = dx < 0 ? -1 : 1;
    }

    ScheduleTimeItem* previous;
    ScheduleTimeItem* next;
    Neighbours(&previous, &next);
    // Needed just when the edge moves outwards. That makes the bar wider, so replacing the result
    // here cannot break the one-pixel minimum.
    if (dx < 0 && m_nEdge == -1 && previous && previous->SceneBarRect().right() > s.left() + dx)
        result = int(previous->SceneBarRect().right() - s.left());
    else if (dx > 0 && m_nEdge == 1 && next && next->SceneBarRect().left() < s.right() + dx)
        result = int(next->SceneBarRect().left() - s.right());
    return QPointF(result, 0);
}

}
