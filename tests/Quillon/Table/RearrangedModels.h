#ifndef TESTS_QUILLON_TABLE_REARRANGEDMODELS_H
#define TESTS_QUILLON_TABLE_REARRANGEDMODELS_H

#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>

#include <functional>

// Models that change their rows without a row signal, for the views that must follow them.

// Refills its rows inside one reset, as a list or tree reloaded from a store is.
class RefilledModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    void Refill(const std::function<void()>& fill)
    {
        beginResetModel();
        {
            const QSignalBlocker blocker(this);
            removeRows(0, rowCount());
            fill();
        }
        endResetModel();
    }
};

// Hides the rows whose first cell is named in hidden; invalidate() announces the change as a layout change.
class HidingProxy : public QSortFilterProxyModel {
public:
    QStringList hidden;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        return !hidden.contains(sourceModel()->index(sourceRow, 0, sourceParent).data().toString());
    }
};

#endif
