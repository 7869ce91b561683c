#include "Table/ListWidget.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

namespace kelui {

namespace {

    quintptr keyOf(const QObject* object) { return reinterpret_cast<quintptr>(object); }

}

ListWidget::ListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setHorizontalScrollBar(new HorScrollBar);
    setVerticalScrollBar(new VerScrollBar);
    ensurePolished();
}

ListWidget::~ListWidget() = default;

CellListWidget::CellListWidget(QWidget* parent)
    : ListWidget(parent)
{
    connect(this, &QListWidget::itemPressed, this, &CellListWidget::onItemPressed);
    connect(this, &QListWidget::itemClicked, this, &CellListWidget::onItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &CellListWidget::onItemDoubleClicked);
    connect(this, &QListWidget::itemActivated, this, &CellListWidget::onItemActivated);
    connect(this, &QListWidget::itemEntered, this, &CellListWidget::onItemEntered);
    connect(this, &QListWidget::itemChanged, this, &CellListWidget::onItemChanged);
    connect(this, &QListWidget::currentItemChanged, this, &CellListWidget::onCurrentItemChanged);
    // QListWidget's own clear(), takeItem() and the model's removeRows() free or hand out items behind
    // our back; the view then deletes their widgets later. Forget those cells before their items go.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CellListWidget::OnRowsAboutToBeRemoved);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &CellListWidget::OnModelAboutToBeReset);
}

CellListWidget::~CellListWidget()
{
    // The model and the cells are destroyed after this part of the list: none of their signals may reach it.
    disconnect(model(), nullptr, this, nullptr);
    for (const Cell& cell : qAsConst(m_mapCells))
        disconnect(cell.widget, nullptr, this, nullptr);
}

void CellListWidget::RecordCell(QWidget* cell, QListWidgetItem* item)
{
    // A widget that Qt took off an item may come back before Qt has deleted it: one record, one connection.
    ForgetCell(cell);
    // Recorded before it is placed: placing it announces the row, and the announcement must find it a cell already.
    m_mapCells.insert(keyOf(cell), Cell { cell, item });
    m_setCellRows.insert(item);
    // A cell deleted by its owner takes its row with it.
    connect(cell, &QObject::destroyed, this, &CellListWidget::OnCellDestroyed);
    if (itemWidget(item) != cell)
        setItemWidget(item, cell);
}

bool CellListWidget::HasCells() const
{
    for (const Cell& cell : m_mapCells) {
        if (IsPlaced(cell))
            return true;
    }
    return false;
}

bool CellListWidget::IsPlaced(const Cell& cell) const { return itemWidget(cell.item) == cell.widget; }

void CellListWidget::AdoptItemWidget(QListWidgetItem* item)
{
    QWidget* widget = item ? itemWidget(item) : nullptr;
    if (!widget)
        return;
    const auto known = m_mapCells.constFind(keyOf(widget));
    if (known != m_mapCells.constEnd() && known->item == item)
        return;
    // A widget that QListWidget::setItemWidget() puts on a plain row (one the caller added) is no
    // cell: its deletion must leave the caller's item alone.
    if (!m_setCellRows.contains(item))
        return;
    // QListWidget::setItemWidget() replaced the row's cell: Qt deletes the old widget later, and its
    // going must not take the row, which now carries the new one.
    QWidget* replaced = nullptr;
    for (const Cell& cell : qAsConst(m_mapCells)) {
        if (cell.item == item)
            replaced = cell.widget;
    }
    if (replaced)
        ForgetCell(replaced);
    RecordCell(widget, item);
}

void CellListWidget::ForgetCell(QWidget* cell)
{
    disconnect(cell, nullptr, this, nullptr);
    m_mapCells.remove(keyOf(cell));
}

void CellListWidget::OnCellDestroyed(QObject* object)
{
    const auto found = m_mapCells.find(keyOf(object));
    if (found == m_mapCells.end())
        return;
    // While it is destroyed the view still knows the widget on its item; a widget that Qt took off
    // the item (QListWidget::removeItemWidget()) leaves the row as it was.
    const bool placed = IsPlaced(*found);
    QListWidgetItem* item = found->item;
    m_mapCells.erase(found);
    if (!placed)
        return;
    delete takeItem(row(item));
    Q_EMIT countChanged(count());
}

void CellListWidget::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row) {
        const QListWidgetItem* leaving = item(row);
        m_setCellRows.remove(leaving);
        for (auto cell = m_mapCells.begin(); cell != m_mapCells.end(); ++cell) {
            if (cell->item == leaving) {
                ForgetCell(cell->widget);
                break;
            }
        }
    }
}

void CellListWidget::OnModelAboutToBeReset()
{
    m_setCellRows.clear();
    const QList<Cell> cells = m_mapCells.values();
    for (const Cell& cell : cells)
        ForgetCell(cell.widget);
}

QWidget* CellListWidget::CellOf(QListWidgetItem* item) const { return item ? itemWidget(item) : nullptr; }

void CellListWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    ListWidget::dataChanged(topLeft, bottomRight, roles);
    // QAbstractItemView::setIndexWidget() announces the row it placed a widget on through here.
    if (topLeft.parent().isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        AdoptItemWidget(item(row));
}

bool CellListWidget::addCell(QWidget* cell, QSize sizeHint)
{
    if (!cell || contains(cell))
        return false;
    auto* item = new QListWidgetItem(this);
    item->setSizeHint(sizeHint);
    RecordCell(cell, item);
    Q_EMIT countChanged(count());
    return true;
}

void CellListWidget::addCells(const QVector<QWidget*>& cells, QSize sizeHint) { addCells(cells.toList(), sizeHint); }

void CellListWidget::addCells(const QList<QWidget*>& cells, QSize sizeHint)
{
    if (cells.isEmpty())
        return;
    const bool blocked = blockSignals(true);
    for (QWidget* cell : cells)
        addCell(cell, sizeHint);
    blockSignals(blocked);
    Q_EMIT countChanged(count());
}

void CellListWidget::insertCell(int row, QWidget* cell, QSize sizeHint)
{
    if (!cell || contains(cell))
        return;
    auto* item = new QListWidgetItem;
    item->setSizeHint(sizeHint);
    insertItem(row, item);
    RecordCell(cell, item);
    Q_EMIT countChanged(count());
}

void CellListWidget::removeCell(QWidget* cell)
{
    if (!contains(cell))
        return;
    QListWidgetItem* item = m_mapCells.value(keyOf(cell)).item;
    ForgetCell(cell);
    removeItemWidget(item);
    delete takeItem(row(item));
    cell->deleteLater();
    doItemsLayout();
    Q_EMIT countChanged(count());
}

void CellListWidget::removeCell(int row)
{
    QListWidgetItem* item = this->item(row);
    if (!item)
        return;
    QWidget* cell = itemWidget(item);
    if (cell) {
        ForgetCell(cell);
        cell->deleteLater();
    }
    delete item;
    Q_EMIT countChanged(count());
}

void CellListWidget::clearCell()
{
    if (!HasCells())
        return;
    while (count() > 0) {
        if (QWidget* cell = itemWidget(item(0))) {
            ForgetCell(cell);
            cell->deleteLater();
        }
        delete takeItem(0);
    }
    for (const Cell& cell : qAsConst(m_mapCells))
        ForgetCell(cell.widget);
    m_mapCells.clear();
    Q_EMIT countChanged(count());
}

QWidget* CellListWidget::currentCell() const
{
    if (!HasCells())
        return nullptr;
    return CellOf(currentItem());
}

void CellListWidget::setCurrentCell(QWidget* cell)
{
    if (contains(cell))
        setCurrentItem(m_mapCells.value(keyOf(cell)).item);
}

QWidget* CellListWidget::cellAt(const QPoint& pos) const { return CellOf(itemAt(pos)); }

QWidget* CellListWidget::cellAt(int x, int y) const { return cellAt(QPoint(x, y)); }

void CellListWidget::setSizeHint(QWidget* cell, QSize sizeHint)
{
    if (contains(cell))
        m_mapCells.value(keyOf(cell)).item->setSizeHint(sizeHint);
}

void CellListWidget::setSizeHint(QSize sizeHint)
{
    for (const Cell& cell : qAsConst(m_mapCells)) {
        if (IsPlaced(cell))
            cell.item->setSizeHint(sizeHint);
    }
}

QList<QWidget*> CellListWidget::cellList() const
{
    QList<QWidget*> cells;
    for (const Cell& cell : m_mapCells) {
        if (IsPlaced(cell))
            cells << cell.widget;
    }
    return cells;
}

bool CellListWidget::contains(QWidget* cell) const
{
    if (!cell)
        return false;
    // A widget that QListWidget::removeItemWidget() took off is no cell any more, though Qt deletes it only later.
    const auto found = m_mapCells.constFind(keyOf(cell));
    return found != m_mapCells.constEnd() && IsPlaced(*found);
}

int CellListWidget::indexOfCell(QWidget* cell) const
{
    if (!cell)
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (itemWidget(item(row)) == cell)
            return row;
    }
    return -1;
}

void CellListWidget::onItemPressed(QListWidgetItem* item) { Q_EMIT cellPressed(CellOf(item)); }

void CellListWidget::onItemClicked(QListWidgetItem* item) { Q_EMIT cellClicked(CellOf(item)); }

void CellListWidget::onItemDoubleClicked(QListWidgetItem* item) { Q_EMIT cellDoubleClicked(CellOf(item)); }

void CellListWidget::onItemActivated(QListWidgetItem* item) { Q_EMIT cellActivated(CellOf(item)); }

void CellListWidget::onItemEntered(QListWidgetItem* item) { Q_EMIT cellEntered(CellOf(item)); }

void CellListWidget::onItemChanged(QListWidgetItem* item) { Q_EMIT cellChanged(CellOf(item)); }

void CellListWidget::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous) { Q_EMIT currentCellChanged(CellOf(current), CellOf(previous)); }

}
