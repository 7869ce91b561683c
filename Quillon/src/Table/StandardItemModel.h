#ifndef QUILLON_TABLE_STANDARDITEMMODEL_H
#define QUILLON_TABLE_STANDARDITEMMODEL_H

#include "quillon_export.h"

#include "Table/ModelKeyMapping.h"

#include <QStandardItemModel>

namespace kelui {

/**
 * A standard item model whose items are StandardItems, whose data requests pass through the key
 * mapping, and whose text-colour requests answer red for a cell whose display text contains one of
 * the words in horizontal section 0's FilterKeywordsRole, ignoring case.
 */
class QUILLON_EXPORT StandardItemModel : public QStandardItemModel, public ModelKeyMapping {
    Q_OBJECT

public:
    explicit StandardItemModel(QObject* parent = nullptr);
    ~StandardItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /** As the standard model's; writing an invalid value (removing the role) also emits SignalRemoveKeyRole. */
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public Q_SLOTS:
    /** Removes every top-level row at once; columns and header data stay. */
    void OnRemoveAllRows();

Q_SIGNALS:
    /** A role's value was removed from the cell, whether or not the model accepted the write. */
    void SignalRemoveKeyRole(const QModelIndex& index, int role);
};

}

#endif
