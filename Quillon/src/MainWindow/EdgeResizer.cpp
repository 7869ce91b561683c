/*
 * Turns mouse events of a widget and its children into resizing or moving that widget, by
 * filtering the events of the whole application. A left press picks the kind of drag and records
 * the pointer position and the geometry; each move computes a new geometry from that record, and
 * the release ends the drag. Events that belong to a drag are consumed, the others go on to their
 * receivers. Between drags, moves only keep the resize cursor up to date.
 */
#include "MainWindow/EdgeResizer.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QWidget>

namespace kelui {

EdgeResizer::EdgeResizer(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    Q_ASSERT_X(widget, "EdgeResizer", "widget");
    // Hover moves over children that do not track the mouse reach the widget only with tracking on.
    m_widget->setMouseTracking(true);
    // The application's filter sees a press before any child can take it: the band along an edge
    // resizes whatever lies under it (a title bar, a scroll bar), as a window frame would.
    qApp->installEventFilter(this);
}

EdgeResizer::~EdgeResizer() = default;

void EdgeResizer::setMovingEnabled(bool enabled) { m_movingEnabled = enabled; }

bool EdgeResizer::isMovingEnabled() const { return m_movingEnabled; }

void EdgeResizer::setResizingEnabled(bool enabled)
{
    m_resizingEnabled = enabled;
    // Moves no longer update the cursor once resizing is off, so a resize shape would otherwise
    // stay until the mouse leaves.
    if (!enabled)
        showCursorFor({});
}

bool EdgeResizer::isResizingEnabled() const { return m_resizingEnabled; }

Qt::Edges EdgeResizer::edgesAt(const QSize& size, const QPoint& pos, int band)
{
    Qt::Edges edges;
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= size.width() || pos.y() >= size.height())
        return edges;
    // With a width of 400 and a band of 4, x from 0 to 3 is left and 396 to 399 is right. Where
    // the bands of a very small widget overlap, left and top win.
    if (pos.x() < band)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= size.width() - band)
        edges |= Qt::RightEdge;
    if (pos.y() < band)
        edges |= Qt::TopEdge;
    else if (pos.y() >= size.height() - band)
        edges |= Qt::BottomEdge;
    return edges;
}

// Applies no size limits, so the result may even be inverted; mouseMove() corrects it. Example:
// from left 100 and width 400, a left drag by -10 gives left 90, keeps right at 499 and makes the
// width 410.
QRect EdgeResizer::draggedGeometry(const QRect& start, Qt::Edges edges, const QPoint& delta)
{
    QRect rect = start;
    if (edges & Qt::LeftEdge)
        rect.setLeft(start.left() + delta.x());
    if (edges & Qt::RightEdge)
        rect.setRight(start.right() + delta.x());
    if (edges & Qt::TopEdge)
        rect.setTop(start.top() + delta.y());
    if (edges & Qt::BottomEdge)
        rect.setBottom(start.bottom() + delta.y());
    return rect;
}

bool EdgeResizer::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event of the application, so the cheap test of the type comes before
    // the cast and the walk up the parents.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // isAncestorOf() stops at window borders, so dialogs and popups owned by the widget are left
    // out.
    if (!target || (target != m_widget && !m_widget->isAncestorOf(target)))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(target, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (m_drag == Drag::None || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // The press that began the drag was consumed, so its release is consumed too and no child
        // gets a release without a press.
        m_drag = Drag::None;
        return true;
    case QEvent::Leave:
        // During a drag the pointer can run ahead of the widget and leave it; the cursor shape is
        // kept then.
        if (target == m_widget && m_drag == Drag::None)
            showCursorFor({});
        return false;
    default:
        return false;
    }
}

bool EdgeResizer::mousePress(QWidget* target, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_widget->isMaximized() || m_widget->isFullScreen())
        return false;
    // The event's own position is relative to target, which may be a child, hence the way through
    // global coordinates.
    const Qt::Edges edges = m_resizingEnabled ? edgesAt(m_widget->size(), m_widget->mapFromGlobal(event->globalPos())) : Qt::Edges();
    if (edges)
        m_drag = Drag::Resize;
    else if (m_movingEnabled && target == m_widget)
        m_drag = Drag::Move; // only a press that no child took
    else
        return false;
    m_dragEdges = edges;
    m_pressGlobalPos = event->globalPos();
    m_pressGeometry = m_widget->geometry();
    return true;
}

bool EdgeResizer::mouseMove(QMouseEvent* event)
{
    // With a button held, a child may be running its own drag, such as a text selection, so the
    // cursor changes only on a plain hover.
    if (m_drag == Drag::None) {
        if (event->buttons() == Qt::NoButton && m_resizingEnabled && !m_widget->isMaximized() && !m_widget->isFullScreen())
            showCursorFor(edgesAt(m_widget->size(), m_widget->mapFromGlobal(event->globalPos())));
        return false;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a popup, another window): the drag is over.
        m_drag = Drag::None;
        return false;
    }
    // Measured from the press and not from the previous move: after the size has hit a limit, the
    // edge meets the pointer again when it comes back.
    const QPoint delta = event->globalPos() - m_pressGlobalPos;
    if (m_drag == Drag::Move) {
        m_widget->move(m_pressGeometry.topLeft() + delta);
        return true;
    }
    QRect wanted = draggedGeometry(m_pressGeometry, m_dragEdges, delta);
    // Also catches an edge dragged past its opposite, where the wanted size is negative. Example:
    // with right at 499 and an acceptable width of 200, a left drag ends at left 499 - 200 + 1 =
    // 300.
    const QSize acceptable = QLayout::closestAcceptableSize(m_widget, wanted.size());
    // The dragged edges give way to the size limits; the opposite edges stay where they were.
    if (m_dragEdges & Qt::LeftEdge)
        wanted.setLeft(wanted.right() - acceptable.width() + 1);
    else
        wanted.setWidth(acceptable.width());
    if (m_dragEdges & Qt::TopEdge)
        wanted.setTop(wanted.bottom() - acceptable.height() + 1);
    else
        wanted.setHeight(acceptable.height());
    m_widget->setGeometry(wanted);
    return true;
}

void EdgeResizer::showCursorFor(Qt::Edges edges)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners are compared as a whole first; the single-edge tests below would also match them and
    // show a straight arrow.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        shape = Qt::SizeFDiagCursor;
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        shape = Qt::SizeHorCursor;
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        shape = Qt::SizeVerCursor;

    if (edges) {
        m_widget->setCursor(shape);
        m_cursorShown = true;
    } else if (m_cursorShown) {
        // The flag limits this to a cursor set here, so hovering off the band does not remove one
        // that the application gave the widget.
        m_widget->unsetCursor();
        m_cursorShown = false;
    }
}

}
