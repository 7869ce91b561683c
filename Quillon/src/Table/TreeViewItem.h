#ifndef QUILLON_TABLE_TREEVIEWITEM_H
#define QUILLON_TABLE_TREEVIEWITEM_H

#include "quillon_export.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QVariant>
#include <QVector>

namespace kelui {

/** One (role, value) pair of a tree item's column; equal when both role and value are equal. */
struct QUILLON_EXPORT TreeViewItemData {
    int role = -1;
    QVariant value;

    bool operator==(const TreeViewItemData& other) const { return role == other.role && value == other.value; }
    bool operator!=(const TreeViewItemData& other) const { return !(*this == other); }
};

/**
 * A node of TreeViewModel: its child rows, and for every column the values stored per role.
 *
 * An item owns its children (destroying it destroys its subtree) but not its parent. Columns are
 * created on demand by SetData; a column the item does not have, or a role never set, reads as an
 * invalid QVariant. Qt::EditRole is never stored: it reads and writes Qt::DisplayRole. Items are
 * handled by pointer and cannot be copied.
 */
class QUILLON_EXPORT TreeViewItem {
public:
    /** Sets the parent pointer only: the item does not add itself to the parent's children. */
    explicit TreeViewItem(TreeViewItem* parent = nullptr);
    virtual ~TreeViewItem();

    /** The child at row, or null when the row is out of range. */
    TreeViewItem* Child(int row) const;
    int ChildCount() const;
    int ColumnCount() const;
    TreeViewItem* parent() const;
    /** Sets the parent pointer only. */
    void SetParent(TreeViewItem* parent);
    /** The position among the parent's children; 0 without parent. */
    int ChildNumber() const;

    /** Inserts item (not null) at position, 0 to ChildCount(); its parent pointer is left to the caller. False, changing nothing, otherwise. */
    bool InsertChild(int position, TreeViewItem* item);
    /** Inserts count new items without columns, parented to this one, at position (0 to ChildCount()); the third argument is unused. */
    bool InsertChildren(int position, int count, int columns);
    /**
     * Parents the items to this one and inserts them in list order from position (0 to ChildCount()) on.
     * An empty list, or one holding a null item, is refused and the caller keeps the items.
     */
    bool InsertChilds(int position, const QList<TreeViewItem*>& items);
    /** Removes and destroys count children from position on; false when they do not all exist. */
    bool RemoveChildren(int position, int count);
    /**
     * Inserts count (at least 1) empty columns before position (0 to ColumnCount(); at the end when equal),
     * then in every child, ignoring the children's results: a descendant with fewer than position columns
     * is left as it is.
     */
    bool InsertColumns(int position, int count);
    /** Removes those of the columns position .. position + count - 1 that exist, here and in every descendant. */
    bool RemoveColumns(int position, int count);

    /** The value under role in column; invalid for a missing column or a role never set. */
    QVariant data(int column, int role) const;
    /**
     * Stores value under role in column, growing the columns to column + 1 when needed. True for any
     * column of 0 or more (also when the value was already stored); false for a negative column.
     */
    bool SetData(int column, int role, const QVariant& value);

    /** The flags held in ItemFlagsRole of column; Selectable | Enabled | DropEnabled | UserCheckable when none are stored. */
    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void SetEnabled(int column, bool enabled);

    void SetText(int column, const QString& text);
    void SetIcon(int column, const QIcon& icon);
    void SetToolTip(int column, const QString& toolTip);
    void SetStatusTip(int column, const QString& statusTip);
    void SetWhatsThis(int column, const QString& whatsThis);
    QFont font(int column) const;
    int TextAlignment(int column) const;
    void SetTextAlignment(int column, int alignment);
    /** The background as a colour; a stored brush gives its colour. */
    QColor BackgroundColor(int column) const;
    void SetBackgroundColor(int column, const QColor& color);
    /** The background as a brush; a stored colour gives a solid brush. */
    QBrush Background(int column) const;
    void SetBackground(int column, const QBrush& brush);
    /** The text colour; a stored brush gives its colour. */
    QColor TextColor(int column) const;
    void SetTextColor(int column, const QColor& color);
    /** The foreground as a brush; a stored colour gives a solid brush. */
    QBrush Foreground(int column) const;
    void SetForeground(int column, const QBrush& brush);
    /** Qt::Unchecked when no state is stored. */
    Qt::CheckState checkState(int column) const;
    void SetCheckBoxState(int column, Qt::CheckState state);
    /** true: Qt::Checked, false: Qt::Unchecked. */
    void SetCheckBoxState(int column, bool checked);

protected:
    /** Adds (on) or removes flags in the column's flags. */
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);

private:
    Q_DISABLE_COPY(TreeViewItem)

    QList<TreeViewItem*> m_listChildren;
    TreeViewItem* m_pParent = nullptr;
    QVector<QList<TreeViewItemData>> m_vsColumns;
};

}

#endif
