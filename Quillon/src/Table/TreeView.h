#ifndef QUILLON_TABLE_TREEVIEW_H
#define QUILLON_TABLE_TREEVIEW_H

#include "quillon_export.h"

#include "Table/AbstractItemView.h"

namespace kelui {

/**
 * A tree (without grid lines) that keeps its check boxes consistent and expands, collapses and
 * reports the expansion of whole branches.
 *
 * Items with a check state (Qt::CheckStateRole in column 0) take part in propagation; items
 * without one are neither written nor counted. Checking or unchecking an item does the same to its
 * children and so to its whole subtree; a parent shows checked when all its children are checked,
 * unchecked when none is checked or partially checked, and partially checked otherwise. Parents
 * follow inserted and removed rows too, and every parent follows its children after a reset or a
 * layout change of the model. Propagation runs through the model's dataChanged() and so
 * needs a model that emits it for each accepted write; a child whose write the model refuses keeps
 * its state and its parent is recomputed from the children as they are.
 */
class QUILLON_EXPORT TreeView : public AbstractItemView {
    Q_OBJECT

public:
    /** The expansion of a branch: an item with children and everything below it. */
    enum ExpandState {
        AllCollapsed = 0, ///< the item and every item with children below it are collapsed
        PartiallyExpanded = 1, ///< anything between
        AllExpanded = 2, ///< the item and every item with children below it are expanded
    };
    Q_ENUM(ExpandState)

    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    /** Switches check propagation on (the default) or off; switching it on again does not repair states changed meanwhile. */
    void SetAutoChangeCheckbox(bool autoChange);

    void setModel(QAbstractItemModel* model) override;

    /** Expands the index and, depth first, everything below it in column 0; the invalid index stands for all top-level branches. */
    void ExpandAll(const QModelIndex& index);
    /** Collapses the index and, depth first, everything below it in column 0; the invalid index stands for all top-level branches. */
    void CollapseAll(const QModelIndex& index);
    /** The expansion of the index's branch; false, leaving state alone, without a model or when the index has no children. */
    bool GetExpandState(ExpandState& state, const QModelIndex& index) const;

public Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles = QVector<int>()) override;
    /** Recomputes the parent's check state from its children; top-level rows (an invalid parent) are left alone. */
    void OnUpdateCheckState(const QModelIndex& parent);

private:
    void OnModelRearranged();
    void UpdateParentCheckStates(const QModelIndex& parent);
    void UpdateChildCheckState(const QModelIndex& index);
    void SetExpandedRecursively(const QModelIndex& index, bool expanded);

    bool m_bAutoChangeCheckbox = true;
};

}

#endif
