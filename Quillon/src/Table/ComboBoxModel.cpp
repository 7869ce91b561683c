/*
 * Builds a one-column stack whose first source is a small built-in model holding the "All" row.
 */
#include "Table/ComboBoxModel.h"

#include "Table/ItemDataRole.h"

#include <QStandardItemModel>

namespace kelui {

ComboBoxModel::ComboBoxModel(QObject* parent)
    : Combination_Model(parent)
{
    // Must come before AddModel(): without a column the proxy would refuse even the "All" model.
    SetColumnCount(1);
    // Parented to this, since the stack does not own its sources.
    auto* allModel = new QStandardItemModel(this);
    auto* all = new QStandardItem(tr("All"));
    all->setToolTip(tr("All"));
    all->setData(0, ItemKeyRole);
    all->setEditable(false);
    allModel->appendRow(all);
    AddModel(allModel);
}

ComboBoxModel::~ComboBoxModel() = default;

bool ComboBoxModel::AddComboBoxModel(QAbstractItemModel* model)
{
    Q_ASSERT_X(model, "ComboBoxModel::AddComboBoxModel", "pModel");
    return AddModel(model);
}

}
