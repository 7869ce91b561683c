#ifndef QUILLON_TABLE_MULTIPAGETREEVIEW_H
#define QUILLON_TABLE_MULTIPAGETREEVIEW_H

#include "quillon_export.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QPointer>

class QAbstractItemModel;
class QFrame;
class QLabel;
class QSortFilterProxyModel;
class QTreeView;

namespace kelui {

class PagerCtrl;

/** The page tag of a row: "Page" and the page number in at least three digits (Page001, Page1000). */
QUILLON_EXPORT QString PageTag(uint page);

/**
 * A tree view that shows a caller's model one page at a time, with a bar below it showing the row
 * count, the current page and page count, and a pager. A page holds as many rows as fit into the
 * view's height. Each top-level row of the caller's model is tagged with its page in column 0
 * under role Qt::UserRole + 1 (the view writes these tags; keep no data of your own there), and a
 * filter proxy shows the rows whose tag is the current page's. The model is re-paged on resizes,
 * style changes and sorting, and after row insertions, removals and top-level moves, resets and
 * layout changes that may reorder the top level; the current page is kept within the page count.
 */
class QUILLON_EXPORT MultiPageTreeView : public QFrame {
    Q_OBJECT

public:
    explicit MultiPageTreeView(QWidget* parent = nullptr);
    ~MultiPageTreeView() override;

    /** Shows model from its first page (not null, not owned); a model destroyed first is forgotten. */
    void SetModel(QAbstractItemModel* model);
    /** Switches sorting by header clicks on or off; role is the proxy's sort role while on. */
    void SetSortingEnabled(bool enabled, int role);

    uint GetCurrentPage() const;
    uint GetPageCount() const;
    /** The tree view of the rows; null once a caller deleted it, and then nothing is paged. */
    QTreeView* GetTreeView() const;

Q_SIGNALS:
    void SignalTableHeaderClicked(int column);

public Q_SLOTS:
    void OnGotoPage(uint page);
    void OnModelChanged();
    void OnSortTable(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Paging();
    void ShowCurrentPage();

    QPointer<QTreeView> m_pTreeView;
    QFrame* m_pFramePage = nullptr;
    QLabel* m_pLabelTotalItem = nullptr;
    QLabel* m_pLabelCurPage = nullptr;
    PagerCtrl* m_pPageCtrl = nullptr;
    QPointer<QAbstractItemModel> m_pModel;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
    uint m_uCurPage = 1;
    uint m_uPageCount = 0;
    bool m_bPagingQueued = false;
    QMetaObject::Connection m_modelDestroyed;
};

}

#endif
