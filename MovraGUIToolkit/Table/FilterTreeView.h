#ifndef MOVRAGUITOOLKIT_TABLE_FILTERTREEVIEW_H
#define MOVRAGUITOOLKIT_TABLE_FILTERTREEVIEW_H

#include "movraguitoolkit_export.h"

#include "Table/TreeView.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QSortFilterProxyModel;

namespace kelui {
class TreeViewItem;
class TreeViewModel;
}

namespace MovraGUIToolkit {

class CSortFilterProxyModel;

/**
 * Shows the top-level rows of a kelui::TreeViewModel one page at a time, a page holding one row
 * fewer than fit the view's height; sorts them by a column and filters them by per-column lists
 * of allowed values or by a search text.
 *
 * The paging steps write each row's page as 'Page001', 'Page002', ... into Qt::WhatsThisRole of
 * its column-0 cell and report the page and row counts through SignalModelChanged(); a pager
 * then shows a page through OnCurrentPageChanged(). While filtering, the view is detached from
 * its models and a modal wait dialog runs; the rows are tested on a worker thread from a copy of
 * their texts, and the models are changed on the GUI thread once the worker has finished. Rows
 * added or removed meanwhile, and any other call that changes the models, take effect after it,
 * in the order they came. Each time the view is attached again it emits
 * SignalReSetColumnWidth(), so that the owner restores its column widths. The view may be deleted
 * during the wait (its window closed, or deleteLater() run by the wait's event loop): it stops the
 * worker's step first, the wait dialog goes with it, and the call that started the step returns
 * without touching it or emitting anything more. The same holds when a receiver of
 * SignalModelChanged() or SignalReSetColumnWidth() deletes the view, or starts a filter during
 * which it is deleted, at any depth: every call on the way back returns at once.
 *
 * SetSourceModel() comes first: until then, and for a null model, calls are refused with a
 * warning.
 */
class MOVRAGUITOOLKIT_EXPORT CFilterTreeView : public kelui::TreeView {
    Q_OBJECT

public:
    explicit CFilterTreeView(QWidget* parent = nullptr);
    ~CFilterTreeView() override;

    /** The model (not owned) whose top-level rows are paged; once it is destroyed the view has none. Writes no page and emits nothing. */
    void SetSourceModel(kelui::TreeViewModel* pSourceModel);
    /** Appends the items to the source's top level (the source takes them); no paging. An empty list does nothing. */
    void AddTopLevelItems(const QList<kelui::TreeViewItem*>& items);
    int TopLevelItemCount() const;
    /** Removes every top-level row of the source. */
    void Clear();
    /** The rows that pass the filter, on every page. */
    QSortFilterProxyModel* GetModelNoPageInfo() const;

    /** Sort the rows that pass the filter, number them in their new order and show page 1. */
    void SetAscendingOrder(int column);
    void SetDescendingOrder(int column);
    /** Keeps the rows of GetModelNoPageInfo() in source order from its next sort on. */
    void SetNotSort();

    /**
     * Keeps the rows whose cells lie in the lists of allowed values (one list and one flag per
     * source column; a flag true leaves the column untested), then numbers them. Column 0 passes
     * when the first string of its list holds the cell's text; an empty cell reads as
     * CSortFilterProxyModel::BlankText(). Vectors of unequal size are refused.
     */
    void StartFilterByTextgroup(const std::vector<QStringList>& listQstringFilter, const std::vector<bool>& vsSelectAll);
    /**
     * Keeps the rows with a cell that matches the text as a wildcard pattern ignoring case, each
     * blank read as "*", then numbers them: 'front 01' finds 'Front camera 01'.
     */
    void StartFilterByCustomStr(const QString& text);
    /** Drops the filters and numbers every source row; the proxies show the change at their next re-filter. */
    void ResetFilterModel();

    /**
     * The filtering steps that the wait dialog runs: on the worker they test the rows copied for
     * them; called alone on the GUI thread they copy, test and apply in one go.
     */
    void WaitForFilterFinished();
    void WaitForFilterByCustomStrFinished();
    void WaitForResize();

    /** Kept for subclasses; the view does not read it. */
    void SetOpenMouseState(bool open);

    /**
     * Rows per page for a view of that height: the rows that fit below the header and the
     * horizontal scroll bar, less one. Room for one row gives one; room for none gives the
     * largest number, which puts every row on page 1.
     */
    static unsigned int PageRowCount(int viewHeight, int headerHeight, int scrollBarHeight, int rowHeight);
    /** The page, from 1, of the row at position row (from 0). */
    static int PageOfRow(int row, unsigned int pageRowCount);
    /** 'Page' and the page number of at least three digits: 'Page007', 'Page1000'. */
    static QString PageText(int page);

public Q_SLOTS:
    /** Detaches the view and empties the source, ready for rows to arrive. */
    void StartSearch();
    /** Numbers the rows and attaches the view. */
    void EndSearch();
    /** Shows the page; nothing happens while the source is empty. */
    void OnCurrentPageChanged(int page);
    void OnSignalResizeChanged();
    /** Numbers the rows (those that pass the filter, in the view's order, when filtered) and emits SignalModelChanged(). */
    void DoPaging(bool unused);
    void DoPaging();
    /** DoPaging() behind the wait dialog, the view detached meanwhile. */
    void OnSignalOkBtnClick();
    /** true detaches the view; false attaches it and emits SignalReSetColumnWidth(). */
    void OnSignalStartFiltering(bool start);

Q_SIGNALS:
    /** On every mouse release, with the index under it (invalid outside the rows). */
    void SignalClickRelease(const QModelIndex& index);
    /** After each numbering: the last page (0 without rows), the rows numbered, and true. */
    void SignalModelChanged(int pageCount, int rowCount, bool changed);
    /** The view's geometry changed since the last resize; the view re-pages after it, queued. */
    void SignalResizeChanged();
    /** Never emitted. */
    void SignalSetPageFirstNum(int first, int second);
    void SignalReSetColumnWidth();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /** True for a cell that is editable (kelui::ItemFlagsRole) or carries its first cell picture (kelui::ItemPixmap1Role). */
    virtual bool CheckMouseValid(const QModelIndex& index);

private:
    struct Step;
    enum class StepKind;

    // RunDeferredCalls, AttachAndReport, ResetFilter, Page, FilterStep, RunStep and ApplyStep
    // emit a signal of the view or wait, directly or below, through Survives: their false says
    // the view is gone, and the caller returns at once without touching it.
    template <typename Call> bool Survives(Call&& call);
    bool HasSourceModel(const char* operation) const;
    bool DeferDuringStep(std::function<void()> call);
    bool RunDeferredCalls();
    void Detach();
    void Attach();
    bool AttachAndReport();
    void SetViewModel(QAbstractItemModel* model);
    bool ResetFilter();
    bool Page();
    unsigned int CurrentPageRowCount() const;
    QVector<int> RowsInOrder(bool filtered) const;
    int NumberRows(const QVector<int>& sourceRows, unsigned int pageRowCount);
    bool FilterStep(StepKind kind);
    bool RunStep(StepKind kind);
    void RunStepHere(StepKind kind);
    void PrepareStep(StepKind kind);
    void ComputeStepOnWorker();
    void ComputeStep();
    bool ApplyStep();
    void Sort(int column, Qt::SortOrder order);

    QPointer<kelui::TreeViewModel> m_pSourceModel;
    CSortFilterProxyModel* m_pPageModel;
    CSortFilterProxyModel* m_pNoPageModel;
    QString m_strCustom;
    bool m_bFiltered;
    QRect m_rectLast;
    int m_nCurrentPage;
    int m_nRowHeight;
    int m_nHeaderHeight;
    unsigned int m_nPageRowCount;
    int m_nPageCount;
    bool m_bOpenMouseState;

    std::unique_ptr<Step> m_pStep;
    bool m_bStepRunning;
    QList<std::function<void()>> m_deferredCalls;
};

}

#endif
