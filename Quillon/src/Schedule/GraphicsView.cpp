/*
 * Shows a scene as a track and sets the viewport's cursor by what lies under the mouse: the stored
 * cursor appears over spots without an item. One filter flag makes the view read-only for hovering
 * and moving, and both event handlers check it before the base class sees anything.
 */
#include "Schedule/GraphicsView.h"

#include <QEvent>
#include <QMouseEvent>

namespace kelui {

GraphicsView::GraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    // The track fills the view pixel for pixel: a frame would push the scene out of sight.
    setFrameShape(QFrame::NoFrame);
    // Qt centres a scene smaller than the view by default; this keeps its top-left corner at the
    // view's.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves without a pressed button must arrive too, because mouseMoveEvent() updates the cursor.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(pixmap.isNull() ? QBrush() : QBrush(pixmap));
}

QPixmap GraphicsView::GetBackgroundPixmap() const { return m_pmBackground; }

// Only stores the cursor; the viewport takes it at the next unfiltered enter or move over an empty
// spot.
void GraphicsView::SetCursor(const QCursor& cursor) { m_cursor = cursor; }

QCursor GraphicsView::GetCursor() const { return m_cursor; }

void GraphicsView::SetMouseChaned(bool filter) { m_bMouseFilter = filter; }

bool GraphicsView::IsMouseFiltered() const { return m_bMouseFilter; }

void GraphicsView::SetId(int id) { m_nId = id; }

int GraphicsView::GetId() const { return m_nId; }

bool GraphicsView::IsOverEmptyTrack(const QPoint& viewportPos) const { return !itemAt(viewportPos); }

bool GraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bMouseFilter) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse())
                viewport()->unsetCursor();
            // Returning here keeps the event from QGraphicsView.
            return true;
        }
    } else if (type == QEvent::Enter) {
        if (IsOverEmptyTrack(viewport()->mapFromGlobal(QCursor::pos())))
            viewport()->setCursor(m_cursor);
    } else if (type == QEvent::Leave) {
        viewport()->unsetCursor();
    }
    return QGraphicsView::event(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // A read-only day: no hover, no drag and no drawing reach the scene.
    if (m_bMouseFilter)
        return;
    if (IsOverEmptyTrack(event->pos()))
        viewport()->setCursor(m_cursor);
    QGraphicsView::mouseMoveEvent(event);
}

}
