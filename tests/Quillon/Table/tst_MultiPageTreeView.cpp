/*
 * Exercises a view that splits a model's rows into pages by how many fit its height, writes a page
 * tag into the source rows and shows the rows tagged for the current page through a model of its
 * own. Tests usually fill a model, set it, show the view and call fitRows to get a known page
 * size, then compare the tags in the source model, the rows in the tree view and the labels.
 * Paging after a resize or SetModel is checked at once, while paging after a model's own changes
 * is queued, so those tests wait with QTRY_COMPARE.
 */
#include "Table/MultiPageTreeView.h"
#include "Table/PagerCtrl.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using kelui::MultiPageTreeView;

namespace {

// The role under which the view stores its page tags in the source model. The tests read tags back
// through it, and MovableRowsModel accepts writes for this role alone.
constexpr int tagRole = Qt::UserRole + 1;

// Appends rows without clearing the old ones. The four-digit padding makes text order equal number
// order, which the sorting tests rely on; with first 8 and rows 4 it adds "row 0008" to "row
// 0011".
void fillNumbered(QStandardItemModel& model, int rows, int first = 0)
{
    for (int row = first; row < first + rows; ++row)
        model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(row, 4, 10, QLatin1Char('0'))));
}

// A model that refills itself with one reset, as models that reload their rows do.
class RefillingModel : public QStandardItemModel {
public:
    void refill(int rows, int first)
    {
        beginResetModel();
        {
            // Blocked signals keep the single removals and insertions silent. The inner scope must
            // end before endResetModel, or the block would swallow the reset signal too and
            // listeners would keep their old state.
            const QSignalBlocker blocker(this);
            removeRows(0, rowCount());
            fillNumbered(*this, rows, first);
        }
        endResetModel();
    }
};

// Rows of a text and a page tag that can move, which standard item models cannot.
class MovableRowsModel : public QAbstractListModel {
public:
    explicit MovableRowsModel(int rows)
    {
        for (int row = 0; row < rows; ++row)
            m_rows.append({ QStringLiteral("row %1").arg(row, 4, 10, QLatin1Char('0')), QString() });
    }
    // A valid parent has no children, which keeps the list flat.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_rows.at(index.row()).first;
        return role == tagRole ? QVariant(m_rows.at(index.row()).second) : QVariant();
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || role != tagRole)
            return false;
        m_rows[index.row()].second = value.toString();
        // Without this signal a proxy that filters on the tag would not learn that the row now
        // belongs to another page.
        Q_EMIT dataChanged(index, index, { role });
        return true;
    }
    // Moves top-level rows only. The count is checked before beginMoveRows, which would otherwise
    // get a last row below the first; beginMoveRows itself refuses a destination inside the moved
    // range, and it must run before m_rows changes.
    bool moveRows(const QModelIndex& from, int first, int count, const QModelIndex& to, int destination) override
    {
        if (from.isValid() || to.isValid() || count <= 0 || !beginMoveRows(from, first, first + count - 1, to, destination))
            return false;
        const QVector<QPair<QString, QString>> moving = m_rows.mid(first, count);
        m_rows.remove(first, count);
        // The destination counts rows as they were before the move, so a move downwards loses the
        // rows just removed: rows 0 to 4 of 25 sent to 25 are inserted from 25 - 5 = 20 on.
        const int at = destination > first ? destination - count : destination;
        for (int i = 0; i < count; ++i)
            m_rows.insert(at + i, moving.at(i));
        endMoveRows();
        return true;
    }

private:
    QVector<QPair<QString, QString>> m_rows;
};

// The view must have a QLabel with this object name, since the search result is read directly.
QString label(const MultiPageTreeView& view, const char* name) { return view.findChild<QLabel*>(QLatin1String(name))->text(); }

// Gives the tree view room for exactly rows rows and lets the view page.
void fitRows(MultiPageTreeView& view, int rows)
{
    QTreeView* tree = view.GetTreeView();
    // Measures the first row on the current page, so the view must already show at least one;
    // without a row the hint is -1 and the check below fails.
    const int rowHeight = tree->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    // Half a row of slack lets the wanted rows fit whole without making room for one more: with
    // rows 20 pixels high, 10 rows get 210 pixels below the header.
    const int height = tree->header()->height() + rows * rowHeight + rowHeight / 2;
    tree->setFixedHeight(height);
    QTRY_COMPARE(tree->height(), height);
    // The fixed height changes only the inner tree view; resizing the outer view by a pixel makes
    // it page with the new room.
    view.resize(view.width() + 1, view.height() + 1);
}

// The first column of the rows the tree view shows.
QStringList shownRows(const MultiPageTreeView& view)
{
    // Reads the tree view's own model, not the source model, so the result holds just the rows
    // that pass the page filter, in display order.
    QStringList rows;
    const QAbstractItemModel* model = view.GetTreeView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

}

class tst_MultiPageTreeView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pageTags_data();
    void pageTags();
    void tagsRowsByPage();
    void goesToPagesThroughThePager();
    void clampsTheCurrentPageWhenPagesGo();
    void tagsMatchWhole();
    void sortsOnHeaderClicksOnce();
    void pagesNewRows();
    void pagesFromAnEmptyCurrentPage();
    void modelDestroyedFirstIsForgotten();
    void modelOfTheViewGoesWithIt();
    void showsTheLastModelWhateverGoesBefore_data();
    void showsTheLastModelWhateverGoesBefore();
    void sortsWhenAReceiverDeletesTheTreeView();
    void pagesAfterAReset();
    void pagesAfterALayoutChange();
    void pagesAfterTopLevelMoves();
    void anotherModelStartsOnPageOne();
    void showsFirstPageOnceModelIsSet_data();
    void showsFirstPageOnceModelIsSet();

private:
    // The view on screen over rows numbered rows, with room for rowsPerPage of them.
    void showPaged(int rows, int rowsPerPage)
    {
        // The rows go in before fitRows is called, because it needs a shown row to measure.
        fillNumbered(*m_model, rows);
        m_view->SetModel(m_model);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        fitRows(*m_view, rowsPerPage);
    }

    // Created without a parent and deleted in cleanup. A test that deletes it sooner must set the
    // pointer to null, or cleanup would delete it twice.
    RefillingModel* m_model = nullptr;
    // Watches m_model and turns breaches of the item model rules, such as row signals that don't
    // fit the row count, into test failures. It has to go before the model.
    QAbstractItemModelTester* m_tester = nullptr;
    MultiPageTreeView* m_view = nullptr;
};

// Qt Test runs this before each test function and again for each data row, so no page, tag or
// connection carries over.
void tst_MultiPageTreeView::init()
{
    m_model = new RefillingModel;
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_view = new MultiPageTreeView;
    m_view->resize(700, 400);
}

void tst_MultiPageTreeView::cleanup()
{
    // The view goes while its model still lives; modelDestroyedFirstIsForgotten covers the
    // opposite order.
    delete m_view;
    delete m_tester;
    delete m_model;
}

void tst_MultiPageTreeView::pageTags_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("tag");
    QTest::newRow("one digit") << 1u << "Page001";
    QTest::newRow("two digits") << 12u << "Page012";
    // Three digits are a minimum width, not a limit: page 1000 keeps all four, which makes
    // "Page100" a prefix of "Page1000".
    QTest::newRow("four digits") << 1000u << "Page1000";
}

void tst_MultiPageTreeView::pageTags()
{
    QFETCH(uint, page);
    QTEST(kelui::PageTag(page), "tag");
}

// With room for 10, the 25 rows fall into pages of 10, 10 and 5, so the tag changes between rows 9
// and 10 and the last row is on page 3.
void tst_MultiPageTreeView::tagsRowsByPage()
{
    fillNumbered(*m_model, 25);
    m_view->SetModel(m_model);
    // The total counts the source rows and is right as soon as the model is set, before the view
    // is shown.
    QCOMPARE(label(*m_view, "m_pLabelTotalItem"), QStringLiteral("25"));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fitRows(*m_view, 10);

    QCOMPARE(m_view->GetPageCount(), 3u);
    QCOMPARE(m_model->index(0, 0).data(tagRole).toString(), QStringLiteral("Page001"));
    QCOMPARE(m_model->index(9, 0).data(tagRole).toString(), QStringLiteral("Page001"));
    QCOMPARE(m_model->index(10, 0).data(tagRole).toString(), QStringLiteral("Page002"));
    QCOMPARE(m_model->index(24, 0).data(tagRole).toString(), QStringLiteral("Page003"));
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("1/3"));
    QCOMPARE(shownRows(*m_view).size(), 10);
    QCOMPARE(m_view->findChild<kelui::PagerCtrl*>()->GetPageCount(), 3u);
}

void tst_MultiPageTreeView::goesToPagesThroughThePager()
{
    showPaged(25, 10);

    auto* pager = m_view->findChild<kelui::PagerCtrl*>();
    // Pages count from 1, so page 2 starts at source row (2 - 1) * 10 = 10. Selecting it in the
    // pager must move the view as well as the pager.
    pager->ShowSelectedPage(2);
    QCOMPARE(m_view->GetCurrentPage(), 2u);
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0010"));
    QCOMPARE(shownRows(*m_view).last(), QStringLiteral("row 0019"));
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("2/3"));
    pager->ShowSelectedPage(3);
    QCOMPARE(shownRows(*m_view).size(), 5);
}

void tst_MultiPageTreeView::clampsTheCurrentPageWhenPagesGo()
{
    showPaged(25, 10);
    m_view->findChild<kelui::PagerCtrl*>()->ShowSelectedPage(2);

    // Room for 30 rows leaves a single page while page 2 is current. The view has to fall back to
    // page 1 and also retag rows that were on pages 2 and 3, or they would stay hidden.
    fitRows(*m_view, 30);
    QCOMPARE(m_view->GetPageCount(), 1u);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("1/1"));
    QCOMPARE(m_model->index(24, 0).data(tagRole).toString(), QStringLiteral("Page001"));
    QCOMPARE(shownRows(*m_view).size(), 25);
}

void tst_MultiPageTreeView::tagsMatchWhole()
{
    // One row per page gives the tags "Page1000" to "Page1005", which all begin with "Page100". A
    // prefix match for page 100 would show seven rows instead of the one at index 99.
    showPaged(1005, 1);
    QCOMPARE(m_view->GetPageCount(), 1005u);

    m_view->OnGotoPage(100);
    QCOMPARE(shownRows(*m_view), QStringList({ QStringLiteral("row 0099") }));
}

void tst_MultiPageTreeView::sortsOnHeaderClicksOnce()
{
    fillNumbered(*m_model, 12);
    m_view->SetSortingEnabled(true, Qt::DisplayRole);
    // Enabling sorting twice must not make one click report or sort twice, which the spy's count
    // of 1 checks.
    m_view->SetSortingEnabled(true, Qt::DisplayRole);
    m_view->SetModel(m_model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fitRows(*m_view, 5);

    QSignalSpy clicked(m_view, &MultiPageTreeView::SignalTableHeaderClicked);
    QHeaderView* header = m_view->GetTreeView()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    // The test doesn't assume which way the first click sorts; it reads the indicator and expects
    // row 0 or row 11 on top accordingly.
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const QString first = m_model->index(0, 0).data().toString();
    QCOMPARE(first, order == Qt::AscendingOrder ? QStringLiteral("row 0000") : QStringLiteral("row 0011"));
    // Tags must follow the new order: 12 rows at 5 per page put indexes 0 to 4 on page 1 and 10 to
    // 11 on page 3.
    QCOMPARE(m_model->index(0, 0).data(tagRole).toString(), QStringLiteral("Page001"));
    QCOMPARE(m_model->index(11, 0).data(tagRole).toString(), QStringLiteral("Page003"));
    QCOMPARE(shownRows(*m_view).first(), first);
}

void tst_MultiPageTreeView::modelDestroyedFirstIsForgotten()
{
    m_view->SetModel(m_model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fillNumbered(*m_model, 12); // queues a paging
    delete m_tester;
    m_tester = nullptr;
    delete m_model;
    m_model = nullptr;

    // Delivers the queued paging now, when its model is already gone, instead of leaving it to a
    // later event loop. The resize after it tries the direct route to the same paging.
    QCoreApplication::sendPostedEvents(m_view, QEvent::MetaCall);
    m_view->resize(m_view->width() + 10, m_view->height());
    QCOMPARE(m_view->GetTreeView()->model()->rowCount(), 0);
    // Painted, the rows once shown must be gone from the proxy's mapping too.
    m_view->grab();
}

void tst_MultiPageTreeView::modelOfTheViewGoesWithIt()
{
    auto* view = new MultiPageTreeView;
    // As a child of the view, the model is deleted by the view's base class destructor, after the
    // MultiPageTreeView part has been destroyed. Nothing of that part may still react to the
    // model's end.
    auto* model = new QStandardItemModel(view);
    fillNumbered(*model, 12);
    view->SetModel(model);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QPointer<QStandardItemModel> gone(model);

    delete view;

    QVERIFY(gone.isNull());
}

void tst_MultiPageTreeView::showsTheLastModelWhateverGoesBefore_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstRow");

    // Models "A" (rows 0 to 24) and "B" (rows 500 to 524) are set in the order of "shown"; "a" stands for A's parent.
    QTest::newRow("the one before deleted") << QStringLiteral("AB") << QStringLiteral("A") << 10 << QStringLiteral("row 0500");
    QTest::newRow("the parent of the one before deleted") << QStringLiteral("AB") << QStringLiteral("a") << 10 << QStringLiteral("row 0500");
    // Setting the same model twice must leave nothing behind that ties the view to A once B is
    // shown.
    QTest::newRow("the first, set twice, deleted") << QStringLiteral("AAB") << QStringLiteral("A") << 10 << QStringLiteral("row 0500");
    // A is shown again after B, so losing B must not empty the view, although B was set after A's
    // first turn.
    QTest::newRow("the one between deleted") << QStringLiteral("ABA") << QStringLiteral("B") << 10 << QStringLiteral("row 0000");
    // Losing the shown model leaves no rows, and value(0) on an empty list yields the empty string
    // expected here.
    QTest::newRow("the shown one deleted") << QStringLiteral("AB") << QStringLiteral("B") << 0 << QString();
    QTest::newRow("the parent of the shown one deleted") << QStringLiteral("BA") << QStringLiteral("a") << 0 << QString();
}

void tst_MultiPageTreeView::showsTheLastModelWhateverGoesBefore()
{
    QFETCH(QString, shown);
    QFETCH(QString, deleted);
    QFETCH(int, rows);
    QFETCH(QString, firstRow);

    // QPointers turn null when their object is deleted, directly or through its parent, so the
    // deletions at the end of the test are harmless for objects that are already gone.
    QPointer<QObject> parentOfA = new QObject;
    QPointer<QStandardItemModel> a = new QStandardItemModel(parentOfA);
    QPointer<QStandardItemModel> b = new QStandardItemModel;
    fillNumbered(*a, 25);
    fillNumbered(*b, 25, 500);
    for (const QChar model : shown)
        m_view->SetModel(model == QLatin1Char('A') ? a.data() : b.data());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fitRows(*m_view, 10);

    if (deleted == QLatin1String("A"))
        delete a;
    else if (deleted == QLatin1String("B"))
        delete b;
    else
        delete parentOfA;
    // Compared without waiting: the view has to react to the deletion itself, not at the next
    // paging.
    QCOMPARE(shownRows(*m_view).size(), rows);
    QCOMPARE(shownRows(*m_view).value(0), firstRow);
    // Paged again, the rows are still there.
    m_view->resize(m_view->width() + 10, m_view->height());
    QCOMPARE(shownRows(*m_view).size(), rows);
    m_view->grab();
    delete b;
    delete parentOfA;
}

void tst_MultiPageTreeView::sortsWhenAReceiverDeletesTheTreeView()
{
    fillNumbered(*m_model, 12);
    m_view->SetSortingEnabled(true, Qt::DisplayRole);
    m_view->SetModel(m_model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fitRows(*m_view, 5);
    QHeaderView* header = m_view->GetTreeView()->header();
    Qt::SortOrder clicked = Qt::AscendingOrder;
    connect(m_view, &MultiPageTreeView::SignalTableHeaderClicked, m_view, [this, &clicked] {
        // The order must be read before the deletion, since the header belongs to the tree view
        // and goes with it.
        clicked = m_view->GetTreeView()->header()->sortIndicatorOrder();
        delete m_view->GetTreeView();
    });

    // The header's report, as its mouse handling emits it: after a real click Qt's header goes on
    // with itself, so that no receiver could delete it there.
    Q_EMIT header->sectionClicked(0);

    QVERIFY(!m_view->GetTreeView());
    // The receiver ran in the middle of the click handling, yet the source model must still end up
    // sorted in the order the header showed.
    QCOMPARE(m_model->index(0, 0).data().toString(), clicked == Qt::AscendingOrder ? QStringLiteral("row 0000") : QStringLiteral("row 0011"));
    // Nothing is left to page, and nothing reads the tree view that went.
    m_view->resize(m_view->width() + 10, m_view->height() + 10);
    // The page can still change without a tree view. The count stays at the last paging's result,
    // 12 rows at 5 per page, hence "2/3".
    m_view->OnGotoPage(2);
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("2/3"));
    m_view->SetSortingEnabled(false, Qt::DisplayRole);
    m_view->SetModel(m_model);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    m_view->grab();
}

void tst_MultiPageTreeView::pagesNewRows()
{
    showPaged(8, 5);
    QCOMPARE(m_view->GetPageCount(), 2u);

    // Grows the model from 8 to 12 rows, so a third page appears and index 11 lands on it. The
    // wait is needed because inserted rows only queue a paging.
    fillNumbered(*m_model, 4, 8);
    QTRY_COMPARE(m_view->GetPageCount(), 3u);
    QCOMPARE(m_model->index(11, 0).data(tagRole).toString(), QStringLiteral("Page003"));
    QCOMPARE(label(*m_view, "m_pLabelTotalItem"), QStringLiteral("12"));

    m_view->OnGotoPage(3);
    // Removes rows 5 to 11 while page 3 is current; the five left fill one page, and the current
    // page must drop to 1.
    m_model->removeRows(5, 7);
    QTRY_COMPARE(m_view->GetPageCount(), 1u);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    QCOMPARE(shownRows(*m_view).size(), 5);
}

void tst_MultiPageTreeView::pagesFromAnEmptyCurrentPage()
{
    showPaged(25, 10);
    m_view->OnGotoPage(3);

    // The current page shows no row, so it has no row to measure.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), QStringLiteral("Page999"), tagRole);
    // Only the width changes, so the page breaks must come back where they were, between rows 9
    // and 10, even though no shown row can supply a height.
    m_view->resize(m_view->width() + 1, m_view->height());
    QCOMPARE(m_model->index(9, 0).data(tagRole).toString(), QStringLiteral("Page001"));
    QCOMPARE(m_model->index(10, 0).data(tagRole).toString(), QStringLiteral("Page002"));
    QCOMPARE(m_view->GetPageCount(), 3u);
    QCOMPARE(shownRows(*m_view).size(), 5);
}

void tst_MultiPageTreeView::pagesAfterAReset()
{
    showPaged(25, 10);
    m_view->OnGotoPage(2);

    // The refilled items carry no tags, so the view must tag them afresh: 45 rows make 5 pages,
    // page 2 stays current, and it starts at 100 + 10, "row 0110".
    m_model->refill(45, 100);
    QTRY_COMPARE(m_view->GetPageCount(), 5u);
    QCOMPARE(m_view->GetCurrentPage(), 2u);
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("2/5"));
    QCOMPARE(label(*m_view, "m_pLabelTotalItem"), QStringLiteral("45"));
    QCOMPARE(shownRows(*m_view).size(), 10);
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0110"));
    QCOMPARE(m_view->findChild<kelui::PagerCtrl*>()->GetPageCount(), 5u);

    // Five rows leave one page, so this time the current page can't be kept and falls to 1.
    m_model->refill(5, 200);
    QTRY_COMPARE(m_view->GetPageCount(), 1u);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    QCOMPARE(shownRows(*m_view).size(), 5);
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0200"));
}

void tst_MultiPageTreeView::pagesAfterALayoutChange()
{
    showPaged(25, 10);

    // Sorted by the caller, not through the header: each row carries the tag of its old place.
    m_model->sort(0, Qt::DescendingOrder);
    // Before the paging, page 1 would still show the old tags' rows, with "row 0009" on top, so
    // this wait can't end early. value(0) also copes with a list that is empty for a moment.
    QTRY_COMPARE(shownRows(*m_view).value(0), QStringLiteral("row 0024"));
    QCOMPARE(shownRows(*m_view).size(), 10);
    QCOMPARE(shownRows(*m_view).last(), QStringLiteral("row 0015"));
    QCOMPARE(m_model->index(24, 0).data(tagRole).toString(), QStringLiteral("Page003"));
}

void tst_MultiPageTreeView::pagesAfterTopLevelMoves()
{
    // Both objects are local, so the tester and then the model are destroyed at the end of the
    // test, before cleanup deletes the view.
    MovableRowsModel model(25);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_view->SetModel(&model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    fitRows(*m_view, 10);
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0000"));

    // The first five rows go to the end, so old row 0 lands at index 20 and its tag has to change
    // from page 1 to page 3.
    QVERIFY(model.moveRows(QModelIndex(), 0, 5, QModelIndex(), 25));
    // Until the view pages again it shows the rows tagged for page 1 wherever they went: 5 to 9, then 0 to 4.
    QTRY_COMPARE(shownRows(*m_view).value(9), QStringLiteral("row 0014"));
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0005"));
    QCOMPARE(model.index(20, 0).data().toString(), QStringLiteral("row 0000"));
    QCOMPARE(model.index(20, 0).data(tagRole).toString(), QStringLiteral("Page003"));
    QCOMPARE(m_view->GetPageCount(), 3u);
}

void tst_MultiPageTreeView::anotherModelStartsOnPageOne()
{
    showPaged(25, 10);
    m_view->OnGotoPage(3);
    QCOMPARE(shownRows(*m_view).size(), 5);

    QStandardItemModel other;
    QAbstractItemModelTester tester(&other, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillNumbered(other, 25, 500);
    // The page size found by fitRows still holds, so the new 25 rows make 3 pages at once. Page 3
    // would exist here too, so the return to page 1 comes from the new model, not from clamping.
    m_view->SetModel(&other);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("1/3"));
    QCOMPARE(m_view->findChild<kelui::PagerCtrl*>()->GetCurrentPage(), 1u);
    QCOMPARE(shownRows(*m_view).size(), 10);
    QCOMPARE(shownRows(*m_view).first(), QStringLiteral("row 0500"));
}

void tst_MultiPageTreeView::showsFirstPageOnceModelIsSet_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("on screen") << true;
    QTest::newRow("hidden") << false;
}

// No resize follows SetModel here: the view pages as the model arrives.
void tst_MultiPageTreeView::showsFirstPageOnceModelIsSet()
{
    QFETCH(bool, onScreen);
    fillNumbered(*m_model, 200);
    if (onScreen) {
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }
    // The data rows run this with the view visible and hidden; it must page within SetModel either
    // way, as nothing below waits.
    m_view->SetModel(m_model);
    QVERIFY(m_view->GetPageCount() > 1);
    QCOMPARE(m_view->GetCurrentPage(), 1u);
    QCOMPARE(label(*m_view, "m_pLabelCurPage"), QStringLiteral("1/%1").arg(m_view->GetPageCount()));
    const QStringList rows = shownRows(*m_view);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), QStringLiteral("row 0000"));
    // The page size isn't fixed in this test, so it is taken from the rows shown: if n rows are on
    // page 1, index n is the first row of page 2.
    QCOMPARE(m_model->index(rows.size(), 0).data(tagRole).toString(), QStringLiteral("Page002"));
}

QTEST_MAIN(tst_MultiPageTreeView)
#include "tst_MultiPageTreeView.moc"
