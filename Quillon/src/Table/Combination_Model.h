#ifndef QUILLON_TABLE_COMBINATION_MODEL_H
#define QUILLON_TABLE_COMBINATION_MODEL_H

#include "quillon_export.h"

#include "Table/ModelKeyMapping.h"

#include <QAbstractItemModel>
#include <QVector>

#include <memory>

namespace kelui {

class Combination_ModelPrivate;

/**
 * A proxy that stacks several source models into one: their top-level rows follow one another
 * in list order, each with its own subtree. Nothing is filtered or sorted; the sources are not owned.
 *
 * A root model gives the proxy its columns and header (a default empty one is made on first need;
 * SetRootModel only works before that). When the root model has rows, the proxy shows one row,
 * whose every column shows the root's item (0, 0), and the sources' rows hang under it.
 * Set the column count before adding sources: a proxy without columns accepts none.
 *
 * Data requests pass through the key mapping (column and role redirections), and a text-colour
 * request for a cell whose text contains one of the root header's FilterKeywordsRole words,
 * ignoring case, answers red. The proxy follows its sources' insertions, removals, data changes and
 * destruction; a source reset or layout change resets the proxy. A source row move is a move of the
 * proxy's rows (a removal or insertion where the rows leave or enter the part the proxy shows). A
 * source column move is a move of the proxy's columns under a parent whose rows all come from that
 * source parent, as long as the moved columns stay within the proxy's; otherwise the data moves
 * under the proxy's cells, or the proxy resets where a subtree it shows hangs under a moved cell.
 */
class QUILLON_EXPORT Combination_Model : public QAbstractItemModel, public ModelKeyMapping {
    Q_OBJECT

public:
    explicit Combination_Model(QObject* parent = nullptr);
    ~Combination_Model() override;

    /** Makes the root model's column count count, announcing the change. */
    void SetColumnCount(int count);
    /** Accepted only for a non-null model before any source was added and before the default root model was made. */
    void SetRootModel(QAbstractItemModel* pRootModel);
    /** The root model in force, made on first need. */
    QAbstractItemModel* GetRootModel() const;

    bool AddModel(QAbstractItemModel* model);
    /** False for a null or listed model, a position outside 0 to GetModelCount(), or a proxy without columns. */
    bool InsertModel(int position, QAbstractItemModel* model);
    /** Takes the model out of the stack; false when it is not listed. What the model does while its removal is announced is not followed. */
    bool RemoveModel(QAbstractItemModel* model);
    /** RemoveModel(), then deletes the model. */
    bool DeleteModel(QAbstractItemModel* model);
    void RemoveAllModels();
    void DeleteAllModels();
    /** Null outside 0 to GetModelCount() - 1. */
    QAbstractItemModel* GetModel(int position) const;
    int GetModelCount() const;
    void GetAllModels(QVector<QAbstractItemModel*>& models) const;
    /** The source model behind a proxy index; null for the root row and for indexes it does not know. */
    QAbstractItemModel* GetModelByProxyIndex(const QModelIndex& index) const;

    /** The source cell of a proxy index; the root row maps to the root model's item (0, 0). */
    QModelIndex MapToSource(const QModelIndex& proxyIndex) const;
    /** The proxy index of a source cell; the invalid source index maps to the root row when there is one. */
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /** Writes the root model's header and, when it accepts, the same section of every source. */
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    /** Rows come from the sources: refused. */
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Passed to the root model's top level, whatever the parent. */
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Rows come from the sources: refused. */
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Passed to the root model's top level, whatever the parent. */
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private Q_SLOTS:
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSourceAboutToBeReset();
    void OnSourceReset();
    void OnSourceModelDestroyed(QObject* object);
    void OnSourceLayoutAboutToBeChanged();
    void OnSourceLayoutChanged();
    void OnSourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void OnSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnSourceColumnsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void OnSourceColumnsInserted(const QModelIndex& parent, int first, int last);
    void OnSourceColumnsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSourceColumnsRemoved(const QModelIndex& parent, int first, int last);
    void OnClearMapping();
    void OnRootDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void OnRootRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void OnRootRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRootRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnRootRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnRootModelDestroyed(QObject* object);

private:
    friend class Combination_ModelPrivate;
    void ConnectRoot(QAbstractItemModel* rootModel) const;

    std::unique_ptr<Combination_ModelPrivate> d;
};

}

#endif
