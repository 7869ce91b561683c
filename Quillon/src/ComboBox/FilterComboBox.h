#ifndef QUILLON_COMBOBOX_FILTERCOMBOBOX_H
#define QUILLON_COMBOBOX_FILTERCOMBOBOX_H

#include "quillon_export.h"

#include "ComboBox/ComboBox.h"

#include <QModelIndex>
#include <QRect>

#include <memory>

class QSortFilterProxyModel;

namespace kelui {

class ListView;

/**
 * An editable combo box whose typed text filters its items. Text that the user types (never text
 * set by the program) is taken as a wildcard pattern, ignoring case, and a completion list opens
 * under the box with the matching items; choosing one (click, Return, Enter, Tab) makes it the
 * current item and emits SignalActivated(). Escape closes the list without choosing.
 */
class QUILLON_EXPORT FilterComboBox : public ComboBox {
    Q_OBJECT

public:
    explicit FilterComboBox(QWidget* parent = nullptr);
    ~FilterComboBox() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    /** The source-model index of the item chosen in the completion list. */
    void SignalActivated(const QModelIndex& index);

private Q_SLOTS:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& index);
    void OnModelChanged();

private:
    void ShowGeometry(const QRect& rect);
    bool PassKeyOn(QKeyEvent* event, bool reopen);

    std::unique_ptr<ListView> m_completion;
    QSortFilterProxyModel* m_filterModel;
};

}

#endif
