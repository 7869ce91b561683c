#ifndef QUILLON_COMBOBOX_MULTILEVELCOMBOBOX_H
#define QUILLON_COMBOBOX_MULTILEVELCOMBOBOX_H

#include "quillon_export.h"

#include "ComboBox/LocationComboBox.h"

namespace kelui {

/**
 * Chooses one item anywhere in a multi-level model: the popup is a tree under a keyword field,
 * 300 pixels high, and the box shows the chosen item's text as its only entry (empty when no
 * item is chosen).
 */
class QUILLON_EXPORT MultilevelComboBox : public LocationComboBox {
    Q_OBJECT

public:
    explicit MultilevelComboBox(QWidget* parent = nullptr);
    ~MultilevelComboBox() override;

    /** The tree's model, its first top-level item expanded; the box's own items are not touched. Null is refused. */
    void SetModel(QAbstractItemModel* model);
    QModelIndex GetCurrentIndex();
    /** Makes the index the tree's current item and shows its text; an invalid index empties the box. */
    void SetCurrentIndex(const QModelIndex& index);

Q_SIGNALS:
    /** An item was pressed in the popup, also when it was the chosen one already. */
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

protected Q_SLOTS:
    void OnPressed(const QModelIndex& index);
    /** For owners to connect to the model: follows a renamed current item. */
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnCurrentSelChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    void ShowItemText(const QModelIndex& index);
};

}

#endif
