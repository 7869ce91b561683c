/*
 * Translates mouse, wheel and cursor key input on the grid into dates and sends them out as
 * signals. A press stores its cell in m_idxPress, moves during that press redraw the highlighted
 * range and keep its end in m_idxLast, and the release turns the two into one request and forgets
 * the press. Cells are turned into dates and back through the model, so a stored index means the
 * same date only as long as the shown month stays.
 */
#include "Calendar/CalendarView.h"

#include "Calendar/CalendarModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

namespace kelui {

// Starts in NoSelection, in which isSelectable() is false and clicks and cursor keys ask for no
// date; the owner has to choose a mode. With tab navigation off, Tab leaves the grid instead of
// walking the cells.
CalendarView::CalendarView(QWidget* parent)
    : QTableView(parent)
    , m_bValidPress(false)
    , m_bPressInShownMonth(false)
{
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CalendarModel* CalendarView::calendarModel() const { return qobject_cast<CalendarModel*>(model()); }

// Without a calendar model (its model deleted, the view shows Qt's empty one) no cell is a day.
QModelIndex CalendarView::cellOf(const QDate& date) const
{
    const CalendarModel* calendar = calendarModel();
    return calendar ? calendar->IndexForDate(date) : QModelIndex();
}

QDate CalendarView::dateOf(const QModelIndex& index) const
{
    const CalendarModel* calendar = calendarModel();
    return calendar ? calendar->GetDateForCell(index.row(), index.column()) : QDate();
}

QDate CalendarView::GetDateAtEvent(QMouseEvent* event) const
{
    const CalendarModel* calendar = calendarModel();
    if (!calendar || !event)
        return QDate();
    // Off the cells, indexAt gives row and column -1, and this relies on the model having no valid
    // date for them.
    const QModelIndex index = indexAt(event->pos());
    const QDate date = calendar->GetDateForCell(index.row(), index.column());
    if (date.isValid() && date >= calendar->GetMinimumDate() && date <= calendar->GetMaximumDate())
        return date;
    return QDate();
}

// Typed characters would otherwise start the item view's text search and move the current cell.
void CalendarView::keyboardSearch(const QString&) { }

// Steps by date, not by cell, so a step may leave the shown month: Down on 28 January asks for 4
// February. The flag true makes CalendarWidget::OnChangeDate redraw and announce the selection
// even if the selected date ends up the same.
QModelIndex CalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!calendarModel())
        return QTableView::moveCursor(cursorAction, modifiers);
    if (!isSelectable())
        return currentIndex();
    QDate date = dateOf(currentIndex());
    if (!date.isValid())
        return currentIndex();
    // In a right-to-left layout the columns are mirrored, so the day to the left is the later one.
    const bool rightToLeft = isRightToLeft();
    switch (cursorAction) {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        date = date.addDays(rightToLeft ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(rightToLeft ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    // addMonths shortens the day where needed: a month before 31 March is the last day of
    // February.
    case MovePageUp:
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    default:
        return currentIndex();
    }
    // The widget moves the selection and the current cell itself.
    Q_EMIT SignalChangeDate(date, true);
    return currentIndex();
}

void CalendarView::wheelEvent(QWheelEvent* event)
{
    // angleDelta counts eighths of a degree and a usual wheel notch is 15 degrees: 120 / 8 / 15 =
    // 1 step, while 60 gives 7 / 15 = 0. Turning the wheel away from the user is positive and goes
    // back in time.
    const int steps = (event->angleDelta().y() / 8) / 15;
    QDate from = dateOf(currentIndex());
    // With no current day (none selected on this month), the shown month is where paging starts.
    if (!from.isValid() && calendarModel())
        from = calendarModel()->GetReferenceDate();
    const QDate date = from.addMonths(-steps);
    Q_EMIT SignalShowDate(date);
    event->accept();
}

void CalendarView::mousePressEvent(QMouseEvent* event)
{
    const CalendarModel* calendar = calendarModel();
    if (!calendar) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !isSelectable())
        return;
    m_bPressInShownMonth = false;
    const QDate date = GetDateAtEvent(event);
    if (date.isValid()) {
        m_bValidPress = true;
        m_idxPress = cellOf(date);
        // Only a press in the shown month can grow into a drag. Comparing month numbers is enough,
        // as a grid of a few weeks cannot hold the same month of two years.
        m_bPressInShownMonth = date.month() == calendar->GetShownMonth();
        // NoUpdate moves the current cell alone; the highlight waits for a drag or the release.
        selectionModel()->setCurrentIndex(m_idxPress, QItemSelectionModel::NoUpdate);
    } else {
        m_idxPress = QModelIndex();
        m_bValidPress = false;
        event->ignore();
    }
    m_idxLast = m_idxPress;
}

void CalendarView::mouseMoveEvent(QMouseEvent* event)
{
    const CalendarModel* calendar = calendarModel();
    if (!calendar || !isSelectable()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = GetDateAtEvent(event);
    // Over another month's days the last range stays as drawn, so a drag stops at the month's
    // edge.
    if (!date.isValid() || date.month() != calendar->GetShownMonth())
        return;
    const QModelIndex hovered = cellOf(date);
    if (!hovered.isValid()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    if (m_bPressInShownMonth && m_idxPress.isValid()) {
        const int lastColumn = model()->columnCount() - 1;
        // The range is drawn afresh on each move, or cells would stay lit when the drag shrinks.
        selectionModel()->clear();
        const bool upwards = hovered.row() < m_idxPress.row();
        const QModelIndex start = upwards ? hovered : QModelIndex(m_idxPress);
        const QModelIndex end = upwards ? QModelIndex(m_idxPress) : hovered;
        // Reading order with seven columns: from row 2, column 5 to row 4, column 1 this selects
        // columns 5 to 6, then 0 to 6, then 0 to 1. On a single row from may exceed to, which min
        // and max sort out.
        for (int row = start.row(); row <= end.row(); ++row) {
            int from = 0;
            int to = lastColumn;
            if (row == start.row()) {
                from = start.column();
                to = end.row() == row ? end.column() : lastColumn;
            } else if (row == end.row()) {
                to = end.column();
            }
            m_idxLast = model()->index(row, to);
            selectionModel()->select(
                QItemSelection(model()->index(row, std::min(from, to)), model()->index(row, std::max(from, to))), QItemSelectionModel::Select);
        }
    } else {
        // With mouse tracking on, the current cell follows the mouse over the shown month.
        selectionModel()->setCurrentIndex(hovered, QItemSelectionModel::NoUpdate);
    }
    QTableView::mouseMoveEvent(event);
}

void CalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!calendarModel()) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !isSelectable())
        return;
    if (m_bValidPress) {
        QDate date = GetDateAtEvent(event);
        if (date.isValid()) {
            // A release in another month than the press uses the last cell of the drag: pressed on
            // 10 May, dragged to 31 May and let go over 3 June gives 10 to 31 May. Different days
            // are sent as a range in date order. The same day is sent as a change, with true if
            // several cells are still highlighted, so that the receiver redraws even for the day
            // already selected.
            const QDate pressed = dateOf(m_idxPress);
            if (date.month() != pressed.month())
                date = dateOf(m_idxLast);
            // The press is over before anyone hears of it: a receiver may delete the view.
            m_bValidPress = false;
            m_idxPress = QModelIndex();
            const QPointer<CalendarView> alive(this);
            if (pressed != date && pressed.isValid())
                Q_EMIT SignalSelectDate(std::min(pressed, date), std::max(pressed, date));
            else
                Q_EMIT SignalChangeDate(date, selectionModel()->selectedIndexes().size() > 1);
            // Goes out last, so that a receiver finds the request already acted on.
            if (alive)
                Q_EMIT SignalClicked(date);
            return;
        }
        // A release off the selectable dates ends the press without a request.
        m_bValidPress = false;
    } else {
        event->ignore();
    }
    m_idxPress = QModelIndex();
}

void CalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!calendarModel()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // The release that follows emits nothing: a double click acts as the click before it.
    if (isSelectable())
        m_bValidPress = false;
}

void CalendarView::enterEvent(QEvent* event)
{
    QPointer<CalendarView> self(this);
    Q_EMIT SignalEnterCalendar();
    if (self)
        QWidget::enterEvent(event);
}

}
