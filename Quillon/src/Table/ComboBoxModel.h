#ifndef QUILLON_TABLE_COMBOBOXMODEL_H
#define QUILLON_TABLE_COMBOBOXMODEL_H

#include "quillon_export.h"

#include "Table/Combination_Model.h"

namespace kelui {

/**
 * A one-column stacking model for combo boxes whose first row is a fixed "All" item (ItemKeyRole 0,
 * not editable); added models follow it in the order they are added.
 */
class QUILLON_EXPORT ComboBoxModel : public Combination_Model {
    Q_OBJECT

public:
    explicit ComboBoxModel(QObject* parent = nullptr);
    ~ComboBoxModel() override;

    /** Stacks model (not null) behind the ones already added; false when refused. */
    bool AddComboBoxModel(QAbstractItemModel* model);
};

}

#endif
