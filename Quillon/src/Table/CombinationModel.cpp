/*
 * Lays copies of several source models' rows end to end under one root index and keeps them
 * matching their sources. A copy stores no link to its source: both mapping directions compute the
 * partner cell from row numbers, the order of the source list and the sources' current row counts.
 * That needs the same rows on both sides, so while one side has changed ahead of the other, row
 * ranges in the private class correct the numbers. Source signals drive copying and removal; edits
 * go the other way, through SetSourceData, and return to the copy as a data change.
 */
#include "Table/CombinationModel.h"

#include "PublicControlFunc.h"
#include "Table/StandardItem.h"

#include <algorithm>

#include <QPointer>

namespace kelui {

// The rows of a source or of the model itself that are between being reported and being copied
// or removed; the mappings skip over them meanwhile.
class CombinationModelPrivate : public QObject {
public:
    // Rows that one side has and the other lacks. A range has no effect until InForce holds, which
    // takes a matching model, both rows set and bActive true, so it can be filled in early and
    // switched on later.
    struct struRowRange {
        // The model whose rows these are: top-level rows of different models share the invalid parent.
        const QAbstractItemModel* pModel = nullptr;
        // Persistent, so that the range keeps naming the same parent if rows above that parent
        // shift while signals are being handled.
        QPersistentModelIndex miParent;
        int iFirst = -1;
        int iLast = -1;
        bool bActive = false;

        void Clear() { *this = struRowRange(); }
        bool InForce(const QAbstractItemModel* model) const { return bActive && pModel == model && iFirst >= 0 && iLast >= 0; }
        int Length() const { return iLast - iFirst + 1; }
        // Climbs from the index to its ancestor directly under the range's parent and tests that
        // ancestor's row, so descendants of the affected rows count as well. With rows 2 to 4 in
        // force, a grandchild of row 3 is covered and a child of row 5 is not.
        bool Covers(const QModelIndex& index) const
        {
            if (!InForce(index.model()))
                return false;
            for (QModelIndex level = index; level.isValid(); level = level.parent()) {
                if (level.parent() == miParent)
                    return level.row() >= iFirst && level.row() <= iLast;
            }
            return false;
        }
        // Whether row under parent lies at or after the range's first row.
        bool Shifts(const QAbstractItemModel* model, const QModelIndex& parent, int row) const { return InForce(model) && parent == miParent && row >= iFirst; }
    };

    explicit CombinationModelPrivate(CombinationModel* model)
        : q(model)
    {
    }

    // Null unless the slot runs for a signal of a source that is still listed, so the slots ignore
    // direct calls and models that have been taken out.
    QStandardItemModel* SenderModel() const
    {
        auto* model = qobject_cast<QStandardItemModel*>(q->sender());
        return q->IsExitSourceModel(model) ? model : nullptr;
    }

    // Where a source's rows under parent are copied: the target parent and the row offset.
    bool CopyTarget(const QStandardItemModel* source, const QModelIndex& parent, QModelIndex& target, int& offset) const
    {
        // A nested parent has a copy of its own, so its child rows keep their numbers. Top-level
        // rows start behind the sources listed earlier: after a source of 3 rows, row 1 goes to
        // row 4.
        if (parent.isValid()) {
            target = q->MapFromSource(parent);
            offset = 0;
            return target.isValid();
        }
        target = q->m_miRootIndex;
        offset = q->GetModelBeginRow(source);
        return true;
    }

    CombinationModel* q;
    struRowRange m_struInsertRange;
    // Filled in before the copies are removed but switched on by OnRowsRemovedThis, when the
    // copies are gone and the source still has its rows.
    struRowRange m_struRemoveRange;
    struRowRange m_struModelRemoveRange;
};

CombinationModel::CombinationModel(QObject* parent)
    : StandardItemModel(parent)
    , d(new CombinationModelPrivate(this))
{
    // Connected first, so that the ranges are up to date before any other receiver maps an index.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CombinationModel::OnRowsInsertedThis);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CombinationModel::OnRowsRemovedThis);
}

CombinationModel::~CombinationModel()
{
    // The sources are not owned and may live on. They are cut off here, while the members that the
    // slots read still exist; the QObject destructor would do it after those are gone.
    for (QStandardItemModel* model : qAsConst(m_vsModels))
        disconnect(model, nullptr, this, nullptr);
}

// Left empty because the mappings derive a source row from the copy's position: reordering the
// copies would pair them with the wrong source cells.
void CombinationModel::sort(int, Qt::SortOrder) { }

bool CombinationModel::AddModel(QStandardItemModel* model) { return InsertModel(static_cast<unsigned int>(m_vsModels.size()), model); }

bool CombinationModel::InsertModel(unsigned int position, QStandardItemModel* model)
{
    if (!model || model == this || IsExitSourceModel(model) || position > static_cast<unsigned int>(m_vsModels.size()))
        return false;
    // Begin rows are counted from row 0 of the root index, so rows already standing there would
    // push the copies away from the computed positions.
    if (m_vsModels.isEmpty() && rowCount(m_miRootIndex) > 0)
        return false;

    const QPointer<CombinationModel> self(this);
    const QPointer<QStandardItemModel> inserted(model);
    // Where the caller asked for it: at the end, or in front of the source that stands there now.
    const bool atEnd = position == static_cast<unsigned int>(m_vsModels.size());
    const QPointer<QStandardItemModel> following = atEnd ? nullptr : m_vsModels.at(int(position));
    Q_EMIT SignalModelAboutToBeInserted(model);
    // Its receivers may delete this model or the one to insert, insert that one themselves, or
    // insert or delete other sources, which moves that place in the list.
    if (!self || !inserted || IsExitSourceModel(model))
        return false;
    // With sources A and B and position 1, following is B. If a receiver puts C in front, B now
    // stands at 2 and the model goes there; if B has left the list, the old position is kept,
    // capped at the list's size.
    const int followingAt = following ? m_vsModels.indexOf(following) : -1;
    if (atEnd)
        position = static_cast<unsigned int>(m_vsModels.size());
    else if (followingAt >= 0)
        position = static_cast<unsigned int>(followingAt);
    else
        position = qMin(position, static_cast<unsigned int>(m_vsModels.size()));
    // Listed before copying, because GetModelBeginRow finds the model's first row by its place in
    // the list.
    m_vsModels.insert(int(position), model);
    CopyModelData(model, QModelIndex(), this, m_miRootIndex, static_cast<unsigned int>(GetModelBeginRow(model)));

    connect(model, &QAbstractItemModel::rowsInserted, this, &CombinationModel::OnSourceRowsInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CombinationModel::OnSourceRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::dataChanged, this, &CombinationModel::OnSourceDataChanged);
    if (auto* standard = qobject_cast<StandardItemModel*>(model))
        connect(standard, &StandardItemModel::SignalRemoveKeyRole, this, &CombinationModel::OnSourceRemoveKeyRole);
    // A reset or a sort moves the source's rows as a whole: its copy is made anew.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &CombinationModel::OnSourceAboutToBeRearranged);
    connect(model, &QAbstractItemModel::modelReset, this, &CombinationModel::OnSourceRearranged);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &CombinationModel::OnSourceAboutToBeRearranged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CombinationModel::OnSourceRearranged);
    connect(model, &QObject::destroyed, this, &CombinationModel::OnDestroyed);

    Q_EMIT SignalModelInserted(model);
    return true;
}

void CombinationModel::SetRootIndex(const QModelIndex& index)
{
    // The copies stay where they are: moving the root under them would lose every mapping.
    if (!m_vsModels.isEmpty() || (index.isValid() && index.model() != this))
        return;
    m_miRootIndex = index;
}

QModelIndex CombinationModel::RootIndex() const { return m_miRootIndex; }

bool CombinationModel::SetSourceData(const QModelIndex& index, const QVariant& value, int role)
{
    // The copy is not written here when a source stands behind it: the source's dataChanged signal
    // brings the new value back through OnSourceDataChanged. A nested combining model repeats the
    // step with its own index until a plain source is reached.
    QStandardItemModel* source = GetSourceModel(index);
    if (!source)
        return StandardItemModel::setData(index, value, role);
    if (auto* combination = qobject_cast<CombinationModel*>(source))
        return combination->SetSourceData(MapToSource(index), value, role);
    return source->setData(MapToSource(index), value, role);
}

QModelIndex CombinationModel::MapFromSource(const QModelIndex& sourceIndex) const
{
    const QAbstractItemModel* source = sourceIndex.model();
    if (!sourceIndex.isValid() || !IsExitSourceModel(source) || d->m_struInsertRange.Covers(sourceIndex))
        return QModelIndex();

    // The path from the top level down to the index, as row numbers with the source parent of
    // each, so that a range can be applied at whichever level it lies.
    QVector<int> rows;
    QVector<QModelIndex> parents;
    for (QModelIndex level = sourceIndex; level.isValid(); level = level.parent()) {
        rows.prepend(level.row());
        parents.prepend(level.parent());
    }
    // With rows 2 and 3 removed from the copies but still in the source, source row 5 is copy row
    // 3 and source row 2 has no copy. Rows just inserted in the source were refused above, so what
    // Shifts finds for an insertion lies behind them and moves back by its length.
    for (int i = 0; i < rows.size(); ++i) {
        if (d->m_struRemoveRange.Shifts(source, parents.at(i), rows.at(i))) {
            if (rows.at(i) <= d->m_struRemoveRange.iLast)
                return QModelIndex();
            rows[i] -= d->m_struRemoveRange.Length();
        } else if (d->m_struInsertRange.Shifts(source, parents.at(i), rows.at(i))) {
            rows[i] -= d->m_struInsertRange.Length();
        }
    }

    QModelIndex copy = index(rows.first() + GetModelBeginRow(source), 0, m_miRootIndex);
    for (int i = 1; i < rows.size() && copy.isValid(); ++i)
        copy = index(rows.at(i), 0, copy);
    return copy.isValid() ? copy.sibling(copy.row(), sourceIndex.column()) : QModelIndex();
}

QModelIndex CombinationModel::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || d->m_struModelRemoveRange.Covers(index))
        return QModelIndex();

    QVector<int> rows;
    // The root test comes before the validity test: with the top level as root, a top-level index
    // has an invalid parent that equals the root and must end the walk successfully.
    for (QModelIndex level = index;; level = level.parent()) {
        rows.prepend(level.row());
        if (level.parent() == m_miRootIndex)
            break;
        if (!level.parent().isValid())
            return QModelIndex();
    }
    QStandardItemModel* source = GetSourceModel(index);
    if (!source)
        return QModelIndex();
    rows[0] -= GetModelBeginRow(source);

    QModelIndex sourceIndex;
    // The reverse of MapFromSource. With source rows 2 and 3 already removed from the copies, copy
    // row 2 stands for source row 4, so the range's length is added from its first row on.
    for (int row : qAsConst(rows)) {
        const QModelIndex parent = sourceIndex;
        if (d->m_struRemoveRange.Shifts(source, parent, row))
            row += d->m_struRemoveRange.Length();
        else if (d->m_struInsertRange.Shifts(source, parent, row))
            row += d->m_struInsertRange.Length();
        sourceIndex = source->index(row, 0, parent);
        if (!sourceIndex.isValid())
            return QModelIndex();
    }
    return sourceIndex.sibling(sourceIndex.row(), index.column());
}

QStandardItemModel* CombinationModel::GetSourceModel(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    QModelIndex level = index;
    while (level.parent() != m_miRootIndex) {
        if (!level.parent().isValid())
            return nullptr;
        level = level.parent();
    }
    // Subtracts the row counts in list order until the row turns negative. For sources of 3 and 4
    // rows, row 5 gives 2 and then -2, which names the second source.
    int row = level.row();
    for (QStandardItemModel* model : m_vsModels) {
        row -= model->rowCount();
        if (row < 0)
            return model;
    }
    return nullptr;
}

QStandardItemModel* CombinationModel::GetModel(const QModelIndex& index) const { return GetSourceModel(index); }

QStandardItemModel* CombinationModel::GetModel(int position) const { return m_vsModels.value(position); }

void CombinationModel::GetAllModels(QVector<QStandardItemModel*>& models) const
{
    models.clear();
    models += m_vsModels;
}

bool CombinationModel::RemoveModel(QStandardItemModel* model)
{
    if (!IsExitSourceModel(model))
        return false;
    OnDestroyed(model);
    return true;
}

void CombinationModel::RemoveAllModels()
{
    // The number of passes is fixed beforehand, and each takes the source that is first by then,
    // since OnDestroyed has unlisted the one before.
    for (int count = m_vsModels.size(); count > 0; --count)
        RemoveModel(m_vsModels.first());
}

int CombinationModel::GetModelBeginRow(const QAbstractItemModel* model) const
{
    int row = 0;
    for (QStandardItemModel* source : m_vsModels) {
        if (source == model)
            break;
        row += source->rowCount();
    }
    return row;
}

bool CombinationModel::IsExitSourceModel(const QAbstractItemModel* model) const
{
    return model && std::find(m_vsModels.cbegin(), m_vsModels.cend(), model) != m_vsModels.cend();
}

void CombinationModel::OnSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    QStandardItemModel* source = d->SenderModel();
    if (!source || !source->index(first, 0, parent).isValid())
        return;
    // In force at once: the source already has these rows while the copies do not, so the mappings
    // must leave them out until a row is inserted here.
    d->m_struInsertRange = { source, parent, first, last, true };
    QModelIndex target;
    int offset = 0;
    if (!d->CopyTarget(source, parent, target, offset)) {
        d->m_struInsertRange.Clear();
        return;
    }
    QStandardItem* targetItem = target.isValid() ? itemFromIndex(target) : invisibleRootItem();
    const int columns = source->columnCount(parent);
    for (int row = first; row <= last; ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < columns; ++column) {
            // An absent cell gets an empty item, so that the cells after it keep their columns.
            const QStandardItem* cell = source->itemFromIndex(source->index(row, column, parent));
            items << (cell ? cell->clone() : new StandardItem);
        }
        // insertRow takes over the items it inserts; a row that would land beyond the end is
        // skipped, so its clones have to be deleted here.
        if (offset + row > targetItem->rowCount()) {
            qDeleteAll(items);
            continue;
        }
        targetItem->insertRow(offset + row, items);
        // A row may arrive with children of its own, which no later signal reports.
        const QModelIndex sourceRow = source->index(row, 0, parent);
        if (!items.isEmpty() && source->hasChildren(sourceRow))
            CopyModelData(source, sourceRow, this, items.first()->index());
    }
    d->m_struInsertRange.Clear();
}

void CombinationModel::OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    QStandardItemModel* source = d->SenderModel();
    if (!source || first < 0 || last < first)
        return;
    // Not active yet: until the copies go, both sides have the same rows and need no correction.
    // removeRows emits rowsRemoved before it returns, and that switches the range on for the
    // receivers that follow.
    d->m_struRemoveRange = { source, parent, first, last, false };
    QModelIndex target;
    int offset = 0;
    if (d->CopyTarget(source, parent, target, offset))
        removeRows(offset + first, last - first + 1, target);
    d->m_struRemoveRange.Clear();
}

void CombinationModel::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    QStandardItemModel* source = d->SenderModel();
    if (!source || !topLeft.isValid() || !bottomRight.isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QModelIndex sourceCell = source->index(row, column, topLeft.parent());
            const QModelIndex copy = MapFromSource(sourceCell);
            if (!copy.isValid())
                continue;
            const QMap<int, QVariant> roles = source->itemData(sourceCell);
            for (auto it = roles.cbegin(); it != roles.cend(); ++it)
                setData(copy, it.value(), it.key());
        }
    }
}

// OnSourceDataChanged writes just the roles that itemData reports, so a role taken away from the
// source cell has to be cleared by a slot of its own.
void CombinationModel::OnSourceRemoveKeyRole(const QModelIndex& index, int role)
{
    if (!d->SenderModel())
        return;
    const QModelIndex copy = MapFromSource(index);
    if (copy.isValid())
        setData(copy, QVariant(), role);
}

void CombinationModel::OnDestroyed(QObject* object)
{
    const auto listed = std::find_if(m_vsModels.cbegin(), m_vsModels.cend(), [object](const QStandardItemModel* model) { return model == object; });
    if (listed == m_vsModels.cend())
        return;
    // The object may be past its own destructor: only the other sources are asked.
    QStandardItemModel* model = *listed;
    // The model's own count is what remains after the others. With sources of 4, 3 and 3 rows,
    // removing the second finds 10 rows in all and 7 of the others, so rows 4 to 6 go.
    int others = 0;
    for (QStandardItemModel* source : qAsConst(m_vsModels)) {
        if (source != model)
            others += source->rowCount();
    }
    const int all = rowCount(m_miRootIndex);
    const int begin = GetModelBeginRow(model);

    disconnect(object, nullptr, this, nullptr);
    m_vsModels.removeOne(model);
    const int count = all - others;
    if (count > 0) {
        // In force before the removal, unlike the range for source rows: MapToSource refuses these
        // copies while they are being withdrawn, since their model may be half destroyed.
        d->m_struModelRemoveRange = { this, m_miRootIndex, begin, begin + count - 1, true };
        removeRows(begin, count, m_miRootIndex);
    }
    d->m_struModelRemoveRange.Clear();
}

void CombinationModel::OnRowsInsertedThis(const QModelIndex&, int, int) { d->m_struInsertRange.Clear(); }

void CombinationModel::OnRowsRemovedThis(const QModelIndex&, int, int)
{
    d->m_struRemoveRange.bActive = true;
    d->m_struModelRemoveRange.Clear();
}

// Must run before the source changes, as the rows to remove are found from its present row count.
// OnSourceRearranged then copies the new rows to the same begin row, which depends on the earlier
// sources alone.
void CombinationModel::OnSourceAboutToBeRearranged()
{
    QStandardItemModel* source = d->SenderModel();
    if (source && source->rowCount() > 0)
        removeRows(GetModelBeginRow(source), source->rowCount(), m_miRootIndex);
}

void CombinationModel::OnSourceRearranged()
{
    if (QStandardItemModel* source = d->SenderModel())
        CopyModelData(source, QModelIndex(), this, m_miRootIndex, static_cast<unsigned int>(GetModelBeginRow(source)));
}

}
