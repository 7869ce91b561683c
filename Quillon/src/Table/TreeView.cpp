/*
 * Keeps a tree's check boxes in step: a checked or unchecked item passes its state to its
 * children, and a parent's state is worked out from its children. The spread relies on the model:
 * a state written with setData() comes back through dataChanged(), which handles the next level up
 * or down. Inserted or removed rows, resets and layout changes also bring parents up to date.
 * Items without a check state take no part, and m_bAutoChangeCheckbox switches all of this. The
 * expand and collapse operations walk the same tree recursively.
 */
#include "Table/TreeView.h"

namespace kelui {

namespace {

    // The item's check state, or -1 for an item that has none and so takes no part in propagation.
    int checkStateOf(const QModelIndex& index)
    {
        // The invalid index has no data either, so the parent of a top-level item gives -1.
        const QVariant state = index.data(Qt::CheckStateRole);
        return state.isValid() ? state.toInt() : -1;
    }

    void writeCheckState(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state)
    {
        // Skipping an equal state avoids a needless dataChanged() and the round of propagation it
        // would start.
        if (checkStateOf(index) != state)
            model->setData(index, state, Qt::CheckStateRole);
    }

}

TreeView::TreeView(QWidget* parent)
    : AbstractItemView(parent)
{
    ShowGridLine(false);
}

TreeView::~TreeView() = default;

// Sets the flag and nothing more: states already in the tree stay as they are until the next
// change is reported.
void TreeView::SetAutoChangeCheckbox(bool autoChange) { m_bAutoChangeCheckbox = autoChange; }

void TreeView::setModel(QAbstractItemModel* newModel)
{
    // A model destroyed first has taken its connections along; model() then is Qt's empty model.
    if (QAbstractItemModel* const oldModel = model()) {
        // This must happen while model() still returns the old model. Otherwise its later signals
        // would bring foreign indexes to slots that read the new model, and setting the same model
        // twice would connect the slots twice.
        disconnect(oldModel, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        disconnect(oldModel, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
        disconnect(oldModel, &QAbstractItemModel::modelReset, this, &TreeView::OnModelRearranged);
        disconnect(oldModel, &QAbstractItemModel::layoutChanged, this, &TreeView::OnModelRearranged);
    }
    AbstractItemView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
        // A reset refills the tree without a row signal, and a layout change may move rows to
        // other parents or filter them anew (a proxy's invalidate()): the parents would go on
        // showing the children they had.
        connect(newModel, &QAbstractItemModel::modelReset, this, &TreeView::OnModelRearranged);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &TreeView::OnModelRearranged);
    }
}

void TreeView::ExpandAll(const QModelIndex& index) { SetExpandedRecursively(index, true); }

void TreeView::CollapseAll(const QModelIndex& index) { SetExpandedRecursively(index, false); }

// A node without children returns false and leaves state untouched; the recursion skips such
// nodes.
bool TreeView::GetExpandState(ExpandState& state, const QModelIndex& index) const
{
    QAbstractItemModel* const itemModel = model();
    if (!itemModel || !itemModel->hasChildren(index))
        return false;

    // Both flags are claims that the children can disprove, and the loop ends once both have
    // fallen. An expanded node with one collapsed child node loses both and is PartiallyExpanded;
    // so is a collapsed node that hides an expanded one.
    bool expanded = isExpanded(index);
    bool collapsed = !expanded;
    const int rows = itemModel->rowCount(index);
    for (int row = 0; row < rows && (expanded || collapsed); ++row) {
        ExpandState childState;
        if (!GetExpandState(childState, itemModel->index(row, 0, index)))
            continue;
        if (childState != AllExpanded)
            expanded = false;
        if (childState != AllCollapsed)
            collapsed = false;
    }
    state = collapsed ? AllCollapsed : expanded ? AllExpanded : PartiallyExpanded;
    return true;
}

void TreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QAbstractItemModel* const itemModel = model();
    const int state = checkStateOf(topLeft);
    if (m_bAutoChangeCheckbox && topLeft.isValid() && itemModel && state >= 0) {
        UpdateChildCheckState(topLeft);

        const QModelIndex parent = topLeft.parent();
        const int parentState = checkStateOf(parent);
        if (parent.isValid() && parentState >= 0) {
            switch (state) {
            case Qt::Checked:
                // A checked parent passing its state down already matches here, which ends the
                // upward path. Without this test the first of three children to be ticked would
                // find its siblings unchecked and set the parent back to partially checked.
                if (parentState != Qt::Checked)
                    OnUpdateCheckState(parent);
                break;
            case Qt::Unchecked:
                // The same guard for a parent that is passing down its unchecked state. Otherwise
                // one child still checked or partially checked is enough to make the parent
                // partially checked, so the scan stops at the first.
                if (parentState != Qt::Unchecked) {
                    bool anyChecked = false;
                    const int rows = itemModel->rowCount(parent);
                    for (int row = 0; row < rows && !anyChecked; ++row) {
                        const int childState = checkStateOf(itemModel->index(row, 0, parent));
                        anyChecked = childState == Qt::Checked || childState == Qt::PartiallyChecked;
                    }
                    writeCheckState(itemModel, parent, anyChecked ? Qt::PartiallyChecked : Qt::Unchecked);
                }
                break;
            default:
                // A partially checked child settles the matter without a look at its siblings.
                writeCheckState(itemModel, parent, Qt::PartiallyChecked);
                break;
            }
        }
    }
    // Called whatever happened above, since the base class updates the view for the changed cells.
    AbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TreeView::OnUpdateCheckState(const QModelIndex& parent)
{
    QAbstractItemModel* const itemModel = model();
    // Rows added or removed at the top level arrive with an invalid parent and end here.
    if (!m_bAutoChangeCheckbox || !itemModel || !parent.isValid() || checkStateOf(parent) < 0)
        return;

    int checked = 0;
    int partiallyChecked = 0;
    int unchecked = 0;
    const int rows = itemModel->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        switch (checkStateOf(itemModel->index(row, 0, parent))) {
        case Qt::Checked:
            ++checked;
            break;
        case Qt::PartiallyChecked:
            ++partiallyChecked;
            break;
        case Qt::Unchecked:
            ++unchecked;
            break;
        default:
            break;
        }
    }
    // A partially checked child keeps its parent partially checked: an unchecked parent would push
    // its state down and wipe the ticks below that child.
    Qt::CheckState state = Qt::PartiallyChecked;
    // Two checked children and one unchecked stay partially checked, three checked give checked.
    // With no children left, or none that has a check state, the counts are all zero and the
    // parent becomes unchecked.
    if (checked == 0 && partiallyChecked == 0)
        state = Qt::Unchecked;
    else if (partiallyChecked == 0 && unchecked == 0)
        state = Qt::Checked;
    writeCheckState(itemModel, parent, state);
}

void TreeView::OnModelRearranged()
{
    // UpdateParentCheckStates() uses the model without a null test, so the test belongs here.
    if (m_bAutoChangeCheckbox && model())
        UpdateParentCheckStates(QModelIndex());
}

// Children before their parent, so that a change travels up as it does when rows come one by one.
void TreeView::UpdateParentCheckStates(const QModelIndex& parent)
{
    QAbstractItemModel* const itemModel = model();
    const int rows = itemModel->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = itemModel->index(row, 0, parent);
        // A model that loads rows on demand may report children while its row count is still 0;
        // the test on rows below covers that case.
        if (itemModel->hasChildren(child))
            UpdateParentCheckStates(child);
    }
    // An item without children keeps its own state: it has nothing to follow.
    if (rows > 0)
        OnUpdateCheckState(parent);
}

void TreeView::UpdateChildCheckState(const QModelIndex& index)
{
    const int state = checkStateOf(index);
    // A partially checked state says nothing definite about the children, so it is not passed
    // down.
    if (state != Qt::Checked && state != Qt::Unchecked)
        return;
    QAbstractItemModel* const itemModel = model();
    bool refused = false;
    const int rows = itemModel->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = itemModel->index(row, 0, index);
        // The remaining children are still written after a refusal. Deeper levels follow as the
        // model reports the change of the child.
        if (checkStateOf(child) >= 0 && !itemModel->setData(child, state, Qt::CheckStateRole))
            refused = true;
    }
    // A child that refused may contradict the state just passed down: if one of three stays
    // unchecked under a checked item, the item is recomputed as partially checked.
    if (refused)
        OnUpdateCheckState(index);
}

void TreeView::SetExpandedRecursively(const QModelIndex& index, bool expanded)
{
    QAbstractItemModel* const itemModel = model();
    if (!itemModel)
        return;
    // The invalid index stands for the whole tree and has no node of its own to open or close.
    if (index.isValid())
        setExpanded(index, expanded);
    const int rows = itemModel->rowCount(index);
    // Descends when collapsing too, so that nodes hidden below are closed as well and do not
    // reappear open when their parent is expanded again.
    for (int row = 0; row < rows; ++row)
        SetExpandedRecursively(itemModel->index(row, 0, index), expanded);
}

}
