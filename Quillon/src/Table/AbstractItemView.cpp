/*
 * Extends Qt's tree view with one column kept fitted to its contents and with events handed on to
 * the cell's delegate. Model changes, scrolling, expansion and resizing end in
 * OnResizeColumnToContents(), which only arms a timer; timerEvent() does the resize.
 * viewportEvent() lets Qt act first, then calls the delegate's slot and turns the result into
 * click signals. Receivers and delegates may delete the view, so a QPointer is tested before the
 * view is used again.
 */
#include "Table/AbstractItemView.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/HeaderView.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimerEvent>

namespace kelui {

namespace {

    // Each trigger restarts the timer, so a burst ends in one resize: triggers at 0, 20 and 40 ms
    // fit the column at about 90 ms.
    constexpr int ResizeDelayMs = 50;

}

AbstractItemView::AbstractItemView(QWidget* parent)
    : QTreeView(parent)
    , m_colorGridLine(214, 214, 214)
{
    qRegisterMetaType<kelui::ItemDataRole>("kelui::ItemDataRole");

    // The bars are replaced before the connect below, because setting a new bar deletes the old
    // one together with its connections.
    setHorizontalScrollBar(new HorScrollBar);
    setVerticalScrollBar(new VerScrollBar);
    // Qt measures a column from rows in and around the visible area, so in a long model scrolling
    // can change the fitted width.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &AbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::expanded, this, &AbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::collapsed, this, &AbstractItemView::OnResizeColumnToContents);

    // Applies the style sheet now instead of at the first show. The default grid colour is already
    // set in the initialiser list, so it does not overwrite one from the style sheet.
    ensurePolished();

    auto* headerView = new HeaderView(Qt::Horizontal, this);
    setHeader(headerView);
    setAllColumnsShowFocus(true);
    // Qt 5's tree view header is movable by default; the toolkit's views keep their column order.
    headerView->setSectionsClickable(true);
    headerView->setSectionsMovable(false);
    connect(headerView, &HeaderView::SignalCheckStateChanged, this, &AbstractItemView::SignalHeaderCheckStateChanged);

    setItemDelegate(new AbstractItemViewDelegate(this));
    // Delegates set the cursor and show pixmaps from hover events, which Qt 5's styles leave off.
    viewport()->setAttribute(Qt::WA_Hover);
}

AbstractItemView::~AbstractItemView() = default;

void AbstractItemView::ShowGridLine(bool show)
{
    if (m_bShowGridLine == show)
        return;
    m_bShowGridLine = show;
    viewport()->update();
}

void AbstractItemView::SetGridLineColor(const QColor& color)
{
    if (m_colorGridLine == color)
        return;
    m_colorGridLine = color;
    viewport()->update();
}

QColor AbstractItemView::GetGridLineColor() const { return m_colorGridLine; }

void AbstractItemView::SetColumnResizeToContents(int column)
{
    // With -1 a timer already running is left alone; when it fires, timerEvent() finds the
    // negative column and just stops it.
    m_iResizeColumn = column;
    OnResizeColumnToContents();
}

void AbstractItemView::reset()
{
    QTreeView::reset();
    // A model refilled by a reset, or a new one, announces no rows: the column would keep the
    // width of the rows that were.
    OnResizeColumnToContents();
}

void AbstractItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    OnResizeColumnToContents();
}

void AbstractItemView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    OnResizeColumnToContents();
}

void AbstractItemView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still in the model at this point. The timer fires from the event loop, after
    // the removal, so the column is measured without them.
    OnResizeColumnToContents();
}

void AbstractItemView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QPointer<AbstractItemView> self(this);
    // A receiver may reset or delete the model: Qt's handling then gets what is left of the two.
    const QPersistentModelIndex stillCurrent(current);
    const QPersistentModelIndex stillPrevious(previous);
    // Receivers run before Qt has handled the change. If they remove a row, its persistent index
    // turns invalid, while the plain index would be left stale.
    Q_EMIT SignalCurrentChanged(current, previous);
    if (self)
        QTreeView::currentChanged(stillCurrent, stillPrevious);
}

void AbstractItemView::timerEvent(QTimerEvent* event)
{
    // The base classes run timers of their own through this handler, so the id is compared and the
    // event is passed on in either case.
    if (event->timerId() == m_resizeTimer.timerId()) {
        // The column is read now, not when the timer was armed: switching fitting off meanwhile cancels it.
        if (m_iResizeColumn >= 0 && model() && model()->rowCount() > 0)
            resizeColumnToContents(m_iResizeColumn);
        // A QBasicTimer repeats until it is stopped; this makes it fire once per burst.
        m_resizeTimer.stop();
    }
    QTreeView::timerEvent(event);
}

void AbstractItemView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    OnResizeColumnToContents();
}

bool AbstractItemView::viewportEvent(QEvent* event)
{
    QPointer<AbstractItemView> alive(this);
    const bool result = QTreeView::viewportEvent(event);
    if (!alive)
        return result;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // Over an empty area the index is invalid and the view's general delegate is called with
        // it, so a derived slot must cope with an invalid index.
        const QModelIndex index = indexAt(mouseEvent->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        // Stays as it is when the delegate is of another class or the call by name finds no
        // matching slot; the signal with a role is then not emitted.
        ItemDataRole role = NoPixmapRole;
        if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
            // By name, so that a derived delegate's slot of the same signature is the one called.
            QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::DirectConnection, Q_RETURN_ARG(kelui::ItemDataRole, role), Q_ARG(QMouseEvent*, mouseEvent),
                Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
        }
        // The delegate has seen the event whatever the button; from here on only the left one
        // counts, and a press emits nothing.
        if (!alive || mouseEvent->button() != Qt::LeftButton)
            break;
        // A double click arrives as press, release, double click, release, so SignalClicked(index)
        // goes out twice with SignalDoubleClicked(index) in between.
        if (event->type() == QEvent::MouseButtonRelease) {
            Q_EMIT SignalClicked(index);
            if (alive && role != NoPixmapRole)
                Q_EMIT SignalClicked(index, role);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            Q_EMIT SignalDoubleClicked(index);
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto* hoverEvent = static_cast<QHoverEvent*>(event);
        const QModelIndex index = indexAt(hoverEvent->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
            // The view is not used after this call, so no further test of the pointer follows.
            QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::DirectConnection, Q_ARG(QHoverEvent*, hoverEvent), Q_ARG(QAbstractItemView*, this),
                Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
        }
        break;
    }
    default:
        break;
    }
    return result;
}

void AbstractItemView::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    // The line is painted over the finished row, once per row and not per column, by the delegate
    // that belongs to the index passed in.
    if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
        StyleOptionViewItemV5 option(options);
        option.showGridLine = m_bShowGridLine;
        option.gridLineColor = m_colorGridLine;
        delegate->PaintOther(painter, option, index);
    }
}

void AbstractItemView::OnResizeColumnToContents()
{
    if (m_iResizeColumn >= 0)
        m_resizeTimer.start(ResizeDelayMs, this);
}

}
