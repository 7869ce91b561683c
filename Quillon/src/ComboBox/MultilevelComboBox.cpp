/*
 * Keeps the choice in the tree's selection model and mirrors its text as the box's one entry. A
 * change of the tree's current item, by the user or by SetCurrentIndex(), arrives in
 * OnCurrentSelChanged(), which updates the text and then emits the signals. A press on the item
 * that is already current changes no selection, so OnPressed() shows the text as well.
 */
#include "ComboBox/MultilevelComboBox.h"

#include "ComboBox/FilterViewContainer.h"
#include "Table/TreeView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

namespace kelui {

MultilevelComboBox::MultilevelComboBox(QWidget* parent)
    : LocationComboBox(parent, false)
{
    setEditable(false);
    auto* tree = new TreeView;
    tree->header()->hide();
    tree->SetColumnResizeToContents(0);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The box is the container's parent because the container looks for a combo box there when a
    // press outside closes it. This frame replaces the one the base constructor made.
    auto* container = new FilterViewContainer(tree, true, this, Qt::Popup);
    SetViewContainer(container);
    SetViewSize(-1, 300);
    // Must follow the container's construction, which switches this scroll bar off.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(container, &FilterViewContainer::SignalPressed, this, &MultilevelComboBox::OnPressed);
}

MultilevelComboBox::~MultilevelComboBox() = default;

void MultilevelComboBox::SetModel(QAbstractItemModel* model)
{
    Q_ASSERT_X(LocationView(), "MultilevelComboBox::SetModel", "LocationView() != NULL");
    auto* tree = qobject_cast<TreeView*>(LocationView());
    Q_ASSERT_X(tree, "MultilevelComboBox::SetModel", "pTreeView != NULL");
    Q_ASSERT_X(model, "MultilevelComboBox::SetModel", "pModel != NULL");
    if (!tree || !model)
        return;
    // A view makes a new selection model for a new model, so the old one is disconnected first and
    // the new one connected after SetLocationModel(). Setting the same model twice thus leaves one
    // connection, not two.
    if (QItemSelectionModel* old = tree->selectionModel())
        disconnect(old, &QItemSelectionModel::currentChanged, this, &MultilevelComboBox::OnCurrentSelChanged);
    SetLocationModel(model);
    tree->expand(model->index(0, 0));
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &MultilevelComboBox::OnCurrentSelChanged);
}

QModelIndex MultilevelComboBox::GetCurrentIndex()
{
    Q_ASSERT_X(LocationView(), "MultilevelComboBox::GetCurrentIndex", "LocationView() != NULL");
    return LocationView() ? LocationView()->currentIndex() : QModelIndex();
}

void MultilevelComboBox::SetCurrentIndex(const QModelIndex& index)
{
    // The tree keeps its current item here. Setting that same index again later brings no report
    // from the selection model, so the last branch below shows the text directly.
    if (!index.isValid()) {
        clear();
        return;
    }
    QAbstractItemView* view = LocationView();
    if (!view)
        return;
    if (view->currentIndex() != index)
        view->setCurrentIndex(index); // the selection model's report shows the text
    else
        ShowItemText(index);
}

void MultilevelComboBox::OnPressed(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    hidePopup();
    ShowItemText(index);
    // Emitted last, since a receiver may delete the box.
    Q_EMIT SignalPressed(index);
}

void MultilevelComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    Q_UNUSED(bottomRight)
    QAbstractItemView* view = LocationView();
    if (!view || topLeft != view->currentIndex())
        return;
    const QString text = topLeft.data(Qt::DisplayRole).toString();
    if (text != currentText())
        setItemText(0, text);
}

void MultilevelComboBox::OnCurrentSelChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid())
        ShowItemText(current);
    else
        clear();
    // A receiver of the first may delete the box.
    const QPointer<MultilevelComboBox> alive(this);
    Q_EMIT SignalCurrentChanged(current, previous);
    if (alive)
        Q_EMIT SignalCurrentIndexChanged(current);
}

void MultilevelComboBox::ShowItemText(const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (currentText() == text)
        return;
    // The first item added to an empty box becomes its current one, so no index has to be set.
    clear();
    addItem(text);
}

}
