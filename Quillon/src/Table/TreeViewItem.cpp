/*
 * Implements a tree node that keeps, for every column, a short list of role and value pairs, and
 * owns the nodes below it. The typed setters all end in SetData and the typed getters in data, so
 * both sides share one storage and one role mapping. Column insertion and removal recurse into the
 * children, whereas row operations touch only this node's own list. Nothing here notifies a model
 * or view, so a change to a displayed tree has to be announced by the caller.
 */
#include "Table/TreeViewItem.h"

#include "Table/ItemDataRole.h"

namespace kelui {

namespace {

    // Used for both reading and writing, so a text written under the edit role is found under the
    // display role and the other way round.
    int storedRole(int role) { return role == Qt::EditRole ? Qt::DisplayRole : role; }

    constexpr Qt::ItemFlags defaultFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;

    // The colour and the brush setters write to the same role, so the stored type is tested first.
    // A role never set gives an invalid QColor.
    QColor colorOf(const QVariant& value)
    {
        if (value.userType() == QMetaType::QBrush)
            return value.value<QBrush>().color();
        return value.value<QColor>();
    }

    QBrush brushOf(const QVariant& value)
    {
        if (value.userType() == QMetaType::QColor)
            return QBrush(value.value<QColor>());
        return value.value<QBrush>();
    }

}

TreeViewItem::TreeViewItem(TreeViewItem* parent)
    : m_pParent(parent)
{
}

// Destruction does not take the item out of its parent's list. A child that is still listed there
// has to go through the parent's RemoveChildren, or the parent would later delete it a second
// time.
TreeViewItem::~TreeViewItem() { qDeleteAll(m_listChildren); }

TreeViewItem* TreeViewItem::Child(int row) const { return row >= 0 && row < m_listChildren.size() ? m_listChildren.at(row) : nullptr; }

int TreeViewItem::ChildCount() const { return m_listChildren.size(); }

int TreeViewItem::ColumnCount() const { return m_vsColumns.size(); }

TreeViewItem* TreeViewItem::parent() const { return m_pParent; }

void TreeViewItem::SetParent(TreeViewItem* parent) { m_pParent = parent; }

// Searches the parent's list, so the cost grows with the number of siblings. The result is -1 when
// the parent pointer is set but the item was never inserted there.
int TreeViewItem::ChildNumber() const { return m_pParent ? m_pParent->m_listChildren.indexOf(const_cast<TreeViewItem*>(this)) : 0; }

bool TreeViewItem::InsertChild(int position, TreeViewItem* item)
{
    Q_ASSERT_X(item, "TreeViewItem::InsertChild", "pItem");
    if (!item || position < 0 || position > m_listChildren.size())
        return false;
    // From here on the destructor and RemoveChildren delete the item, so the caller must no longer
    // do so.
    m_listChildren.insert(position, item);
    return true;
}

bool TreeViewItem::InsertChildren(int position, int count, int columns)
{
    Q_UNUSED(columns)
    if (position < 0 || position > m_listChildren.size())
        return false;
    // Inserting at the same position each time is enough because the new items are all alike. A
    // count of zero or less inserts nothing and still returns true.
    for (int i = 0; i < count; ++i)
        m_listChildren.insert(position, new TreeViewItem(this));
    return true;
}

bool TreeViewItem::InsertChilds(int position, const QList<TreeViewItem*>& items)
{
    // Everything is checked before the loop, so a refused list leaves no item with a changed
    // parent.
    if (position < 0 || position > m_listChildren.size() || items.isEmpty() || items.contains(nullptr))
        return false;
    for (TreeViewItem* item : items) {
        item->SetParent(this);
        // The position advances to keep list order: two items inserted at 1 land in rows 1 and 2.
        m_listChildren.insert(position++, item);
    }
    return true;
}

bool TreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_listChildren.size())
        return false;
    // Later children move down after each removal, so the position stays fixed: removing 2 at
    // position 1 from a, b, c, d takes b, then c, and leaves a, d.
    for (int i = 0; i < count; ++i)
        delete m_listChildren.takeAt(position);
    return true;
}

bool TreeViewItem::InsertColumns(int position, int count)
{
    if (count < 1 || position < 0 || position > m_vsColumns.size())
        return false;
    m_vsColumns.insert(position, count, QList<TreeViewItemData>());
    for (TreeViewItem* child : qAsConst(m_listChildren))
        child->InsertColumns(position, count);
    return true;
}

bool TreeViewItem::RemoveColumns(int position, int count)
{
    if (position < 0 || count < 1)
        return false;
    // Rows may have fewer columns than the root, so the count is clipped: with 3 columns, position
    // 2 and count 4 remove one column. An item too short to lose any still passes the call on to
    // its children.
    if (position < m_vsColumns.size())
        m_vsColumns.remove(position, qMin(count, m_vsColumns.size() - position));
    for (TreeViewItem* child : qAsConst(m_listChildren))
        child->RemoveColumns(position, count);
    return true;
}

QVariant TreeViewItem::data(int column, int role) const
{
    if (column < 0 || column >= m_vsColumns.size())
        return QVariant();
    const int key = storedRole(role);
    for (const TreeViewItemData& entry : m_vsColumns.at(column)) {
        if (entry.role == key)
            return entry.value;
    }
    return QVariant();
}

bool TreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0)
        return false;
    // Writing to column 4 of an item with 2 columns gives it 5, with columns 2 and 3 empty.
    if (column >= m_vsColumns.size())
        m_vsColumns.resize(column + 1);
    const int key = storedRole(role);
    // This reference must be taken after the resize, which may move the lists in memory.
    QList<TreeViewItemData>& entries = m_vsColumns[column];
    // Replacing a value in place keeps at most one entry per role, so data can stop at its first
    // match.
    for (TreeViewItemData& entry : entries) {
        if (entry.role == key) {
            entry.value = value;
            return true;
        }
    }
    entries.append(TreeViewItemData { key, value });
    return true;
}

Qt::ItemFlags TreeViewItem::GetFlags(int column) const
{
    const QVariant flags = data(column, ItemFlagsRole);
    // Validity is tested rather than the number, so stored flags of 0 stay distinct from flags
    // never set.
    return flags.isValid() ? Qt::ItemFlags(flags.toInt()) : defaultFlags;
}

void TreeViewItem::SetFlags(int column, Qt::ItemFlags flags) { SetData(column, ItemFlagsRole, int(flags)); }

void TreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    // Without stored flags this starts from the defaults, so disabling a new item's column stores
    // the other three default flags explicitly.
    Qt::ItemFlags current = GetFlags(column);
    if (on)
        current |= flags;
    else
        current &= ~flags;
    SetFlags(column, current);
}

void TreeViewItem::SetEnabled(int column, bool enabled) { ChangeFlags(column, enabled, Qt::ItemIsEnabled); }

void TreeViewItem::SetText(int column, const QString& text) { SetData(column, Qt::DisplayRole, text); }

void TreeViewItem::SetIcon(int column, const QIcon& icon) { SetData(column, Qt::DecorationRole, icon); }

void TreeViewItem::SetToolTip(int column, const QString& toolTip) { SetData(column, Qt::ToolTipRole, toolTip); }

void TreeViewItem::SetStatusTip(int column, const QString& statusTip) { SetData(column, Qt::StatusTipRole, statusTip); }

void TreeViewItem::SetWhatsThis(int column, const QString& whatsThis) { SetData(column, Qt::WhatsThisRole, whatsThis); }

QFont TreeViewItem::font(int column) const { return data(column, Qt::FontRole).value<QFont>(); }

int TreeViewItem::TextAlignment(int column) const { return data(column, Qt::TextAlignmentRole).toInt(); }

void TreeViewItem::SetTextAlignment(int column, int alignment) { SetData(column, Qt::TextAlignmentRole, alignment); }

QColor TreeViewItem::BackgroundColor(int column) const { return colorOf(data(column, Qt::BackgroundRole)); }

// Shares its role with SetBackground, so whichever of the two is called last replaces the other's
// value.
void TreeViewItem::SetBackgroundColor(int column, const QColor& color) { SetData(column, Qt::BackgroundRole, color); }

QBrush TreeViewItem::Background(int column) const { return brushOf(data(column, Qt::BackgroundRole)); }

void TreeViewItem::SetBackground(int column, const QBrush& brush) { SetData(column, Qt::BackgroundRole, brush); }

QColor TreeViewItem::TextColor(int column) const { return colorOf(data(column, Qt::ForegroundRole)); }

void TreeViewItem::SetTextColor(int column, const QColor& color) { SetData(column, Qt::ForegroundRole, color); }

QBrush TreeViewItem::Foreground(int column) const { return brushOf(data(column, Qt::ForegroundRole)); }

void TreeViewItem::SetForeground(int column, const QBrush& brush) { SetData(column, Qt::ForegroundRole, brush); }

// A missing value converts to 0, which is Qt::Unchecked; data itself still returns an invalid
// variant, so a caller can tell an unset state from an unchecked one.
Qt::CheckState TreeViewItem::checkState(int column) const { return static_cast<Qt::CheckState>(data(column, Qt::CheckStateRole).toInt()); }

void TreeViewItem::SetCheckBoxState(int column, Qt::CheckState state) { SetData(column, Qt::CheckStateRole, int(state)); }

void TreeViewItem::SetCheckBoxState(int column, bool checked) { SetCheckBoxState(column, checked ? Qt::Checked : Qt::Unchecked); }

}
