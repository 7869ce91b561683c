#ifndef QUILLON_COMBOBOX_LOCATIONCOMBOBOX_H
#define QUILLON_COMBOBOX_LOCATIONCOMBOBOX_H

#include "quillon_export.h"

#include "ComboBox/ComboBox.h"

#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

namespace kelui {

class FilterViewContainer;

/**
 * An editable combo box whose drop-down is a popup frame holding a tree of places and,
 * optionally, a keyword field. With the follow flag (the default) the box's own model is the
 * location model too, and a click in the popup tree makes the clicked row the current one;
 * without it the box's items are independent of the tree.
 */
class QUILLON_EXPORT LocationComboBox : public ComboBox {
    Q_OBJECT

public:
    explicit LocationComboBox(QWidget* parent = nullptr, bool follow = true);
    ~LocationComboBox() override;

    /** Replaces the popup frame, deleting the earlier one; null changes nothing. */
    void SetViewContainer(FilterViewContainer* container);
    /** The model of the popup tree (and, with the follow flag, of the box); empties the keyword field. */
    void SetLocationModel(QAbstractItemModel* model);
    QAbstractItemModel* LocationModel() const;
    /** Replaces the popup's view, deleting the previous one. */
    void SetLocationView(QAbstractItemView* view);
    QAbstractItemView* LocationView() const;
    /** The popup's size; -1 (the default) computes that side. */
    void SetViewSize(int width, int height);

    void showPopup() override;
    void hidePopup() override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    /** Opens the popup under the box (above it when there is more room there); nothing without rows. */
    void ShowCompletionList();
    /** Depth first, a parent before its children: the first item of column 0 whose text contains text. */
    QModelIndex ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text);
    /** True while the cursor is over the box or its popup. */
    bool IsAtValidRect();

    FilterViewContainer* ViewContainer() const;

private Q_SLOTS:
    /** Makes the tree's current item the first one matching the box's text; for owners to connect. */
    void OnLocationViewItem();
    void OnSetCurrentIndex(const QModelIndex& index);

private:
    bool m_bFollow;
    QPointer<FilterViewContainer> m_pContainer;
    int m_nViewWidth;
    int m_nViewHeight;
};

}

#endif
