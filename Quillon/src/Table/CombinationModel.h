#ifndef QUILLON_TABLE_COMBINATIONMODEL_H
#define QUILLON_TABLE_COMBINATIONMODEL_H

#include "quillon_export.h"

#include "Table/StandardItemModel.h"

#include <QPersistentModelIndex>
#include <QVector>

#include <memory>

namespace kelui {

class CombinationModelPrivate;

/**
 * A standard item model that holds, under a root index of its own, copies of the rows of several
 * source standard item models laid one after another, and keeps them in step with their sources'
 * insertions, removals, data changes, removed roles, resets, layout changes and destruction.
 * Edits of a copy reach its source through SetSourceData. A base for derived models: the sources
 * are not owned, and sort() leaves the sources' order.
 */
class QUILLON_EXPORT CombinationModel : public StandardItemModel {
    Q_OBJECT

public:
    bool AddModel(QStandardItemModel* model);
    /**
     * Copies the model's rows, with their subtrees, from its begin row on and follows it. False for
     * a null or listed model, a position beyond the list, or a first source while the root index
     * already has rows.
     */
    bool InsertModel(unsigned int position, QStandardItemModel* model);
    /** Sets the index under which the copies live (the top level by default); ignored once sources are present. */
    void SetRootIndex(const QModelIndex& index);
    QModelIndex RootIndex() const;
    /** Writes to the source cell behind index (through nested combining models), or into this model for a cell of no source. */
    bool SetSourceData(const QModelIndex& index, const QVariant& value, int role);

protected:
    explicit CombinationModel(QObject* parent = nullptr);
    ~CombinationModel() override;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    QModelIndex MapToSource(const QModelIndex& index) const;
    /** The source whose copy holds the index; null outside the root index or past the sources' rows. */
    QStandardItemModel* GetSourceModel(const QModelIndex& index) const;
    QStandardItemModel* GetModel(const QModelIndex& index) const;
    /** Null outside 0 to the model count - 1. */
    QStandardItemModel* GetModel(int position) const;
    void GetAllModels(QVector<QStandardItemModel*>& models) const;
    /** Removes the model's copies and stops following it; false when it is not listed. */
    bool RemoveModel(QStandardItemModel* model);
    void RemoveAllModels();

Q_SIGNALS:
    void SignalModelAboutToBeInserted(QStandardItemModel* model);
    void SignalModelInserted(QStandardItemModel* model);

private Q_SLOTS:
    void OnSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSourceRemoveKeyRole(const QModelIndex& index, int role);
    void OnDestroyed(QObject* object);
    void OnRowsInsertedThis(const QModelIndex& parent, int first, int last);
    void OnRowsRemovedThis(const QModelIndex& parent, int first, int last);
    void OnSourceAboutToBeRearranged();
    void OnSourceRearranged();

private:
    friend class CombinationModelPrivate;
    int GetModelBeginRow(const QAbstractItemModel* model) const;
    bool IsExitSourceModel(const QAbstractItemModel* model) const;

    QVector<QStandardItemModel*> m_vsModels;
    QPersistentModelIndex m_miRootIndex;
    std::unique_ptr<CombinationModelPrivate> d;
};

}

#endif
