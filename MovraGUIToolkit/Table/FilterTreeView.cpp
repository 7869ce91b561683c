#include "MovraGUIToolkit/Table/FilterTreeView.h"

#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

#include "Dialogs/WaitWatcher.h"
#include "Table/ItemDataRole.h"
#include "Table/TableDelegate.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace MovraGUIToolkit {

namespace {

    const int pageRole = Qt::WhatsThisRole;

    QString loadingMovie() { return QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif"); }

    QRegExp emptyPattern() { return QRegExp(QString(), Qt::CaseInsensitive); }

    // Items handed over while a step runs wait here; if the view ends first, they end with it.
    struct PendingItems {
        QList<kelui::TreeViewItem*> items;
        ~PendingItems() { qDeleteAll(items); }
    };

}

enum class CFilterTreeView::StepKind { Textgroup, CustomStr, Resize, Paging };

// What a worker step reads and writes: copies made on the GUI thread before it starts, results
// that the GUI thread applies after it has finished. The worker touches no model.
struct CFilterTreeView::Step {
    StepKind kind;

    // Filtering: the test, and the display texts of the top-level rows, columnCount a row.
    CSortFilterProxyModel::RowTest test;
    int rowCount = 0;
    QVector<QString> cellTexts;
    QString custom;
    QVector<bool> accepted;

    // Numbering: the source rows in the order they are numbered, with their page texts.
    QVector<int> sourceRows;
    QVector<QString> oldTags;
    QVector<QString> newTags;
    unsigned int pageRowCount = 0;
    int pageCount = 0;

    // The worker reaches the step through the view: a view deleted during the wait (its window
    // closed, or deleteLater() run by the wait's event loop) waits for it to let go first.
    std::mutex mutex;
    std::condition_variable workerDone;
    bool workerRunning = false;
    std::atomic<bool> cancelled { false };

    bool Cancelled() const { return cancelled.load(std::memory_order_relaxed); }
};

// A receiver of the view's signals, or the event loop of a wait, may delete the view (its window
// closed, delete, deleteLater()), even from a filter it starts there, whose own receivers may start
// another. Every call that emits or waits runs through here, and its caller returns at once on
// false, and so on up to the call the owner made: nothing of a deleted view is touched again, at
// any depth.
template <typename Call> bool CFilterTreeView::Survives(Call&& call)
{
    const QPointer<CFilterTreeView> alive(this);
    std::forward<Call>(call)();
    return !alive.isNull();
}

CFilterTreeView::CFilterTreeView(QWidget* parent)
    : kelui::TreeView(parent)
    , m_pPageModel(nullptr)
    , m_pNoPageModel(nullptr)
    , m_bFiltered(false)
    , m_nCurrentPage(1)
    , m_nRowHeight(1)
    , m_nHeaderHeight(0)
    , m_nPageRowCount(0)
    , m_nPageCount(0)
    , m_bOpenMouseState(false)
    , m_bStepRunning(false)
{
    // Measured with Qt's own delegate, before the toolkit's is installed.
    {
        QStandardItemModel probe;
        probe.appendRow(new QStandardItem(QStringLiteral("test")));
        setModel(&probe);
        m_nHeaderHeight = header()->sizeHint().height();
        m_nRowHeight = sizeHintForRow(0);
        QItemSelectionModel* probeSelection = selectionModel();
        setModel(nullptr);
        delete probeSelection;
    }
    setItemDelegate(new kelui::TableDelegate(this));
    // The pages hold top-level rows only: a branch column would be empty space before every
    // first cell, and would push the texts out of line with the header's.
    setRootIsDecorated(false);

    m_pPageModel = new CSortFilterProxyModel(this);
    m_pPageModel->setFilterRole(pageRole);
    m_pPageModel->setFilterKeyColumn(0);
    m_pNoPageModel = new CSortFilterProxyModel(this);
    m_pNoPageModel->setFilterKeyColumn(0);

    connect(this, &CFilterTreeView::SignalResizeChanged, this, &CFilterTreeView::OnSignalResizeChanged, Qt::QueuedConnection);
}

CFilterTreeView::~CFilterTreeView()
{
    if (!m_pStep)
        return;
    // Its job may not even have started: it reads the view the moment it does. What it computes
    // is of no use any more.
    Step& step = *m_pStep;
    step.cancelled.store(true, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(step.mutex);
    step.workerDone.wait(lock, [&step] { return !step.workerRunning; });
}

void CFilterTreeView::SetSourceModel(kelui::TreeViewModel* pSourceModel)
{
    if (!pSourceModel) {
        qWarning("CFilterTreeView::SetSourceModel: pSourceModel != NULL");
        return;
    }
    // The model may be gone by the time the step ends.
    const QPointer<kelui::TreeViewModel> later(pSourceModel);
    if (DeferDuringStep([this, later] {
            if (later)
                SetSourceModel(later);
        }))
        return;
    m_pSourceModel = pSourceModel;
    m_pPageModel->setSourceModel(pSourceModel);
    Attach();
    const int columns = pSourceModel->columnCount();
    m_pPageModel->SetColumnNum(columns);
    m_pNoPageModel->setSourceModel(pSourceModel);
    m_pNoPageModel->SetColumnNum(columns);
}

void CFilterTreeView::AddTopLevelItems(const QList<kelui::TreeViewItem*>& items)
{
    if (items.isEmpty() || !HasSourceModel("AddTopLevelItems"))
        return;
    if (m_bStepRunning) {
        auto pending = std::make_shared<PendingItems>();
        pending->items = items;
        m_deferredCalls.append([this, pending] { AddTopLevelItems(std::exchange(pending->items, {})); });
        return;
    }
    m_pSourceModel->insertRows(TopLevelItemCount(), items);
}

int CFilterTreeView::TopLevelItemCount() const { return HasSourceModel("TopLevelItemCount") ? m_pSourceModel->rowCount() : 0; }

void CFilterTreeView::Clear()
{
    if (!HasSourceModel("Clear") || DeferDuringStep([this] { Clear(); }))
        return;
    m_pSourceModel->Clear();
}

QSortFilterProxyModel* CFilterTreeView::GetModelNoPageInfo() const { return m_pNoPageModel; }

void CFilterTreeView::SetAscendingOrder(int column) { Sort(column, Qt::AscendingOrder); }

void CFilterTreeView::SetDescendingOrder(int column) { Sort(column, Qt::DescendingOrder); }

void CFilterTreeView::SetNotSort()
{
    if (DeferDuringStep([this] { SetNotSort(); }))
        return;
    m_pNoPageModel->setSortRole(-1);
}

void CFilterTreeView::StartFilterByTextgroup(const std::vector<QStringList>& listQstringFilter, const std::vector<bool>& vsSelectAll)
{
    if (listQstringFilter.size() != vsSelectAll.size()) {
        qWarning("CFilterTreeView::StartFilterByTextgroup: listQstringFilter.size() == vsSelectAll.size()");
        return;
    }
    if (!HasSourceModel("StartFilterByTextgroup")
        || DeferDuringStep([this, listQstringFilter, vsSelectAll] { StartFilterByTextgroup(listQstringFilter, vsSelectAll); }))
        return;
    // A receiver of the reset's signals may have deleted the source: nothing is left to filter.
    if (!ResetFilter() || !HasSourceModel("StartFilterByTextgroup"))
        return;
    Detach();
    for (CSortFilterProxyModel* proxy : { m_pPageModel, m_pNoPageModel }) {
        proxy->m_listQstringFilter = listQstringFilter;
        proxy->m_vsSelectAll = vsSelectAll;
    }
    FilterStep(StepKind::Textgroup);
}

void CFilterTreeView::StartFilterByCustomStr(const QString& text)
{
    if (!HasSourceModel("StartFilterByCustomStr") || DeferDuringStep([this, text] { StartFilterByCustomStr(text); }))
        return;
    if (!ResetFilter() || !HasSourceModel("StartFilterByCustomStr"))
        return;
    Detach();
    m_strCustom = text;
    FilterStep(StepKind::CustomStr);
}

void CFilterTreeView::ResetFilterModel()
{
    if (!HasSourceModel("ResetFilterModel") || DeferDuringStep([this] { ResetFilterModel(); }))
        return;
    ResetFilter();
}

void CFilterTreeView::WaitForFilterFinished() { RunStepHere(StepKind::Textgroup); }

void CFilterTreeView::WaitForFilterByCustomStrFinished() { RunStepHere(StepKind::CustomStr); }

void CFilterTreeView::WaitForResize() { RunStepHere(StepKind::Resize); }

void CFilterTreeView::SetOpenMouseState(bool open) { m_bOpenMouseState = open; }

unsigned int CFilterTreeView::PageRowCount(int viewHeight, int headerHeight, int scrollBarHeight, int rowHeight)
{
    const int rows = (viewHeight - headerHeight - scrollBarHeight) / qMax(rowHeight, 1) - 1;
    // Room for exactly one row would leave none a page, and every row's page a division by zero.
    return rows == 0 ? 1U : static_cast<unsigned int>(rows);
}

int CFilterTreeView::PageOfRow(int row, unsigned int pageRowCount) { return static_cast<int>(static_cast<unsigned int>(row) / pageRowCount + 1); }

QString CFilterTreeView::PageText(int page) { return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0')); }

void CFilterTreeView::StartSearch()
{
    if (!HasSourceModel("StartSearch") || DeferDuringStep([this] { StartSearch(); }))
        return;
    Detach();
    Clear();
    m_bFiltered = false;
}

void CFilterTreeView::EndSearch()
{
    if (!HasSourceModel("EndSearch") || DeferDuringStep([this] { EndSearch(); }))
        return;
    if (Page())
        AttachAndReport();
}

void CFilterTreeView::OnCurrentPageChanged(int page)
{
    if (!HasSourceModel("OnCurrentPageChanged") || DeferDuringStep([this, page] { OnCurrentPageChanged(page); }))
        return;
    if (m_pSourceModel->rowCount() == 0)
        return;
    m_nCurrentPage = page;
    const QString text = PageText(m_nCurrentPage);
    m_pPageModel->SetPageRole(true, text);
    m_pPageModel->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
    scrollTo(m_pPageModel->index(0, 0), EnsureVisible);
}

void CFilterTreeView::OnSignalResizeChanged()
{
    if (!m_pSourceModel || DeferDuringStep([this] { OnSignalResizeChanged(); }))
        return;
    if (m_pSourceModel->rowCount() == 0)
        return;
    Detach();
    if (RunStep(StepKind::Resize) && Page() && AttachAndReport())
        RunDeferredCalls();
}

void CFilterTreeView::DoPaging(bool)
{
    if (!HasSourceModel("DoPaging") || DeferDuringStep([this] { DoPaging(false); }))
        return;
    Page();
}

void CFilterTreeView::DoPaging() { DoPaging(false); }

void CFilterTreeView::OnSignalOkBtnClick()
{
    if (!HasSourceModel("OnSignalOkBtnClick") || DeferDuringStep([this] { OnSignalOkBtnClick(); }))
        return;
    // The numbering writes the source while the view would read it: detached, as elsewhere.
    Detach();
    if (RunStep(StepKind::Paging) && AttachAndReport())
        RunDeferredCalls();
}

void CFilterTreeView::OnSignalStartFiltering(bool start)
{
    if (DeferDuringStep([this, start] { OnSignalStartFiltering(start); }))
        return;
    if (start)
        Detach();
    else
        AttachAndReport();
}

void CFilterTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    QTreeView::mouseReleaseEvent(event);
    Q_EMIT SignalClickRelease(index);
}

void CFilterTreeView::resizeEvent(QResizeEvent* event)
{
    if (!m_pSourceModel)
        return;
    kelui::AbstractItemView::resizeEvent(event);
    if (m_rectLast.isEmpty()) {
        m_rectLast = geometry();
    } else if (geometry() != m_rectLast) {
        // Stored first: a receiver may delete the view.
        m_rectLast = geometry();
        Q_EMIT SignalResizeChanged();
    }
}

bool CFilterTreeView::CheckMouseValid(const QModelIndex& index)
{
    const bool editable = index.data(kelui::ItemFlagsRole).toInt() & Qt::ItemIsEditable;
    return editable || index.data(kelui::ItemPixmap1Role).isValid();
}

bool CFilterTreeView::HasSourceModel(const char* operation) const
{
    if (m_pSourceModel)
        return true;
    qWarning("CFilterTreeView::%s: no source model; SetSourceModel comes first", operation);
    return false;
}

bool CFilterTreeView::DeferDuringStep(std::function<void()> call)
{
    if (!m_bStepRunning)
        return false;
    m_deferredCalls.append(std::move(call));
    return true;
}

bool CFilterTreeView::RunDeferredCalls()
{
    while (!m_bStepRunning && !m_deferredCalls.isEmpty()) {
        if (!Survives(m_deferredCalls.takeFirst()))
            return false;
    }
    return true;
}

void CFilterTreeView::Detach() { SetViewModel(nullptr); }

void CFilterTreeView::Attach() { SetViewModel(m_pPageModel); }

bool CFilterTreeView::AttachAndReport()
{
    Attach();
    return Survives([this] { Q_EMIT SignalReSetColumnWidth(); });
}

bool CFilterTreeView::ResetFilter()
{
    Detach();
    m_pPageModel->SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
    m_pPageModel->SetPageRole(false, QString());
    m_bFiltered = false;
    if (!Page() || !AttachAndReport())
        return false;
    m_pNoPageModel->SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
    m_pNoPageModel->SetPageRole(false, QString());
    return true;
}

bool CFilterTreeView::Page()
{
    // A source deleted during a step's wait leaves nothing to number; the call goes on without it.
    if (!HasSourceModel("DoPaging"))
        return true;
    const QVector<int> rows = RowsInOrder(m_bFiltered);
    m_nPageRowCount = CurrentPageRowCount();
    m_nPageCount = NumberRows(rows, m_nPageRowCount);
    return Survives([&] { Q_EMIT SignalModelChanged(m_nPageCount, rows.size(), true); });
}

void CFilterTreeView::SetViewModel(QAbstractItemModel* model)
{
    if (this->model() == model)
        return;
    // Each model gets a selection model of its own; the old one would pile up as a child of the view.
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(model);
    if (oldSelection && oldSelection != selectionModel())
        oldSelection->deleteLater();
}

unsigned int CFilterTreeView::CurrentPageRowCount() const
{
    return PageRowCount(height(), m_nHeaderHeight, horizontalScrollBar()->sizeHint().height(), m_nRowHeight);
}

QVector<int> CFilterTreeView::RowsInOrder(bool filtered) const
{
    QVector<int> rows;
    if (filtered) {
        const int count = m_pPageModel->rowCount();
        rows.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.append(m_pPageModel->mapToSource(m_pPageModel->index(row, 0)).row());
    } else {
        const int count = m_pSourceModel->rowCount();
        rows.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.append(row);
    }
    return rows;
}

int CFilterTreeView::NumberRows(const QVector<int>& sourceRows, unsigned int pageRowCount)
{
    int page = 0;
    QString text;
    for (int i = 0; i < sourceRows.size(); ++i) {
        const int rowPage = PageOfRow(i, pageRowCount);
        if (rowPage != page) {
            page = rowPage;
            text = PageText(page);
        }
        // An unchanged page is not written again: that would only announce a change to every listener.
        const QModelIndex index = m_pSourceModel->index(sourceRows.at(i), 0);
        if (index.data(pageRole).toString() != text)
            m_pSourceModel->setData(index, text, pageRole);
    }
    return page;
}

bool CFilterTreeView::FilterStep(StepKind kind) { return RunStep(kind) && Page() && AttachAndReport() && RunDeferredCalls(); }

bool CFilterTreeView::RunStep(StepKind kind)
{
    PrepareStep(kind);
    void (CFilterTreeView::*work)() = &CFilterTreeView::ComputeStepOnWorker;
    if (kind == StepKind::Textgroup)
        work = &CFilterTreeView::WaitForFilterFinished;
    else if (kind == StepKind::CustomStr)
        work = &CFilterTreeView::WaitForFilterByCustomStrFinished;
    else if (kind == StepKind::Resize)
        work = &CFilterTreeView::WaitForResize;
    // Set before the job starts; clearing it is the job's last touch of the view.
    m_pStep->workerRunning = true;
    m_bStepRunning = true;
    // Deleted during the wait, the view took the dialog along and waited for the worker first.
    if (!Survives([&] { kelui::UiSingleton<kelui::WaitWatcher>::Instance().RunWithWaitDialog(this, work, this, loadingMovie(), tr("Processing...")); }))
        return false;
    m_bStepRunning = false;
    return ApplyStep();
}

void CFilterTreeView::RunStepHere(StepKind kind)
{
    if (QThread::currentThread() != thread()) {
        Q_ASSERT(m_pStep && m_pStep->kind == kind);
        ComputeStepOnWorker();
        return;
    }
    if (!HasSourceModel("WaitFor") || DeferDuringStep([this, kind] { RunStepHere(kind); }))
        return;
    PrepareStep(kind);
    ComputeStep();
    ApplyStep();
}

void CFilterTreeView::PrepareStep(StepKind kind)
{
    m_pStep.reset(new Step);
    Step& step = *m_pStep;
    step.kind = kind;

    if (kind == StepKind::Paging) {
        step.sourceRows = RowsInOrder(m_bFiltered);
        step.oldTags.reserve(step.sourceRows.size());
        for (int row : qAsConst(step.sourceRows))
            step.oldTags.append(m_pSourceModel->index(row, 0).data(pageRole).toString());
        step.pageRowCount = CurrentPageRowCount();
        return;
    }

    step.test = m_pPageModel->GetRowTest();
    step.test.settings.pageTest = false;
    if (kind == StepKind::Textgroup) {
        step.test.settings.mode = CSortFilterProxyModel::FilterByTextgroup;
    } else if (kind == StepKind::CustomStr) {
        step.test.settings.mode = CSortFilterProxyModel::FilterByCustomStr;
        step.custom = m_strCustom;
    }
    step.rowCount = m_pSourceModel->rowCount();
    if (!step.test.ReadsCellTexts())
        return;
    const int columns = step.test.settings.columnCount;
    step.cellTexts.reserve(step.rowCount * columns);
    for (int row = 0; row < step.rowCount; ++row) {
        for (int column = 0; column < columns; ++column)
            step.cellTexts.append(m_pSourceModel->index(row, column).data().toString());
    }
}

void CFilterTreeView::ComputeStepOnWorker()
{
    Step& step = *m_pStep;
    ComputeStep();
    // The worker's last touch of the view and its step: a destructor waiting for this frees both
    // once the lock is let go.
    const std::lock_guard<std::mutex> lock(step.mutex);
    step.workerRunning = false;
    step.workerDone.notify_all();
}

void CFilterTreeView::ComputeStep()
{
    Step& step = *m_pStep;
    if (step.kind == StepKind::Paging) {
        const int rows = step.sourceRows.size();
        step.newTags.reserve(rows);
        QString text;
        for (int i = 0; i < rows && !step.Cancelled(); ++i) {
            const int page = PageOfRow(i, step.pageRowCount);
            if (page != step.pageCount) {
                step.pageCount = page;
                text = PageText(page);
            }
            step.newTags.append(text);
        }
        return;
    }

    if (step.kind == StepKind::CustomStr) {
        step.custom.replace(QLatin1Char(' '), QLatin1Char('*'));
        step.test.settings.pattern = QRegExp(step.custom, Qt::CaseInsensitive, QRegExp::Wildcard);
    }
    const int columns = step.test.settings.columnCount;
    const bool withTexts = !step.cellTexts.isEmpty();
    step.accepted.resize(step.rowCount);
    for (int row = 0; row < step.rowCount && !step.Cancelled(); ++row)
        step.accepted[row] = step.test.Accepts(QString(), withTexts ? step.cellTexts.constData() + row * columns : nullptr, withTexts ? columns : 0);
}

bool CFilterTreeView::ApplyStep()
{
    const std::unique_ptr<Step> step = std::move(m_pStep);
    switch (step->kind) {
    case StepKind::Textgroup:
    case StepKind::CustomStr:
        for (CSortFilterProxyModel* proxy : { m_pPageModel, m_pNoPageModel }) {
            proxy->SetPageRole(false, QString());
            proxy->SetCoustomFilter(step->test.settings.mode, step->test.settings.pattern);
            proxy->ReFilter(step->kind == StepKind::CustomStr ? step->test.settings.pattern : emptyPattern(), step->test, step->accepted);
        }
        if (step->kind == StepKind::CustomStr)
            m_strCustom = step->custom;
        m_bFiltered = true;
        break;
    case StepKind::Resize:
        m_pPageModel->SetPageRole(false, QString());
        m_pPageModel->ReFilter(emptyPattern(), step->test, step->accepted);
        break;
    case StepKind::Paging:
        // The rows numbered went with a source deleted during the wait, as DoPaging() would say.
        if (!HasSourceModel("DoPaging"))
            return true;
        for (int i = 0; i < step->sourceRows.size(); ++i) {
            if (step->newTags.at(i) != step->oldTags.at(i))
                m_pSourceModel->setData(m_pSourceModel->index(step->sourceRows.at(i), 0), step->newTags.at(i), pageRole);
        }
        m_nPageRowCount = step->pageRowCount;
        m_nPageCount = step->pageCount;
        return Survives([&] { Q_EMIT SignalModelChanged(m_nPageCount, step->sourceRows.size(), true); });
    }
    return true;
}

void CFilterTreeView::Sort(int column, Qt::SortOrder order)
{
    if (!HasSourceModel("Sort") || DeferDuringStep([this, column, order] { Sort(column, order); }))
        return;
    m_pPageModel->setSortRole(Qt::DisplayRole);
    m_pPageModel->SetPageRole(false, QString());
    m_pPageModel->setFilterRegExp(emptyPattern());
    m_pPageModel->sort(column, order);
    const int pageCount = NumberRows(RowsInOrder(true), CurrentPageRowCount());
    if (Survives([&] { Q_EMIT SignalModelChanged(pageCount, m_pPageModel->rowCount(), true); }))
        OnCurrentPageChanged(1);
}

}
