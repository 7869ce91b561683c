#ifndef QUILLON_TABLE_TREEVIEWMODEL_H
#define QUILLON_TABLE_TREEVIEWMODEL_H

#include "quillon_export.h"

#include "Table/TreeViewItem.h"

#include <QAbstractItemModel>

#include <memory>

namespace kelui {

/**
 * The toolkit's general item model: a tree of TreeViewItem nodes, each keeping per column the
 * values stored per role, with the horizontal header kept the same way in the root item.
 *
 * The root item's column count is the model's column count under every parent; rows may hold
 * fewer columns, whose cells read as absent. flags() reports each cell's ItemFlagsRole (see
 * TreeViewItem::GetFlags). Every range is checked before it is announced: a refused insertion
 * or removal emits nothing and returns false.
 */
class QUILLON_EXPORT TreeViewModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TreeViewModel(QObject* parent = nullptr);
    ~TreeViewModel() override;

    TreeViewItem* RootItem() const;

    /** A cell exists for a row of an existing item and any column of 0 or more; parents must be in column 0. */
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /** Stores through TreeViewItem::SetData and emits dataChanged() for a cell within the columns; false for the invalid index. */
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /** Qt::TextAlignmentRole is left and vertically centred in both orientations; otherwise only horizontal sections have data. */
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /** Writes a horizontal section; a section past the last column adds (and announces) the columns up to it. Vertical sections are refused. */
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Columns belong to the whole model: the parent is ignored and the change is announced at the top level. */
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    /** As insertColumns(); removing the last column also removes every row. */
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    using QAbstractItemModel::insertRow;
    /** Inserts item (not null) as a row at position under parent; the model takes it on success. */
    bool insertRow(TreeViewItem* item, int position, const QModelIndex& parent = QModelIndex());
    /** Inserts items as rows from position on under parent; the model takes them on success. An empty list or a null item is refused. */
    bool insertRows(int position, const QList<TreeViewItem*>& items, const QModelIndex& parent = QModelIndex());

    /** Removes every row; columns and header data stay. */
    void Clear();

    /** The item an index of this model carries; the root item for the invalid index. */
    TreeViewItem* ItemFromIndex(const QModelIndex& index) const;

private:
    std::unique_ptr<TreeViewItem> m_pRootItem;
};

}

#endif
