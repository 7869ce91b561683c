/*
 * Presents a tree of items to Qt views, with an invisible root item whose children are the
 * top-level rows and whose columns are the horizontal header. Each index carries its row's item as
 * internal pointer, so lookups go straight to the item, and a parent is found through the item's
 * own parent pointer. Changes to rows and columns are checked first, then made between the
 * matching begin and end calls, so that views and persistent indexes stay in step. Changing items
 * directly bypasses these announcements.
 */
#include "Table/TreeViewModel.h"

namespace kelui {

TreeViewModel::TreeViewModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRootItem(new TreeViewItem)
{
}

TreeViewModel::~TreeViewModel() = default;

TreeViewItem* TreeViewModel::RootItem() const { return m_pRootItem.get(); }

// The pointer is cast unchecked, so the index must come from this model and its item must still
// exist.
TreeViewItem* TreeViewModel::ItemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_pRootItem.get();
    return static_cast<TreeViewItem*>(index.internalPointer());
}

QModelIndex TreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    // All cells of a row share the same item pointer; only the column in the index tells them
    // apart.
    TreeViewItem* child = ItemFromIndex(parent)->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeViewItem* parentItem = ItemFromIndex(index)->parent();
    // The root has no index of its own, so top-level rows report an invalid parent.
    if (!parentItem || parentItem == m_pRootItem.get())
        return QModelIndex();
    // The row is searched for on each call rather than stored, so it stays right after siblings
    // are inserted or removed.
    return createIndex(parentItem->ChildNumber(), 0, parentItem);
}

int TreeViewModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as views and proxies expect.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return ItemFromIndex(parent)->ChildCount();
}

int TreeViewModel::columnCount(const QModelIndex&) const { return m_pRootItem->ColumnCount(); }

QVariant TreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return ItemFromIndex(index)->data(index.column(), role);
}

bool TreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !ItemFromIndex(index)->SetData(index.column(), role, value))
        return false;
    // A cell beyond the header's columns keeps its value where no view looks: nothing to announce.
    // The role is named, so that a listener that reads other roles can let the change pass; the
    // edit role and the display role are one.
    if (index.column() < columnCount()) {
        // Both roles are announced because a write to either changes what the other reads.
        const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
        Q_EMIT dataChanged(index, index, text ? QVector<int> { Qt::DisplayRole, Qt::EditRole } : QVector<int> { role });
    }
    return true;
}

QVariant TreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation == Qt::Horizontal)
        return m_pRootItem->data(section, role);
    return QVariant();
}

bool TreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // Only horizontal sections have storage; a vertical write would land in a column's header.
    if (section < 0 || orientation != Qt::Horizontal)
        return false;
    const int columns = columnCount();
    if (section >= columns) {
        // With 2 columns, writing section 4 announces columns 2 to 4, and SetData then grows the
        // root to 5. The write must stay between the begin and end calls because it changes the
        // column count. Existing rows are not widened; their new cells read as empty.
        beginInsertColumns(QModelIndex(), columns, section);
        m_pRootItem->SetData(section, role, value);
        endInsertColumns();
    } else {
        m_pRootItem->SetData(section, role, value);
    }
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags TreeViewModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the space between rows: it can take drops, nothing more.
    if (!index.isValid())
        return m_pRootItem->GetFlags(index.column()) & Qt::ItemIsDropEnabled;
    return ItemFromIndex(index)->GetFlags(index.column());
}

bool TreeViewModel::insertRows(int position, int count, const QModelIndex& parent)
{
    // The parent's column needs its own test: rowCount is 0 for a parent outside column 0, so
    // position 0 would otherwise pass.
    if (position < 0 || count < 1 || position > rowCount(parent) || (parent.isValid() && parent.column() != 0))
        return false;
    // The announced range is inclusive: 3 rows at position 2 are rows 2 to 4.
    beginInsertRows(parent, position, position + count - 1);
    const bool inserted = ItemFromIndex(parent)->InsertChildren(position, count, columnCount());
    endInsertRows();
    return inserted;
}

bool TreeViewModel::insertRow(TreeViewItem* item, int position, const QModelIndex& parent)
{
    Q_ASSERT_X(item, "TreeViewModel::insertRow", "pItem");
    if (!item || position < 0 || position > rowCount(parent) || (parent.isValid() && parent.column() != 0))
        return false;
    TreeViewItem* parentItem = ItemFromIndex(parent);
    beginInsertRows(parent, position, position);
    // InsertChild leaves the parent pointer alone, so it is set here, before endInsertRows lets
    // listeners ask for the new row's parent.
    item->SetParent(parentItem);
    const bool inserted = parentItem->InsertChild(position, item);
    endInsertRows();
    return inserted;
}

bool TreeViewModel::insertRows(int position, const QList<TreeViewItem*>& items, const QModelIndex& parent)
{
    if (items.isEmpty() || items.contains(nullptr) || position < 0 || position > rowCount(parent) || (parent.isValid() && parent.column() != 0))
        return false;
    beginInsertRows(parent, position, position + items.size() - 1);
    // InsertChilds sets the parent pointers itself, unlike InsertChild.
    const bool inserted = ItemFromIndex(parent)->InsertChilds(position, items);
    endInsertRows();
    return inserted;
}

bool TreeViewModel::removeRows(int position, int count, const QModelIndex& parent)
{
    // A parent outside column 0 is refused without a test of its own, since its row count is 0 and
    // count is at least 1.
    if (position < 0 || count < 1 || position + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, position, position + count - 1);
    // This deletes the items with their subtrees, so item pointers kept elsewhere for these rows
    // are invalid afterwards.
    const bool removed = ItemFromIndex(parent)->RemoveChildren(position, count);
    endRemoveRows();
    return removed;
}

bool TreeViewModel::insertColumns(int position, int count, const QModelIndex&)
{
    if (position < 0 || count < 1 || position > columnCount())
        return false;
    beginInsertColumns(QModelIndex(), position, position + count - 1);
    // The root passes the change down to the rows, so header and cells shift together.
    const bool inserted = m_pRootItem->InsertColumns(position, count);
    endInsertColumns();
    return inserted;
}

bool TreeViewModel::removeColumns(int position, int count, const QModelIndex&)
{
    if (position < 0 || count < 1 || position + count > columnCount())
        return false;
    beginRemoveColumns(QModelIndex(), position, position + count - 1);
    const bool removed = m_pRootItem->RemoveColumns(position, count);
    endRemoveColumns();
    // Runs after endRemoveColumns so that the two announcements do not nest. In an already empty
    // tree removeRows simply refuses the count of 0.
    if (columnCount() == 0)
        removeRows(0, rowCount());
    return removed;
}

void TreeViewModel::Clear()
{
    // The root item is kept, and with it the header. An empty tree removes nothing here but still
    // emits the reset.
    removeRows(0, rowCount());
    beginResetModel();
    endResetModel();
}

}
