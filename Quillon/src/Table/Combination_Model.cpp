/*
 * Shows the rows of several source models one after another as one proxy that keeps no cell data
 * itself. A separate root model supplies the columns, the headers and, while it has rows, a single
 * root row above the sources' rows. Lookups go through mapping records, made on demand for the
 * source parents that are reached, and proxy indexes carry the address of their record. Source
 * signals change a record's rows between the matching begin and end calls, so receivers see counts
 * that fit what was announced. A record may be deleted only when its rows are no longer shown, or
 * within a reset.
 */
#include "Table/Combination_Model.h"

#include "Table/FilterKeywords.h"
#include "Table/ItemDataRole.h"

#include <QPersistentModelIndex>
#include <QStandardItemModel>

#include <algorithm>
#include <utility>

namespace kelui {

// The state of a Combination_Model. Every proxy index carries as internal pointer the record of
// its parent, the one that maps that parent's children; the root row carries none.
class Combination_ModelPrivate : public QObject {
public:
    // Translates the children of one source parent in both directions. The source vectors are read
    // by proxy position and the proxy vectors by source position, where -1 marks a source row that
    // the proxy does not show at the moment. With rows 1 and 2 of five left out, vsSourceRows is
    // 0, 3, 4 and vsProxyRows is 0, -1, -1, 1, 2.
    struct MappingParam {
        virtual ~MappingParam() = default;

        QAbstractItemModel* pModel = nullptr;
        // Persistent, so that the key follows the source's own insertions and removals above it.
        QPersistentModelIndex miSourceParent;
        // Kept apart from miSourceParent, because a persistent index turns invalid when its row is
        // removed and the record would then pass for a top-level one.
        bool bTopLevel = false;
        QVector<int> vsSourceRows;
        QVector<int> vsSourceColumns;
        // Rows of the sources listed before this one. It stays 0 for nested records, so the same
        // arithmetic serves both kinds.
        int iRowOffset = 0;
        QVector<int> vsProxyRows;
        QVector<int> vsProxyColumns;
    };

    explicit Combination_ModelPrivate(Combination_Model* model)
        : q(model)
    {
    }
    ~Combination_ModelPrivate() override { qDeleteAll(vsMappings); }

    static void Identity(QVector<int>& forward, int count)
    {
        forward.resize(count);
        for (int i = 0; i < count; ++i)
            forward[i] = i;
    }

    // Turns 0, 3, 4 into 0, -1, -1, 1, 2. The inverse grows when needed but does not shrink, so a
    // caller whose source has lost rows must resize it first.
    static void Invert(const QVector<int>& forward, QVector<int>& inverse)
    {
        inverse.fill(-1);
        for (int i = 0; i < forward.size(); ++i) {
            if (forward.at(i) >= inverse.size())
                inverse.resize(forward.at(i) + 1);
            inverse[forward.at(i)] = i;
        }
    }

    // Maps the parent's children one to one from the source's current counts. It is meant for
    // moments when the source has finished a change, as it asks the model itself.
    static void ResetToSource(MappingParam* mapping)
    {
        const QModelIndex parent = mapping->bTopLevel ? QModelIndex() : QModelIndex(mapping->miSourceParent);
        Identity(mapping->vsSourceRows, mapping->pModel->rowCount(parent));
        Identity(mapping->vsSourceColumns, mapping->pModel->columnCount(parent));
        mapping->vsProxyRows.resize(mapping->vsSourceRows.size());
        mapping->vsProxyColumns.resize(mapping->vsSourceColumns.size());
        Invert(mapping->vsSourceRows, mapping->vsProxyRows);
        Invert(mapping->vsSourceColumns, mapping->vsProxyColumns);
    }

    bool IsListed(const QAbstractItemModel* model) const
    {
        return model && std::find(vsSourceModels.cbegin(), vsSourceModels.cend(), model) != vsSourceModels.cend();
    }

    // Null for a model that is being destroyed as well as for an unlisted one, so the slots drop
    // late signals of both.
    QAbstractItemModel* SenderModel() const
    {
        auto* model = qobject_cast<QAbstractItemModel*>(q->sender());
        return IsListed(model) && model != pRemovingModel ? model : nullptr;
    }

    MappingParam* TopMapping(const QAbstractItemModel* model) const
    {
        for (MappingParam* mapping : vsMappings) {
            if (mapping->bTopLevel && mapping->pModel == model)
                return mapping;
        }
        return nullptr;
    }

    MappingParam* FindMapping(const QModelIndex& sourceParent, const QAbstractItemModel* model) const
    {
        if (!sourceParent.isValid())
            return TopMapping(model);
        for (MappingParam* mapping : vsMappings) {
            if (!mapping->bTopLevel && mapping->pModel == model && mapping->miSourceParent == sourceParent)
                return mapping;
        }
        return nullptr;
    }

    // Null when the model is not listed or is being destroyed; callers have to expect that. A new
    // top-level record changes where later sources begin, hence the new offsets.
    MappingParam* CreateMapping(const QModelIndex& sourceParent, const QAbstractItemModel* constModel)
    {
        auto* model = const_cast<QAbstractItemModel*>(constModel);
        if (!IsListed(model) || model == pRemovingModel)
            return nullptr;
        auto* mapping = new MappingParam;
        mapping->pModel = model;
        mapping->bTopLevel = !sourceParent.isValid();
        mapping->miSourceParent = sourceParent;
        ResetToSource(mapping);
        vsMappings.append(mapping);
        if (mapping->bTopLevel)
            UpdateRowOffsets();
        return mapping;
    }

    MappingParam* FindOrCreateMapping(const QModelIndex& sourceParent, const QAbstractItemModel* model)
    {
        MappingParam* mapping = FindMapping(sourceParent, model);
        return mapping ? mapping : CreateMapping(sourceParent, model);
    }

    // Proxy indexes hold the record's address, so its rows must have been withdrawn from the
    // proxy, or not have been shown, before this is called.
    void DropMapping(MappingParam* mapping)
    {
        vsMappings.removeOne(mapping);
        delete mapping;
    }

    void DropMappingsOf(const QAbstractItemModel* model)
    {
        // Runs backwards so that taking a record out does not move the ones still to be looked at.
        // It compares addresses and does not call the model, which may be in its destructor.
        for (int i = vsMappings.size() - 1; i >= 0; --i) {
            if (vsMappings.at(i)->pModel == model)
                delete vsMappings.takeAt(i);
        }
    }

    // Records whose parent lies at or below (parent, first .. last) of the model, rows or columns.
    QVector<MappingParam*> MappingsUnder(const QAbstractItemModel* model, const QModelIndex& parent, Qt::Orientation orientation, int first, int last) const
    {
        // Climbs from each record's parent towards the top until it meets the given parent. For
        // rows 2 to 4 of the top level, a record three levels below row 3 is found.
        QVector<MappingParam*> found;
        for (MappingParam* mapping : vsMappings) {
            if (mapping->bTopLevel || mapping->pModel != model)
                continue;
            for (QModelIndex ancestor = mapping->miSourceParent; ancestor.isValid(); ancestor = ancestor.parent()) {
                const int position = orientation == Qt::Vertical ? ancestor.row() : ancestor.column();
                if (ancestor.parent() == parent && position >= first && position <= last) {
                    found.append(mapping);
                    break;
                }
            }
        }
        return found;
    }

    void UpdateRowOffsets()
    {
        // Follows the order of the source list, not that of the records. Sources of 3, 0 and 4
        // rows get the offsets 0, 3 and 3.
        int offset = 0;
        for (QAbstractItemModel* model : qAsConst(vsSourceModels)) {
            if (MappingParam* top = TopMapping(model)) {
                top->iRowOffset = offset;
                offset += top->vsSourceRows.size();
            }
        }
    }

    // Counts what the records hold instead of asking the sources. While a source has already
    // changed and the proxy has not yet announced it, the total therefore stays at the number of
    // rows that receivers know.
    int RowsBefore(int position) const
    {
        int rows = 0;
        for (int i = 0; i < position && i < vsSourceModels.size(); ++i) {
            if (const MappingParam* top = TopMapping(vsSourceModels.at(i)))
                rows += top->vsSourceRows.size();
        }
        return rows;
    }

    int TopRowCount() const { return RowsBefore(vsSourceModels.size()); }

    MappingParam* TopMappingOfRow(int row) const
    {
        for (QAbstractItemModel* model : vsSourceModels) {
            MappingParam* top = TopMapping(model);
            // A source without rows spans nothing and is passed over: with the offsets 0, 3 and 3
            // from sources of 3, 0 and 4 rows, row 3 belongs to the third.
            if (top && row >= top->iRowOffset && row < top->iRowOffset + top->vsSourceRows.size())
                return top;
        }
        return nullptr;
    }

    // Forgets every record and makes the top-level ones anew from the sources as they are now.
    void RebuildAll()
    {
        // Indexes made earlier point to the records deleted here, so this belongs between the
        // begin and the end of a model reset.
        qDeleteAll(vsMappings);
        vsMappings.clear();
        for (QAbstractItemModel* model : qAsConst(vsSourceModels))
            CreateMapping(QModelIndex(), model);
        bRootRowShown = q->GetRootModel()->rowCount() > 0;
    }

    // Detaches every source without announcing it.
    void ClearMapping()
    {
        // The sources are not deleted, just cut off and forgotten. Callers announce the loss of
        // the rows themselves, by a reset or by removing the root row.
        for (QAbstractItemModel* model : qAsConst(vsSourceModels))
            QObject::disconnect(model, nullptr, q, nullptr);
        qDeleteAll(vsMappings);
        vsMappings.clear();
        vsSourceModels.clear();
    }

    void BeginReset()
    {
        // Resets may overlap, for example when one source starts to reset while another is still
        // at it: the first opens the proxy's reset and the others raise the depth.
        if (iResetDepth++ == 0)
            q->beginResetModel();
    }

    void EndReset()
    {
        // An end without a begin is ignored. The records are rebuilt by the last end alone, when
        // the sources that were resetting have finished.
        if (iResetDepth == 0 || --iResetDepth > 0)
            return;
        RebuildAll();
        q->endResetModel();
    }

    // Null for the root row, for an invalid index and for an index of another model, so a null
    // result does not by itself mean the root row.
    MappingParam* MappingOf(const QModelIndex& index) const
    {
        return index.isValid() && index.model() == q ? static_cast<MappingParam*>(index.internalPointer()) : nullptr;
    }

    bool IsRootTop(const QModelIndex& parent) const { return bRootRowShown && !parent.isValid(); }

    // The root row is recognised by its null internal pointer; the rows of the sources carry a
    // record there.
    bool IsRootRow(const QModelIndex& index) const { return bRootRowShown && index.isValid() && index.model() == q && !index.internalPointer(); }

    QModelIndex RootRowIndex() const { return bRootRowShown ? q->createIndex(0, 0, nullptr) : QModelIndex(); }

    // With viaMapping set, the root row yields nothing. index() and rowCount() ask this way,
    // because the children of the root row are the sources' top-level rows and not children of the
    // root model's item.
    QModelIndex ProxyToSource(const QModelIndex& index, bool viaMapping) const
    {
        if (!index.isValid())
            return QModelIndex();
        if (index.model() != q) {
            qWarning("CCombinationModel: index from wrong model passed to ProxyToSource");
            return QModelIndex();
        }
        if (IsRootRow(index))
            return viaMapping ? QModelIndex() : q->GetRootModel()->index(0, index.column());
        const MappingParam* mapping = MappingOf(index);
        if (!mapping || mapping->pModel == pRemovingModel)
            return QModelIndex();
        // From the position in the proxy to that in the record: at offset 3, proxy row 5 is the
        // record's row 2. A column beyond the source's own has no source cell, as the proxy's
        // column count comes from the root model.
        const int row = index.row() - mapping->iRowOffset;
        if (row < 0 || row >= mapping->vsSourceRows.size() || index.column() >= mapping->vsSourceColumns.size())
            return QModelIndex();
        const QModelIndex parent = mapping->bTopLevel ? QModelIndex() : QModelIndex(mapping->miSourceParent);
        return mapping->pModel->index(mapping->vsSourceRows.at(row), mapping->vsSourceColumns.at(index.column()), parent);
    }

    // The proxy parent under which a record's rows are shown; invalid when they are not shown.
    QModelIndex ProxyParentOf(const MappingParam* mapping) const { return mapping->bTopLevel ? RootRowIndex() : q->MapFromSource(mapping->miSourceParent); }

    bool IsShown(const MappingParam* mapping) const { return mapping->bTopLevel || ProxyParentOf(mapping).isValid(); }

    // Whether the proxy shows the children of a source parent, so that changes among them must be announced.
    bool IsParentShown(const QModelIndex& sourceParent) const { return !sourceParent.isValid() || q->MapFromSource(sourceParent).isValid(); }

    bool IsFollowed(const QAbstractItemModel* model) const { return IsListed(model) && model != pRemovingModel; }

    static bool IsIdentity(const QVector<int>& forward, int count)
    {
        if (forward.size() != count)
            return false;
        for (int i = 0; i < count; ++i) {
            if (forward.at(i) != i)
                return false;
        }
        return true;
    }

    // Whether a record maps its parent's children one to one, as it does unless the source changed
    // behind its signals: only then does a source move have the same numbers in the proxy.
    static bool IsInStep(const MappingParam* mapping)
    {
        const QModelIndex parent = mapping->bTopLevel ? QModelIndex() : QModelIndex(mapping->miSourceParent);
        return IsIdentity(mapping->vsSourceRows, mapping->pModel->rowCount(parent))
            && IsIdentity(mapping->vsSourceColumns, mapping->pModel->columnCount(parent));
    }

    // What the proxy announced for a source move, to be finished when the source has made it.
    enum class MoveAnswer { Move, Remove, Insert, Data, Reset };
    struct PendingMove {
        const QAbstractItemModel* pModel;
        Qt::Orientation eOrientation;
        MoveAnswer eAnswer;
    };

    // A reset has to begin before the source changes, so it starts here; SourceRowsMoved or
    // SourceColumnsMoved closes it when it takes the entry back.
    void Announce(const QAbstractItemModel* model, Qt::Orientation orientation, MoveAnswer answer)
    {
        if (answer == MoveAnswer::Reset)
            BeginReset();
        vsPendingMoves.append({ model, orientation, answer });
    }

    bool TakePendingMove(const QAbstractItemModel* model, Qt::Orientation orientation, MoveAnswer& answer)
    {
        // Searched from the latest entry, so that a move announced inside another one is finished
        // first. False means that nothing was announced and the finished move needs no answer.
        for (int i = vsPendingMoves.size() - 1; i >= 0; --i) {
            if (vsPendingMoves.at(i).pModel == model && vsPendingMoves.at(i).eOrientation == orientation) {
                answer = vsPendingMoves.takeAt(i).eAnswer;
                return true;
            }
        }
        return false;
    }

    // A move between two shown parents is one move in the proxy, under the proxy parents and with
    // the row offsets of the two records; rows that leave the shown part of the source are
    // removed, rows that enter it inserted. Only a reset in progress or a record out of step
    // with its source resets.
    void SourceRowsAboutToBeMoved(QAbstractItemModel* model, const QModelIndex& from, int first, int last, const QModelIndex& to, int destination)
    {
        // A move inside a running reset joins it: Announce raises the depth, and the end of the
        // move lowers it again.
        if (iResetDepth > 0 || first < 0 || last < first || destination < 0) {
            Announce(model, Qt::Vertical, MoveAnswer::Reset);
            return;
        }
        const bool fromShown = IsParentShown(from);
        const bool toShown = IsParentShown(to);
        // A shown parent needs a record now, while the source still has its old counts. For a
        // hidden parent none is made; one that exists is looked up so that it can be dropped.
        MappingParam* source = fromShown ? FindOrCreateMapping(from, model) : FindMapping(from, model);
        MappingParam* target = toShown ? FindOrCreateMapping(to, model) : FindMapping(to, model);
        const bool sourceInStep = !fromShown || (source && IsInStep(source) && last < source->vsSourceRows.size());
        const bool targetInStep = !toShown || (target && IsInStep(target) && destination <= target->vsSourceRows.size());
        if (!sourceInStep || !targetInStep) {
            Announce(model, Qt::Vertical, MoveAnswer::Reset);
            return;
        }
        if (fromShown && toShown) {
            // At offset 3, moving rows 0 and 1 to destination 4 is announced as rows 3 and 4 to
            // destination 7. beginMoveRows refuses moves that Qt does not allow, such as one to a
            // place inside the moved rows, and those become a reset.
            const bool moving = q->beginMoveRows(
                ProxyParentOf(source), first + source->iRowOffset, last + source->iRowOffset, ProxyParentOf(target), destination + target->iRowOffset);
            Announce(model, Qt::Vertical, moving ? MoveAnswer::Move : MoveAnswer::Reset);
            return;
        }

        // The records below the moved rows are made afresh when the rows are shown again, and so
        // are the records of parents that are not shown.
        const QVector<MappingParam*> below = MappingsUnder(model, from, Qt::Vertical, first, last);
        if (fromShown) {
            q->beginRemoveRows(ProxyParentOf(source), first + source->iRowOffset, last + source->iRowOffset);
            // The rows leave the proxy while the source still has them. Of five rows with 1 and 2
            // going, the record keeps 0, 3, 4, and the inverse holds -1 in their place until
            // SourceRowsMoved renumbers it.
            source->vsSourceRows.remove(first, last - first + 1);
            Invert(source->vsSourceRows, source->vsProxyRows);
            if (source->bTopLevel)
                UpdateRowOffsets();
            q->endRemoveRows();
            Announce(model, Qt::Vertical, MoveAnswer::Remove);
        } else if (toShown) {
            Announce(model, Qt::Vertical, MoveAnswer::Insert);
        }
        // Dropped after endRemoveRows, since receivers of the removal signals may still hold
        // indexes that point to these records.
        for (MappingParam* gone : below)
            DropMapping(gone);
        if (!fromShown && source)
            DropMapping(source);
        // Within one hidden parent both pointers name the same record, which has just been deleted
        // as the source; the comparison prevents a second delete.
        if (!toShown && target && target != source)
            DropMapping(target);
    }

    void SourceRowsMoved(QAbstractItemModel* model, const QModelIndex& from, int first, int last, const QModelIndex& to, int destination)
    {
        MoveAnswer answer = MoveAnswer::Reset;
        if (!TakePendingMove(model, Qt::Vertical, answer))
            return;
        // The parents are the source's after the move; the records stay one to one with them.
        MappingParam* source = FindMapping(from, model);
        MappingParam* target = FindMapping(to, model);
        switch (answer) {
        case MoveAnswer::Move:
            // Both parents are renumbered before endMoveRows, so that its receivers find the new
            // order. The offsets change too when rows pass between the top level and a nested
            // parent.
            if (source)
                ResetToSource(source);
            if (target && target != source)
                ResetToSource(target);
            UpdateRowOffsets();
            q->endMoveRows();
            break;
        case MoveAnswer::Remove:
            // The removal was announced before the move; what is left is to close the gaps in the
            // numbers, so that 0, 3, 4 becomes 0, 1, 2.
            if (source) {
                ResetToSource(source);
                UpdateRowOffsets();
            }
            break;
        case MoveAnswer::Insert:
            if (target && IsShown(target)) {
                // Until the insertion is announced the proxy shows the rows it had, the new ones skipped.
                const int count = last - first + 1;
                // With three rows and two arriving at destination 1, the old rows become 0, 3, 4
                // before the insertion is announced. Receivers of the begin signal still count
                // three rows and reach the right source cells; ResetToSource then takes in the new
                // ones.
                for (int& sourceRow : target->vsSourceRows) {
                    if (sourceRow >= destination)
                        sourceRow += count;
                }
                target->vsProxyRows.resize(target->vsProxyRows.size() + count);
                Invert(target->vsSourceRows, target->vsProxyRows);
                q->beginInsertRows(ProxyParentOf(target), destination + target->iRowOffset, destination + count - 1 + target->iRowOffset);
                ResetToSource(target);
                UpdateRowOffsets();
                q->endInsertRows();
            }
            break;
        case MoveAnswer::Reset:
            EndReset();
            break;
        case MoveAnswer::Data:
            // Only column moves answer with a data change.
            break;
        }
    }

    // The proxy's columns are those of every row under a proxy parent: a source column move is a
    // move of the proxy's columns when one record holds all those rows and the moved and passed
    // columns are within the proxy's. Otherwise the data moves under cells that stay, as for
    // inserted and removed source columns, unless a shown subtree hangs under a cell that moves.
    void SourceColumnsAboutToBeMoved(QAbstractItemModel* model, const QModelIndex& from, int first, int last, const QModelIndex& to, int destination)
    {
        MappingParam* mapping = FindMapping(from, model);
        // Columns that pass between different parents change the column counts of both, which no
        // column move in the proxy can express. It matters just when one of the two has a record.
        if (from != to) {
            if (mapping || FindMapping(to, model))
                Announce(model, Qt::Horizontal, MoveAnswer::Reset);
            return;
        }
        if (iResetDepth > 0 || first < 0 || last < first || destination < 0) {
            Announce(model, Qt::Horizontal, MoveAnswer::Reset);
            return;
        }
        const int columns = q->columnCount();
        // The columns whose content changes, both moved and passed over: moving 1 and 2 to
        // destination 5 touches 1 to 4, and so does moving 3 and 4 to destination 1.
        const int low = qMin(first, destination);
        const int high = qMax(last, destination - 1);
        // Nothing the proxy shows is touched, so nothing is announced, and SourceColumnsMoved will
        // find no entry to finish.
        if (!mapping || mapping->vsSourceRows.isEmpty() || !IsShown(mapping) || low >= columns)
            return;
        if (!IsInStep(mapping) || last >= mapping->vsSourceColumns.size() || destination > mapping->vsSourceColumns.size()) {
            Announce(model, Qt::Horizontal, MoveAnswer::Reset);
            return;
        }
        // A nested record holds all the rows under its parent. A top-level record does so just
        // when the other sources have no rows; otherwise a column move would shift their cells
        // too.
        const bool holdsAllRows = !mapping->bTopLevel || mapping->vsSourceRows.size() == TopRowCount();
        if (holdsAllRows && high < columns) {
            const QModelIndex parent = ProxyParentOf(mapping);
            Announce(model, Qt::Horizontal, q->beginMoveColumns(parent, first, last, parent, destination) ? MoveAnswer::Move : MoveAnswer::Reset);
            return;
        }
        // A subtree below a touched cell would end up under another proxy column, which a data
        // change cannot tell; without such a subtree, refreshing the cells is enough.
        Announce(model, Qt::Horizontal, MappingsUnder(model, from, Qt::Horizontal, low, high).isEmpty() ? MoveAnswer::Data : MoveAnswer::Reset);
    }

    void SourceColumnsMoved(QAbstractItemModel* model, const QModelIndex& from)
    {
        MoveAnswer answer = MoveAnswer::Reset;
        if (!TakePendingMove(model, Qt::Horizontal, answer))
            return;
        if (answer == MoveAnswer::Move) {
            // No record needs renumbering here: the number of columns is the same and the
            // one-to-one numbers still hold for the new order.
            q->endMoveColumns();
        } else if (answer == MoveAnswer::Data) {
            MappingParam* mapping = FindMapping(from, model);
            if (mapping && !mapping->vsSourceRows.isEmpty() && IsShown(mapping)) {
                // Covers the record's full width and all its rows, as any cell in them may show
                // different data now.
                Q_EMIT q->dataChanged(q->createIndex(mapping->iRowOffset, 0, mapping),
                    q->createIndex(mapping->iRowOffset + mapping->vsSourceRows.size() - 1, q->columnCount() - 1, mapping));
            }
        } else {
            EndReset();
        }
    }

    Combination_Model* q;
    QVector<QAbstractItemModel*> vsSourceModels;
    // Set while a destroyed source is being taken out. The lookups test it before they would call
    // the model, because receivers of the removal signals can still ask about its rows.
    QAbstractItemModel* pRemovingModel = nullptr;
    // Owned by this object. Linear searches go through it by model and source parent, so the order
    // has no meaning.
    QVector<MappingParam*> vsMappings;
    QAbstractItemModel* pRootModel = nullptr;
    // Keeps SetRootModel refusing after a given root model has died, when pRootModel is null
    // again.
    bool bRootModelDestroyed = false;
    QStandardItemModel* pDefaultRootModel = nullptr;
    // Whether the proxy shows the root row: the root model had rows when last told.
    bool bRootRowShown = false;
    // Set while a change of the root's rows is announced, to finish it when the root has made it.
    enum class RootChange { None, Insert, Reset, Remove } eRootChange = RootChange::None;
    // Number of resets begun and not yet ended; the proxy is in a reset of this kind while it is
    // above 0.
    int iResetDepth = 0;
    // Source moves announced and not yet made, latest last.
    QVector<PendingMove> vsPendingMoves;
};

using MappingParam = Combination_ModelPrivate::MappingParam;

Combination_Model::Combination_Model(QObject* parent)
    : QAbstractItemModel(parent)
    , d(new Combination_ModelPrivate(this))
{
}

Combination_Model::~Combination_Model()
{
    d->ClearMapping();
    if (d->pRootModel)
        disconnect(d->pRootModel, nullptr, this, nullptr);
    // The default root model dies later, as a child: its signals must not reach a half-destroyed proxy.
    if (d->pDefaultRootModel)
        disconnect(d->pDefaultRootModel, nullptr, this, nullptr);
}

// Const because GetRootModel, itself const, connects the default root model when it is first
// needed.
void Combination_Model::ConnectRoot(QAbstractItemModel* rootModel) const
{
    auto* self = const_cast<Combination_Model*>(this);
    connect(rootModel, &QAbstractItemModel::dataChanged, self, &Combination_Model::OnRootDataChanged);
    connect(rootModel, &QAbstractItemModel::headerDataChanged, self, &Combination_Model::OnRootHeaderDataChanged);
    connect(rootModel, &QAbstractItemModel::rowsAboutToBeInserted, self, &Combination_Model::OnRootRowsAboutToBeInserted);
    connect(rootModel, &QAbstractItemModel::rowsInserted, self, &Combination_Model::OnRootRowsInserted);
    connect(rootModel, &QAbstractItemModel::rowsAboutToBeRemoved, self, &Combination_Model::OnRootRowsAboutToBeRemoved);
    connect(rootModel, &QAbstractItemModel::rowsRemoved, self, &Combination_Model::OnRootRowsRemoved);
    // The root's columns are the proxy's under every parent; announced at the top level, where views look.
    connect(rootModel, &QAbstractItemModel::columnsAboutToBeInserted, self, [self](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            self->beginInsertColumns(QModelIndex(), first, last);
    });
    connect(rootModel, &QAbstractItemModel::columnsInserted, self, [self](const QModelIndex& parent) {
        if (!parent.isValid())
            self->endInsertColumns();
    });
    connect(rootModel, &QAbstractItemModel::columnsAboutToBeRemoved, self, [self](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            self->beginRemoveColumns(QModelIndex(), first, last);
    });
    connect(rootModel, &QAbstractItemModel::columnsRemoved, self, [self](const QModelIndex& parent) {
        if (!parent.isValid())
            self->endRemoveColumns();
    });
    connect(rootModel, &QObject::destroyed, self, &Combination_Model::OnRootModelDestroyed);
}

void Combination_Model::SetColumnCount(int count)
{
    // Goes through the root model, whose column signals then announce the change. From 5 columns
    // to 3 it removes two starting at column 3; a negative count is taken as 0.
    const int current = columnCount();
    if (current < count)
        insertColumns(current, count - current);
    else if (current > count)
        removeColumns(qMax(count, 0), current - qMax(count, 0));
}

void Combination_Model::SetRootModel(QAbstractItemModel* pRootModel)
{
    // The root model can be set just once and before any default exists. GetRootModel creates that
    // default on first need, and columnCount, data and headerData reach it, so an earlier query is
    // enough to make this call do nothing.
    if (!pRootModel || pRootModel == this || !d->vsSourceModels.isEmpty() || d->pDefaultRootModel || d->pRootModel || d->bRootModelDestroyed)
        return;
    beginResetModel();
    d->pRootModel = pRootModel;
    ConnectRoot(pRootModel);
    d->bRootRowShown = pRootModel->rowCount() > 0;
    endResetModel();
}

QAbstractItemModel* Combination_Model::GetRootModel() const
{
    if (d->pRootModel)
        return d->pRootModel;
    // The default root starts without rows and columns and is a child of the proxy. Until it gets
    // columns, through SetColumnCount for instance, InsertModel refuses sources.
    if (!d->pDefaultRootModel) {
        d->pDefaultRootModel = new QStandardItemModel(const_cast<Combination_Model*>(this));
        ConnectRoot(d->pDefaultRootModel);
    }
    return d->pDefaultRootModel;
}

bool Combination_Model::AddModel(QAbstractItemModel* model) { return InsertModel(d->vsSourceModels.size(), model); }

bool Combination_Model::InsertModel(int position, QAbstractItemModel* model)
{
    // Without columns index() can address no cell, so a source is refused while the root model has
    // none. The comparison with GetRootModel also settles the root: from here on SetRootModel has
    // no effect.
    if (!model || model == this || model == GetRootModel() || position < 0 || position > d->vsSourceModels.size() || d->IsListed(model) || columnCount() == 0)
        return false;

    // The first row comes from the records of the sources in front. With sources of 3 and 4 rows,
    // a model of 2 rows put at position 1 is announced as rows 3 and 4.
    const int start = d->RowsBefore(position);
    const int rows = model->rowCount();
    if (rows > 0)
        beginInsertRows(d->RootRowIndex(), start, start + rows - 1);
    // Listed before the record is made, because CreateMapping refuses unlisted models and the
    // offsets follow the list.
    d->vsSourceModels.insert(position, model);
    d->CreateMapping(QModelIndex(), model);

    connect(model, &QAbstractItemModel::dataChanged, this, &Combination_Model::OnSourceDataChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &Combination_Model::OnSourceRowsAboutToBeInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, &Combination_Model::OnSourceRowsInserted);
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, &Combination_Model::OnSourceColumnsAboutToBeInserted);
    connect(model, &QAbstractItemModel::columnsInserted, this, &Combination_Model::OnSourceColumnsInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Combination_Model::OnSourceRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &Combination_Model::OnSourceRowsRemoved);
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, &Combination_Model::OnSourceColumnsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &Combination_Model::OnSourceColumnsRemoved);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &Combination_Model::OnSourceLayoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &Combination_Model::OnSourceLayoutChanged);
    // Moves are passed on as moves where they can be, so that selections and persistent indexes over
    // the proxy follow the moved rows and columns.
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [this, model](const QModelIndex& from, int first, int last, const QModelIndex& to, int destination) {
            if (d->IsFollowed(model))
                d->SourceRowsAboutToBeMoved(model, from, first, last, to, destination);
        });
    // These functions are connected with the proxy as their context, so the disconnect calls in
    // RemoveModel and ClearMapping cut them together with the slots.
    connect(model, &QAbstractItemModel::rowsMoved, this, [this, model](const QModelIndex& from, int first, int last, const QModelIndex& to, int destination) {
        if (d->IsFollowed(model))
            d->SourceRowsMoved(model, from, first, last, to, destination);
    });
    connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this,
        [this, model](const QModelIndex& from, int first, int last, const QModelIndex& to, int destination) {
            if (d->IsFollowed(model))
                d->SourceColumnsAboutToBeMoved(model, from, first, last, to, destination);
        });
    connect(model, &QAbstractItemModel::columnsMoved, this, [this, model](const QModelIndex& from) {
        if (d->IsFollowed(model))
            d->SourceColumnsMoved(model, from);
    });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &Combination_Model::OnSourceAboutToBeReset);
    connect(model, &QAbstractItemModel::modelReset, this, &Combination_Model::OnSourceReset);
    connect(model, &QObject::destroyed, this, &Combination_Model::OnSourceModelDestroyed);

    // Ended after the connections are in place, so that a change made to the source by a receiver
    // of this signal is followed as well.
    if (rows > 0)
        endInsertRows();
    return true;
}

bool Combination_Model::RemoveModel(QAbstractItemModel* model)
{
    if (!d->IsListed(model))
        return false;
    // Cut before the removal is announced: a receiver of the announcement may move or change the
    // model's rows, which would become a change of the proxy inside its own removal of them.
    disconnect(model, nullptr, this, nullptr);
    // Only the record is read: the model may be in its destructor.
    const MappingParam* top = d->TopMapping(model);
    const int rows = top ? top->vsSourceRows.size() : 0;
    // Announced while the model is still listed and the offsets are the old ones, since receivers
    // of the begin signal may still look at the rows.
    if (rows > 0)
        beginRemoveRows(d->RootRowIndex(), top->iRowOffset, top->iRowOffset + rows - 1);
    d->vsSourceModels.removeOne(model);
    d->UpdateRowOffsets();
    if (rows > 0)
        endRemoveRows();
    // Deleted after endRemoveRows, because indexes held by receivers of the removal point to these
    // records until then.
    d->DropMappingsOf(model);
    return true;
}

bool Combination_Model::DeleteModel(QAbstractItemModel* model)
{
    if (!RemoveModel(model))
        return false;
    // The connections are already cut, so the deletion does not come back through
    // OnSourceModelDestroyed.
    delete model;
    return true;
}

void Combination_Model::RemoveAllModels()
{
    // The number of passes is taken before the first removal, and each pass removes the source
    // that stands first by then.
    for (int count = d->vsSourceModels.size(); count > 0; --count)
        RemoveModel(d->vsSourceModels.first());
}

void Combination_Model::DeleteAllModels()
{
    for (int count = d->vsSourceModels.size(); count > 0; --count)
        DeleteModel(d->vsSourceModels.first());
}

QAbstractItemModel* Combination_Model::GetModel(int position) const { return d->vsSourceModels.value(position); }

int Combination_Model::GetModelCount() const { return d->vsSourceModels.size(); }

void Combination_Model::GetAllModels(QVector<QAbstractItemModel*>& models) const
{
    models.clear();
    models += d->vsSourceModels;
}

QAbstractItemModel* Combination_Model::GetModelByProxyIndex(const QModelIndex& index) const
{
    // Null for the root row, which belongs to the root model and to no source, as well as for
    // foreign or invalid indexes.
    const MappingParam* mapping = d->MappingOf(index);
    if (!mapping)
        return nullptr;
    const int row = index.row() - mapping->iRowOffset;
    return row >= 0 && row < mapping->vsSourceRows.size() ? mapping->pModel : nullptr;
}

QModelIndex Combination_Model::MapToSource(const QModelIndex& proxyIndex) const { return d->ProxyToSource(proxyIndex, false); }

QModelIndex Combination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    // The invalid index is the parent of a source's top-level rows, and in the proxy that is the
    // root row, or the top level while no root row is shown.
    if (!sourceIndex.isValid())
        return d->RootRowIndex();
    const QAbstractItemModel* model = sourceIndex.model();
    if (model == d->pRemovingModel || !d->IsListed(model))
        return QModelIndex();
    // Looks for a record and makes none: a source cell whose parent has not yet been reached
    // through index() or rowCount() gives an invalid index, which the slots read as not shown.
    MappingParam* mapping = d->FindMapping(sourceIndex.parent(), model);
    if (!mapping)
        return QModelIndex();
    const int row = mapping->vsProxyRows.value(sourceIndex.row(), -1);
    const int column = mapping->vsProxyColumns.value(sourceIndex.column(), -1);
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row + mapping->iRowOffset, column, mapping);
}

QModelIndex Combination_Model::index(int row, int column, const QModelIndex& parent) const
{
    // The column limit is the root model's count. A column that the source itself lacks still gets
    // an index; ProxyToSource finds no cell for it, so its data is empty.
    if (row < 0 || column < 0 || column >= columnCount() || (parent.isValid() && parent.model() != this))
        return QModelIndex();
    // Three levels are told apart: the root row itself, the sources' top-level rows below it or at
    // the top when there is none, and the children of source rows.
    if (d->IsRootTop(parent))
        return row == 0 ? createIndex(0, column, nullptr) : QModelIndex();
    if (!parent.isValid() || d->IsRootRow(parent)) {
        if (parent.isValid() && parent.column() != 0)
            return QModelIndex();
        MappingParam* top = d->TopMappingOfRow(row);
        return top ? createIndex(row, column, top) : QModelIndex();
    }
    const QModelIndex sourceParent = d->ProxyToSource(parent, true);
    if (!sourceParent.isValid())
        return QModelIndex();
    MappingParam* mapping = d->FindOrCreateMapping(sourceParent, sourceParent.model());
    return mapping && row < mapping->vsSourceRows.size() ? createIndex(row, column, mapping) : QModelIndex();
}

QModelIndex Combination_Model::parent(const QModelIndex& child) const
{
    // The root row and top-level rows without a root row both end in an invalid parent, the first
    // for lack of a record and the second through RootRowIndex.
    const MappingParam* mapping = d->MappingOf(child);
    if (!mapping)
        return QModelIndex();
    return d->ProxyParentOf(mapping);
}

int Combination_Model::rowCount(const QModelIndex& parent) const
{
    // While the root row is shown it is the one top-level row, and the sources' rows are counted
    // under its column 0.
    if (d->IsRootTop(parent))
        return 1;
    if (!parent.isValid())
        return d->TopRowCount();
    if (parent.model() != this)
        return 0;
    if (d->IsRootRow(parent))
        return parent.column() == 0 ? d->TopRowCount() : 0;
    const QModelIndex sourceParent = d->ProxyToSource(parent, true);
    if (!sourceParent.isValid())
        return 0;
    const MappingParam* mapping = d->FindMapping(sourceParent, sourceParent.model());
    if (!mapping) {
        // hasChildren is asked first so that leaves get no record; views ask for the row count of
        // many of them.
        if (!sourceParent.model()->hasChildren(sourceParent))
            return 0;
        mapping = d->CreateMapping(sourceParent, sourceParent.model());
    }
    return mapping ? mapping->vsSourceRows.size() : 0;
}

// The same for every parent, whatever the sources have, which is why a change of a source's
// columns is passed on as a data change.
int Combination_Model::columnCount(const QModelIndex&) const { return GetRootModel()->columnCount(); }

bool Combination_Model::hasChildren(const QModelIndex& parent) const { return columnCount() > 0 && rowCount(parent) > 0; }

QVariant Combination_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();

    QModelIndex target = index;
    int targetRole = role;
    int mappedColumn = 0;
    int mappedRole = 0;
    // GetMapping can send a column and role to another column and role of the same row; the value
    // is then read there.
    if (GetMapping(index.column(), role, mappedColumn, mappedRole)) {
        target = this->index(index.row(), mappedColumn, index.parent());
        targetRole = mappedRole;
    }

    if (role == Qt::ForegroundRole) {
        // A keyword colour wins over the foreground of the cell itself. The keywords come from
        // header section 0 of the root model, and the text is fetched by a second call with the
        // display role, which therefore follows the column and role mapping too.
        const QVariant keywords = GetRootModel()->headerData(0, Qt::Horizontal, FilterKeywordsRole);
        const QVariant color = FilterKeywordColor(keywords, keywords.isValid() ? data(index, Qt::DisplayRole).toString() : QString());
        if (color.isValid())
            return color;
    }

    // Each column of the root row reads the root model's item (0, 0), so the column matters just
    // for the role mapping above.
    if (d->IsRootRow(target))
        return GetRootModel()->index(0, 0).data(targetRole);
    return d->ProxyToSource(target, false).data(targetRole);
}

bool Combination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (d->IsRootRow(index))
        return GetRootModel()->setData(GetRootModel()->index(0, 0), value, role);
    const MappingParam* mapping = d->MappingOf(index);
    const QModelIndex source = d->ProxyToSource(index, false);
    // No signal is emitted here: the source reports the change itself, and OnSourceDataChanged
    // passes it on for the whole row.
    return mapping && source.isValid() && mapping->pModel->setData(source, value, role);
}

QVariant Combination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return GetRootModel()->headerData(section, orientation, role);
}

bool Combination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The root model decides about success. The sources receive the same header value, but their
    // answers are not looked at.
    if (!GetRootModel()->setHeaderData(section, orientation, value, role))
        return false;
    for (QAbstractItemModel* model : qAsConst(d->vsSourceModels)) {
        if (model != d->pRemovingModel)
            model->setHeaderData(section, orientation, value, role);
    }
    return true;
}

// Rows belong to the sources: they are added and removed there and reach the proxy through the
// sources' signals.
bool Combination_Model::insertRows(int, int, const QModelIndex&) { return false; }

// Not announced here: the root model's column signals, connected in ConnectRoot, do that, so a
// direct change of the root model has the same effect.
bool Combination_Model::insertColumns(int column, int count, const QModelIndex&) { return GetRootModel()->insertColumns(column, count); }

bool Combination_Model::removeRows(int, int, const QModelIndex&) { return false; }

bool Combination_Model::removeColumns(int column, int count, const QModelIndex&) { return GetRootModel()->removeColumns(column, count); }

Qt::ItemFlags Combination_Model::flags(const QModelIndex& index) const
{
    if (d->IsRootRow(index))
        return GetRootModel()->flags(GetRootModel()->index(0, 0));
    const MappingParam* mapping = d->MappingOf(index);
    // The base class answers for indexes without a record and for rows of a dying source, whose
    // model must not be called.
    if (!mapping || mapping->pModel == d->pRemovingModel)
        return QAbstractItemModel::flags(index);
    QModelIndex target = index;
    int mappedColumn = 0;
    int mappedRole = 0;
    if (GetMapping(index.column(), StandardItemFlagsRole, mappedColumn, mappedRole))
        target = this->index(index.row(), mappedColumn, index.parent());
    return mapping->pModel->flags(d->ProxyToSource(target, false));
}

void Combination_Model::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    QAbstractItemModel* model = d->SenderModel();
    if (!model || !topLeft.isValid() || !bottomRight.isValid() || columnCount() == 0)
        return;
    MappingParam* mapping = d->FindMapping(topLeft.parent(), model);
    if (!mapping || !d->IsShown(mapping))
        return;
    int first = -1;
    int last = -1;
    // Collects the smallest and largest proxy row of the changed source rows, passing over those
    // not shown. At offset 3, source rows 1 and 2 become proxy rows 4 and 5.
    for (int row = topLeft.row(); row <= bottomRight.row() && row < mapping->vsProxyRows.size(); ++row) {
        const int proxyRow = mapping->vsProxyRows.at(row);
        if (proxyRow < 0)
            continue;
        first = first < 0 ? proxyRow : qMin(first, proxyRow);
        last = qMax(last, proxyRow);
    }
    if (first < 0)
        return;
    // Every column: key mappings and keyword colours let one source cell show in any column of its row.
    Q_EMIT dataChanged(createIndex(first + mapping->iRowOffset, 0, mapping), createIndex(last + mapping->iRowOffset, columnCount() - 1, mapping));
}

// A source reset or layout change may move anything: the proxy resets too, rather than keep
// records that no longer match the source.
void Combination_Model::OnSourceAboutToBeReset()
{
    if (d->SenderModel())
        d->BeginReset();
}

void Combination_Model::OnSourceReset()
{
    if (d->SenderModel())
        d->EndReset();
}

void Combination_Model::OnSourceLayoutAboutToBeChanged() { OnSourceAboutToBeReset(); }

void Combination_Model::OnSourceLayoutChanged() { OnSourceReset(); }

void Combination_Model::OnSourceModelDestroyed(QObject* object)
{
    // The model is past its own destructor: it is found by address among the listed ones, never
    // cast down from the QObject that is all that is left of it.
    const auto listed = std::find_if(d->vsSourceModels.cbegin(), d->vsSourceModels.cend(),
        [object](const QAbstractItemModel* model) { return static_cast<const void*>(model) == static_cast<const void*>(object); });
    if (listed == d->vsSourceModels.cend())
        return;
    QAbstractItemModel* const model = *listed;
    // Set around RemoveModel, so that receivers of the row removal get empty answers instead of
    // calls into the destroyed model.
    d->pRemovingModel = model;
    RemoveModel(model);
    qWarning("---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    d->pRemovingModel = nullptr;
}

void Combination_Model::OnSourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Without a record made now, one first made between the two signals would already count the
    // new rows, and OnSourceRowsInserted would add them a second time.
    QAbstractItemModel* model = d->SenderModel();
    // The record must hold the count from before the insertion.
    if (model && first >= 0 && last >= first && parent.isValid() && MapFromSource(parent).isValid())
        d->FindOrCreateMapping(parent, model);
}

void Combination_Model::OnSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    QAbstractItemModel* model = d->SenderModel();
    if (!model || first < 0 || last < first)
        return;
    MappingParam* mapping = d->FindMapping(parent, model);
    if (!mapping)
        return;
    if (!d->IsShown(mapping)) {
        // Made afresh from the source when the parent is shown.
        d->DropMapping(mapping);
        return;
    }
    // The source reports rows behind an end that the record does not know, so earlier changes were
    // missed; everything is rebuilt from the sources' present state.
    if (first > mapping->vsProxyRows.size()) {
        qWarning("CCombinationModel: invalid inserted rows reported by source model");
        d->BeginReset();
        d->EndReset();
        return;
    }

    const int delta = last - first + 1;
    // With three rows and rows 1 and 2 inserted, the old rows become 0, 3, 4 and the inverse 0,
    // -1, -1, 1, 2. Both must be right before beginInsertRows, whose receivers may already read
    // cells.
    for (int& sourceRow : mapping->vsSourceRows) {
        if (sourceRow >= first)
            sourceRow += delta;
    }
    mapping->vsProxyRows.insert(first, delta, -1);
    Combination_ModelPrivate::Invert(mapping->vsSourceRows, mapping->vsProxyRows);
    // The proxy position is the number of shown rows in front of the insertion: one row of 0, 3, 4
    // is below 1, so the rows go in at 1.
    const int position = int(std::count_if(mapping->vsSourceRows.cbegin(), mapping->vsSourceRows.cend(), [first](int row) { return row < first; }));

    beginInsertRows(d->ProxyParentOf(mapping), position + mapping->iRowOffset, position + delta - 1 + mapping->iRowOffset);
    // Filled in after the announcement, since the size of vsSourceRows is the row count that the
    // proxy reports.
    for (int i = 0; i < delta; ++i)
        mapping->vsSourceRows.insert(position + i, first + i);
    Combination_ModelPrivate::Invert(mapping->vsSourceRows, mapping->vsProxyRows);
    // A record made while the parent had no columns holds none; they are picked up with its rows,
    // or the new cells would map to nothing.
    if (mapping->vsSourceColumns.isEmpty()) {
        Combination_ModelPrivate::Identity(mapping->vsSourceColumns, model->columnCount(parent));
        mapping->vsProxyColumns.resize(mapping->vsSourceColumns.size());
        Combination_ModelPrivate::Invert(mapping->vsSourceColumns, mapping->vsProxyColumns);
    }
    if (mapping->bTopLevel)
        d->UpdateRowOffsets();
    endInsertRows();
}

void Combination_Model::OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    QAbstractItemModel* model = d->SenderModel();
    if (!model || first < 0 || last < first)
        return;
    MappingParam* mapping = d->FindMapping(parent, model);
    // A shown parent that has not been opened yet gets its record while the source still holds the
    // rows, so that the removal can be announced with the right counts.
    if (!mapping && MapFromSource(parent).isValid())
        mapping = d->CreateMapping(parent, model);
    if (!mapping)
        return;

    int proxyFirst = -1;
    int proxyLast = -1;
    // The source rows that go, as one range of proxy rows; rows the record does not show are left
    // out, and none at all means nothing is announced.
    for (int row = first; row <= last && row < mapping->vsProxyRows.size(); ++row) {
        const int proxyRow = mapping->vsProxyRows.at(row);
        if (proxyRow < 0)
            continue;
        proxyFirst = proxyFirst < 0 ? proxyRow : qMin(proxyFirst, proxyRow);
        proxyLast = qMax(proxyLast, proxyRow);
    }
    const QVector<MappingParam*> below = d->MappingsUnder(model, parent, Qt::Vertical, first, last);
    if (proxyFirst >= 0 && d->IsShown(mapping)) {
        // The proxy finishes its own removal while the source still holds the rows.
        beginRemoveRows(d->ProxyParentOf(mapping), proxyFirst + mapping->iRowOffset, proxyLast + mapping->iRowOffset);
        // Just vsSourceRows becomes shorter. With rows 1 and 2 of five going, it is 0, 3, 4 until
        // OnSourceRowsRemoved, so the remaining rows still reach the right source cells in
        // between.
        mapping->vsSourceRows.remove(proxyFirst, proxyLast - proxyFirst + 1);
        Combination_ModelPrivate::Invert(mapping->vsSourceRows, mapping->vsProxyRows);
        if (mapping->bTopLevel)
            d->UpdateRowOffsets();
        endRemoveRows();
    }
    // The list was gathered before the removal, while the ancestors could be walked, and is used
    // after it, when no shown row points to these records any more.
    for (MappingParam* gone : below)
        d->DropMapping(gone);
}

void Combination_Model::OnSourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    QAbstractItemModel* model = d->SenderModel();
    if (!model || first < 0 || last < first)
        return;
    MappingParam* mapping = d->FindMapping(parent, model);
    if (!mapping)
        return;
    // Limited to the rows the record knows; if none of the reported rows is among them, there is
    // nothing to close up.
    last = qMin(last, mapping->vsProxyRows.size() - 1);
    const int delta = last - first + 1;
    if (delta <= 0)
        return;
    mapping->vsProxyRows.remove(first, delta);
    // The source has dropped the rows by now, so the later numbers move down and 0, 3, 4 becomes
    // 0, 1, 2. The proxy needs no signal, as its positions stay the same.
    for (int& sourceRow : mapping->vsSourceRows) {
        if (sourceRow >= first)
            sourceRow -= delta;
    }
    Combination_ModelPrivate::Invert(mapping->vsSourceRows, mapping->vsProxyRows);
    // An emptied nested record is not needed: rowCount makes a new one if the parent gets children
    // again. The top-level record stays, because the source is still listed and its offset is
    // used.
    if (!mapping->bTopLevel && mapping->vsSourceRows.isEmpty())
        d->DropMapping(mapping);
}

// Nothing can be prepared here, as the record is renumbered after the source has its new columns.
void Combination_Model::OnSourceColumnsAboutToBeInserted(const QModelIndex&, int, int) { }

void Combination_Model::OnSourceColumnsInserted(const QModelIndex& parent, int first, int last)
{
    // The position does not matter: all columns of the record are renumbered and the full width is
    // refreshed, which also lets OnSourceColumnsRemoved use this slot.
    Q_UNUSED(first)
    Q_UNUSED(last)
    QAbstractItemModel* model = d->SenderModel();
    MappingParam* mapping = model ? d->FindMapping(parent, model) : nullptr;
    if (!mapping)
        return;
    // The proxy's columns are the root model's: a source column change moves data, not columns.
    Combination_ModelPrivate::Identity(mapping->vsSourceColumns, model->columnCount(parent));
    mapping->vsProxyColumns.resize(mapping->vsSourceColumns.size());
    Combination_ModelPrivate::Invert(mapping->vsSourceColumns, mapping->vsProxyColumns);
    if (!mapping->vsSourceRows.isEmpty() && columnCount() > 0 && d->IsShown(mapping))
        Q_EMIT dataChanged(
            createIndex(mapping->iRowOffset, 0, mapping), createIndex(mapping->iRowOffset + mapping->vsSourceRows.size() - 1, columnCount() - 1, mapping));
}

void Combination_Model::OnSourceColumnsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    QAbstractItemModel* model = d->SenderModel();
    // Children of removed cells may be shown; a reset is the only sound way to drop them.
    if (model && !d->MappingsUnder(model, parent, Qt::Horizontal, first, last).isEmpty())
        d->BeginReset();
}

void Combination_Model::OnSourceColumnsRemoved(const QModelIndex& parent, int first, int last)
{
    if (d->iResetDepth > 0) {
        if (d->SenderModel())
            d->EndReset();
        return;
    }
    // With no shown subtree below the removed cells, a removal needs the same work as an
    // insertion: renumber the columns and refresh the data.
    OnSourceColumnsInserted(parent, first, last);
}

void Combination_Model::OnClearMapping()
{
    // The sources are forgotten inside a reset and not deleted; the root model and its columns
    // stay in use.
    beginResetModel();
    d->ClearMapping();
    d->bRootRowShown = GetRootModel()->rowCount() > 0;
    endResetModel();
}

void Combination_Model::OnRootDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!d->bRootRowShown || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid() || columnCount() == 0)
        return;
    // Every column of the root row shows the root's item (0, 0).
    if (topLeft.row() == 0 && topLeft.column() == 0)
        Q_EMIT dataChanged(createIndex(0, 0, nullptr), createIndex(0, columnCount() - 1, nullptr));
}

void Combination_Model::OnRootHeaderDataChanged(Qt::Orientation orientation, int first, int last) { Q_EMIT headerDataChanged(orientation, first, last); }

void Combination_Model::OnRootRowsAboutToBeInserted(const QModelIndex& parent, int, int)
{
    // The proxy shows one root row however many rows the root model has, so further ones change
    // nothing in its structure.
    if (parent.isValid() || d->bRootRowShown)
        return;
    // The sources' rows move under the new root row: the structure changes as a whole.
    if (d->TopRowCount() == 0) {
        // Remembered for OnRootRowsInserted, which must finish just what was begun here. With no
        // source rows to move below it, the root row can appear as a plain insertion.
        d->eRootChange = Combination_ModelPrivate::RootChange::Insert;
        beginInsertRows(QModelIndex(), 0, 0);
    } else {
        d->eRootChange = Combination_ModelPrivate::RootChange::Reset;
        d->BeginReset();
    }
}

void Combination_Model::OnRootRowsInserted(const QModelIndex& parent, int first, int)
{
    if (parent.isValid())
        return;
    const auto change = std::exchange(d->eRootChange, Combination_ModelPrivate::RootChange::None);
    if (change == Combination_ModelPrivate::RootChange::Insert) {
        // Set between the begin and the end of the insertion, so that receivers of the begin
        // signal still see the old structure.
        d->bRootRowShown = true;
        endInsertRows();
    } else if (change == Combination_ModelPrivate::RootChange::Reset) {
        // The rebuild in EndReset sets bRootRowShown from the root model, which has its row by
        // now.
        d->EndReset();
    } else if (first == 0) {
        // The root row was there already, but rows put in front of it make another item (0, 0),
        // which the proxy has to show.
        OnRootDataChanged(GetRootModel()->index(0, 0), GetRootModel()->index(0, 0));
    }
}

void Combination_Model::OnRootRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || !d->bRootRowShown)
        return;
    // Some rows stay, so the root row stays too. Taking rows 0 and 1 of three makes the old row 2
    // the item (0, 0), which OnRootRowsRemoved reports once it is in place.
    if (last - first + 1 < GetRootModel()->rowCount()) {
        d->eRootChange = first == 0 ? Combination_ModelPrivate::RootChange::Remove : Combination_ModelPrivate::RootChange::None;
        return;
    }
    // The root row goes, and with it every source.
    beginRemoveRows(QModelIndex(), 0, 0);
    // Changed after beginRemoveRows, whose receivers may still look at the root row, and before
    // endRemoveRows, whose receivers must find an empty proxy.
    d->bRootRowShown = false;
    d->ClearMapping();
    endRemoveRows();
}

void Combination_Model::OnRootRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    // The first row left is the new root item.
    if (std::exchange(d->eRootChange, Combination_ModelPrivate::RootChange::None) == Combination_ModelPrivate::RootChange::Remove)
        OnRootDataChanged(GetRootModel()->index(0, 0), GetRootModel()->index(0, 0));
}

void Combination_Model::OnRootModelDestroyed(QObject* object)
{
    // The default root model is a child of the proxy and is not handled here; just a root model
    // given from outside is.
    if (object != d->pRootModel)
        return;
    qWarning("---CCombination_ModelPrivate::OnRootModelDestroyed---");
    // Forgotten before anyone can ask: the model is past its own destructor.
    disconnect(object, nullptr, this, nullptr);
    d->pRootModel = nullptr;
    d->bRootModelDestroyed = true;
    // Remembers whether the sources were shown below a root row. If so, they are dropped along
    // with it; otherwise they stay listed, while the columns now come from a new default root
    // model.
    const bool rootRowShown = std::exchange(d->bRootRowShown, false);
    beginResetModel();
    if (rootRowShown)
        d->ClearMapping();
    endResetModel();
}

}
