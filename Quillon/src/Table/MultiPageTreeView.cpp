#include "Table/MultiPageTreeView.h"

#include "Table/PagerCtrl.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace kelui {

namespace {

    constexpr int pageTagRole = Qt::UserRole + 1;

}

QString PageTag(uint page) { return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0')); }

MultiPageTreeView::MultiPageTreeView(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MultiPageTreeView"));
    setWindowTitle(QStringLiteral("CMultiPageTreeView"));
    resize(751, 431);

    auto* gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    m_pTreeView = new QTreeView(this);
    m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
    m_pTreeView->setRootIsDecorated(false);
    gridLayout_2->addWidget(m_pTreeView, 0, 0);

    m_pFramePage = new QFrame(this);
    m_pFramePage->setObjectName(QStringLiteral("m_pFramePage"));
    m_pFramePage->setFrameShape(QFrame::NoFrame);
    m_pFramePage->setFrameShadow(QFrame::Plain);
    auto* gridLayout = new QGridLayout(m_pFramePage);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(9, 2, 9, 5);
    auto* label = new QLabel(tr("Total"), m_pFramePage);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    m_pLabelTotalItem = new QLabel(QStringLiteral("1"), m_pFramePage);
    m_pLabelTotalItem->setObjectName(QStringLiteral("m_pLabelTotalItem"));
    horizontalLayout->addWidget(m_pLabelTotalItem);
    horizontalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* label_10 = new QLabel(tr("Page"), m_pFramePage);
    label_10->setObjectName(QStringLiteral("label_10"));
    horizontalLayout->addWidget(label_10);
    m_pLabelCurPage = new QLabel(QStringLiteral("1/1"), m_pFramePage);
    m_pLabelCurPage->setObjectName(QStringLiteral("m_pLabelCurPage"));
    horizontalLayout->addWidget(m_pLabelCurPage);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    m_pPageCtrl = new PagerCtrl(m_pFramePage);
    m_pPageCtrl->setObjectName(QStringLiteral("m_pPageCtrl"));
    m_pPageCtrl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pPageCtrl->setMinimumSize(400, 0);
    horizontalLayout->addWidget(m_pPageCtrl);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    gridLayout_2->addWidget(m_pFramePage, 1, 0);

    m_pTreeView->installEventFilter(this);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSortRole(-1);
    m_pProxyModel->setDynamicSortFilter(false);
    connect(m_pPageCtrl, &PagerCtrl::SignalShowPage, this, &MultiPageTreeView::OnGotoPage);
}

MultiPageTreeView::~MultiPageTreeView() = default;

uint MultiPageTreeView::GetCurrentPage() const { return m_uCurPage; }

uint MultiPageTreeView::GetPageCount() const { return m_uPageCount; }

QTreeView* MultiPageTreeView::GetTreeView() const { return m_pTreeView; }

void MultiPageTreeView::SetModel(QAbstractItemModel* model)
{
    Q_ASSERT_X(model, "MultiPageTreeView::SetModel", "pModel");
    if (!model)
        return;
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    // The model shown before may outlive this call and go later: its end must not take the
    // proxy's source, which is another model by then.
    disconnect(m_modelDestroyed);
    m_pModel = model;
    connect(model, &QAbstractItemModel::rowsInserted, this, &MultiPageTreeView::OnModelChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MultiPageTreeView::OnModelChanged);
    // The tags are the rows' own data: a model refilled by a reset carries none, and rows that move
    // at the top level keep the pages of their old places.
    connect(model, &QAbstractItemModel::modelReset, this, &MultiPageTreeView::OnModelChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, [this](const QModelIndex& from, int, int, const QModelIndex& to) {
        if (!from.isValid() || !to.isValid())
            OnModelChanged();
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this](const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint) {
        if (hint != QAbstractItemModel::HorizontalSortHint && (parents.isEmpty() || parents.contains(QPersistentModelIndex())))
            OnModelChanged();
    });
    m_pProxyModel->setSourceModel(model);
    // Qt's proxy forgets a destroyed source without a reset: the tree view would go on with
    // indexes into its freed mapping. Connected after Qt's own handler, which has let the source
    // go, and to the proxy: a model that is this view's child goes after the proxy, when the view
    // itself is being destroyed.
    QSortFilterProxyModel* const proxy = m_pProxyModel;
    m_modelDestroyed = connect(model, &QObject::destroyed, proxy, [proxy] { proxy->setSourceModel(nullptr); });
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterRole(pageTagRole);
    if (m_pTreeView)
        m_pTreeView->setModel(m_pProxyModel);
    m_uCurPage = 1;
    if (m_pTreeView && m_pTreeView->isSortingEnabled())
        model->sort(0, m_pTreeView->header()->sortIndicatorOrder());
    // Paged at once, shown or not: filtering on tags no row carries yet would show an empty page
    // until the next resize. A hidden view has its layout applied first, so that the tree view
    // is measured at the size the view already has.
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    Paging();
    m_pLabelTotalItem->setText(QString::number(model->rowCount()));
}

void MultiPageTreeView::SetSortingEnabled(bool enabled, int role)
{
    if (!m_pTreeView)
        return;
    m_pTreeView->setSortingEnabled(enabled);
    if (enabled) {
        m_pProxyModel->setSortRole(role);
        connect(m_pTreeView->header(), &QHeaderView::sectionClicked, this, &MultiPageTreeView::OnSortTable, Qt::UniqueConnection);
    } else {
        disconnect(m_pTreeView->header(), &QHeaderView::sectionClicked, this, &MultiPageTreeView::OnSortTable);
    }
}

void MultiPageTreeView::OnSortTable(int column)
{
    const QPointer<QHeaderView> header = qobject_cast<QHeaderView*>(sender());
    if (!header || !m_pModel)
        return;
    const QPointer<MultiPageTreeView> self(this);
    Qt::SortOrder order = header->sortIndicatorOrder();
    Q_EMIT SignalTableHeaderClicked(column);
    // Its receivers may delete the view, the model it pages, or the tree view with the header that
    // was clicked: the click still sorts the model, in the order the header showed.
    if (!self || !m_pModel)
        return;
    if (header)
        order = header->sortIndicatorOrder();
    m_pModel->sort(column, order);
    Paging();
}

void MultiPageTreeView::OnGotoPage(uint page)
{
    if (page == m_uCurPage)
        return;
    m_uCurPage = page;
    ShowCurrentPage();
}

void MultiPageTreeView::OnModelChanged()
{
    // Coalesced: a burst of insertions re-tags the model once, after the burst.
    if (m_bPagingQueued)
        return;
    m_bPagingQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bPagingQueued = false;
            if (!m_pModel)
                return;
            m_pLabelTotalItem->setText(QString::number(m_pModel->rowCount()));
            Paging();
        },
        Qt::QueuedConnection);
}

bool MultiPageTreeView::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the tree view's own destruction sends events here, while it is no tree view any more.
    if (event->type() == QEvent::StyleChange && watched == m_pTreeView.data())
        Paging();
    return QFrame::eventFilter(watched, event);
}

void MultiPageTreeView::resizeEvent(QResizeEvent* event)
{
    if (!m_pModel)
        return;
    Paging();
    QFrame::resizeEvent(event);
}

void MultiPageTreeView::ShowCurrentPage()
{
    // Matched whole: page 100's tag must not match the tags of pages 1000 to 1009.
    m_pProxyModel->setFilterRegExp(QRegExp(QLatin1Char('^') + QRegExp::escape(PageTag(m_uCurPage)) + QLatin1Char('$'), Qt::CaseInsensitive));
    m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(m_uCurPage).arg(m_uPageCount));
}

void MultiPageTreeView::Paging()
{
    if (!m_pModel || !m_pProxyModel->sourceModel() || !m_pTreeView)
        return;
    const int rows = m_pModel->rowCount();
    // Row height from the first row shown; an empty page (untagged rows) is measured unfiltered.
    if (m_pProxyModel->rowCount() == 0 && rows > 0)
        m_pProxyModel->setFilterRegExp(QRegExp());
    const int rowHeight = m_pTreeView->sizeHintForRow(0);
    if (rows > 0 && rowHeight <= 0) {
        ShowCurrentPage();
        return;
    }
    const int available = m_pTreeView->height() - m_pTreeView->header()->height();
    const int rowsPerPage = rows > 0 ? available / rowHeight : 1;
    if (rowsPerPage <= 0) {
        ShowCurrentPage();
        return;
    }
    if (rows > 0) {
        {
            // One change for the whole column: a change per row made every paging quadratic in the proxy.
            const QSignalBlocker blocker(m_pModel);
            for (int row = 0; row < rows; ++row)
                m_pModel->setData(m_pModel->index(row, 0), PageTag(uint(row / rowsPerPage + 1)), pageTagRole);
        }
        Q_EMIT m_pModel->dataChanged(m_pModel->index(0, 0), m_pModel->index(rows - 1, 0), { pageTagRole });
    }
    m_uPageCount = rows > 0 ? uint((rows - 1) / rowsPerPage + 1) : 0;
    m_uCurPage = qBound(1u, m_uCurPage, qMax(1u, m_uPageCount));
    ShowCurrentPage();
    m_pPageCtrl->SetPageCount(m_uPageCount);
    m_pPageCtrl->ShowSelectedPage(m_uCurPage);
}

}
