/*
 * Drives a tree view that filters, sorts and pages the rows of a source model, and checks the two
 * proxy models it offers, one with the page test and one without. The view writes a page text into
 * each source row, and the page proxy shows the rows of the chosen page. Filtering, repaging after
 * a resize and the OK button do their work as a step on the thread pool behind a modal wait
 * dialog, and callbacks run in that dialog let tests act in mid-step. The later tests delete the
 * source or the view at such moments and check that nothing touches it afterwards.
 */
#include "MovraGUIToolkit/Table/FilterTreeView.h"
#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

#include "Dialogs/ChaseDialog.h"
#include "Table/ItemDataRole.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"

#include "ModalAnswerer.h"
#include "WaitDeadline.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMetaMethod>
#include <QMovie>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using kelui::ChaseDialog;
using kelui::TreeViewItem;
using MovraGUIToolkit::CFilterTreeView;
using MovraGUIToolkit::CSortFilterProxyModel;

namespace {

// The role under which the view stores a row's page text in column 0 of the source. pageOf() reads
// it back, for instance "Page002".
const int pageRole = Qt::WhatsThisRole;

// The new item has no owner yet. It goes to AddTopLevelItems(), or stays with the caller to delete
// if the view refuses it.
TreeViewItem* makeItem(const QStringList& cells)
{
    auto* item = new TreeViewItem;
    for (int column = 0; column < cells.size(); ++column)
        item->SetText(column, cells.at(column));
    return item;
}

// Rows "Row 00", "Row 01", ... with "even" or "odd" in column 1.
QList<TreeViewItem*> numberedRows(int count, int first = 0)
{
    QList<TreeViewItem*> items;
    // The number has at least two digits, so text order equals number order up to 99. Beyond that
    // it does not: "Row 99" sorts after "Row 199". A second batch can continue the count, as
    // numberedRows(10, 10) gives "Row 10" to "Row 19".
    for (int row = first; row < first + count; ++row)
        items << makeItem({ QStringLiteral("Row %1").arg(row, 2, 10, QLatin1Char('0')), row % 2 ? QStringLiteral("odd") : QStringLiteral("even") });
    return items;
}

// Column 0 of the model's rows, joined by blanks.
QString names(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts.join(QLatin1Char(' '));
}

// A row that has not been numbered gives an empty string.
QString pageOf(const QAbstractItemModel& model, int row) { return model.index(row, 0).data(pageRole).toString(); }

// Arguments expected from SignalModelChanged, in the form in which QSignalSpy stores an emission,
// so that the two lists can be compared directly.
QVariantList modelChanged(int pages, int rows, bool changed) { return { pages, rows, changed }; }

// Records whether every signal of the objects it watches arrives on the GUI thread.
class ThreadRecorder : public QObject {
    Q_OBJECT

public:
    // Connects by method index, which reaches signals the test does not name. Record() takes no
    // arguments and therefore fits any signal. The direct connection is essential: it runs
    // Record() in the emitting thread, whereas a queued one would move it to the recorder's thread
    // and hide a wrong origin.
    void WatchAllSignals(QObject* sender)
    {
        const QMetaObject* meta = sender->metaObject();
        const int slot = metaObject()->indexOfSlot("Record()");
        // methodCount() includes the inherited methods, so signals of the base classes are watched
        // as well.
        for (int index = 0; index < meta->methodCount(); ++index) {
            if (meta->method(index).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(sender, index, this, slot, Qt::DirectConnection);
        }
    }

    // Atomic, because Record() may run in several threads at once. This total shows that the
    // recorder was connected at all; without it a zero in offThread would prove nothing.
    QAtomicInt signals_;
    QAtomicInt offThread;

public Q_SLOTS:
    void Record()
    {
        signals_.fetchAndAddOrdered(1);
        if (QThread::currentThread() != qApp->thread())
            offThread.fetchAndAddOrdered(1);
    }
};

// The view over a two-column source, with the models checked throughout.
struct Fixture {
    Fixture()
    {
        source.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        source.setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
        view.SetSourceModel(&source);
        // Directly after SetSourceModel() the view shows its page proxy. Tests compare against
        // this pointer later, since the view is detached from the model at times.
        pageModel = qobject_cast<QSortFilterProxyModel*>(view.model());
        // The testers follow the signals of their models and report a broken model contract as a
        // failure of the running test.
        sourceTester.reset(new QAbstractItemModelTester(&source));
        pageTester.reset(new QAbstractItemModelTester(pageModel));
        noPageTester.reset(new QAbstractItemModelTester(view.GetModelNoPageInfo()));
    }

    // Sizes the view so that rowsThatFit rows fit below the header and the scroll bar (half a row for 0).
    void SetRowsThatFit(int rowsThatFit)
    {
        // Measured as the view measures, on a plain tree view of the toolkit.
        kelui::TreeView probe;
        QStandardItemModel probeModel;
        probeModel.appendRow(new QStandardItem(QStringLiteral("test")));
        probe.setModel(&probeModel);
        // The row height depends on the style and font of the machine, so it is measured here and
        // the tests state their sizes in rows instead of pixels.
        const int rowHeight = probe.sizeHintForRow(0);
        // With rows 20 pixels high, 17 rows give a room of 340, and 0 gives 10, which is less than
        // one row and makes the view put all rows on page 1.
        const int room = rowsThatFit > 0 ? rowsThatFit * rowHeight : rowHeight / 2;
        // Header and scroll bar are added because the page arithmetic subtracts both from the
        // view's height before dividing by the row height.
        view.resize(400, probe.header()->sizeHint().height() + view.horizontalScrollBar()->sizeHint().height() + room);
    }

    // Numbers the rows as the search cycle does.
    void Fill(int rows, int rowsThatFit = 17)
    {
        // The size must be set first: EndSearch() numbers the rows for the height the view has at
        // that moment.
        SetRowsThatFit(rowsThatFit);
        view.StartSearch();
        view.AddTopLevelItems(numberedRows(rows));
        view.EndSearch();
    }

    // Declared before the view and the testers. Members are destroyed in reverse order, so the
    // testers go first, then the view, and the source outlives them.
    kelui::TreeViewModel source;
    CFilterTreeView view;
    // Not owned: the proxy belongs to the view.
    QSortFilterProxyModel* pageModel = nullptr;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> pageTester;
    std::unique_ptr<QAbstractItemModelTester> noPageTester;
};

// Counts the cell texts read from it.
class CountingModel : public kelui::TreeViewModel {
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only display texts count. Reads of other roles, such as the page text, would blur the
        // number of filter and sort reads.
        if (role == Qt::DisplayRole)
            ++textReads;
        return kelui::TreeViewModel::data(index, role);
    }

    // Mutable because data() is const in the model interface.
    mutable int textReads = 0;
};

// Makes CheckMouseValid() callable from the test.
class ProbeView : public CFilterTreeView {
public:
    using CFilterTreeView::CheckMouseValid;
};

// Keeps every thread of Qt's global pool busy until released, so that a job started meanwhile
// waits in the pool's queue: it runs only after what started it may be gone.
class HeldPool {
public:
    // Also covers a test that ends early at a failed check, which would otherwise leave the pool's
    // threads blocked.
    ~HeldPool() { Release(); }

    void Hold()
    {
        // One blocking job per thread: with a maximum of 4 threads, 4 jobs wait on the semaphore,
        // and a fifth job stays in the queue.
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        for (int i = 0; i < threads; ++i)
            QThreadPool::globalInstance()->start([this] { m_go.acquire(); });
        // Adds up over several calls, so Release() hands out exactly one permit per blocking job.
        m_held += threads;
    }

    void Release()
    {
        // Setting the count back to zero makes a repeated call harmless, since it then releases no
        // permits. The tests rely on this, as the view's destructor, the test body and the pool's
        // own destructor may each call it.
        m_go.release(m_held);
        m_held = 0;
    }

private:
    QSemaphore m_go;
    int m_held = 0;
};

// Lets the pool go as its deletion begins: the step's job starts while the view is being destroyed.
class PoolReleasingView : public CFilterTreeView {
public:
    // Keeps a reference, so the pool has to outlive the view.
    PoolReleasingView(HeldPool& pool, QWidget* parent)
        : CFilterTreeView(parent)
        , m_pool(pool)
    {
    }
    // A derived destructor runs before that of its base. The queued job can therefore start while
    // CFilterTreeView is still being taken apart, which is the overlap the test wants.
    ~PoolReleasingView() override { m_pool.Release(); }

private:
    HeldPool& m_pool;
};

// How a step begins. DeferredOkButton presses OK while a filter's wait dialog is open, so the OK
// step has to wait for the filter to end.
enum class StepEntry { Filter, Resize, OkButton, DeferredOkButton };
enum class Deletion { View, ViewLater, Parent, ParentClosed };

// Deletes the view as the row says: at once, through the event loop, or with its window.
void deleteAs(Deletion deletion, CFilterTreeView* view, QWidget* window)
{
    switch (deletion) {
    case Deletion::View:
        delete view;
        break;
    case Deletion::ViewLater:
        // Takes effect once control returns to an event loop, which during a step can be the wait
        // dialog's own.
        view->deleteLater();
        break;
    case Deletion::Parent:
        delete window;
        break;
    case Deletion::ParentClosed:
        // The window has WA_DeleteOnClose, so closing leads to its deletion, and the view goes
        // with it as a child.
        window->close();
        break;
    }
}

// Ends a wait dialog's run as soon as its step has finished, rather than at the dialog's next tick.
void finishStep(ChaseDialog* dialog)
{
    // Gives up after 20 seconds. QVERIFY then marks the test as failed and returns from this
    // helper alone, without stopping the dialog.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    dialog->OnImmediatelyStopChase();
}

// A view of 40 numbered rows in a window that deletes itself when closed.
template <typename View, typename... Arguments> View* filledViewInWindow(kelui::TreeViewModel& source, QPointer<QWidget>& window, Arguments&... arguments)
{
    // The source stays with the caller, while the window owns the returned view. The extra
    // arguments are passed on by reference ahead of the parent, which is how PoolReleasingView
    // receives its pool.
    source.setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
    // The caller's QPointer turns null when the window is destroyed, so the caller can tell
    // whether it still has to delete it.
    window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(400, 300);
    auto* view = new View(arguments..., window);
    view->SetSourceModel(&source);
    // Sized by hand because the window has no layout to do it, and before EndSearch(), which pages
    // by this height.
    view->resize(400, 300);
    view->StartSearch();
    view->AddTopLevelItems(numberedRows(40));
    view->EndSearch();
    window->show();
    return view;
}

// The calls of the view that emit a signal its owner handles, and then may go on; three of them wait.
enum class Entry { FilterByTextgroup, FilterByCustomStr, ResetFilter, EndSearch, Resize, OkButton, Sort, Paging, AttachByOwner };
// The two signals whose handlers may delete the view in the tests below.
enum class Emitted { ModelChanged, ColumnWidth };

void call(CFilterTreeView* view, Entry entry)
{
    switch (entry) {
    case Entry::FilterByTextgroup:
        // One value list and one flag per column. Column 0 has an empty list with its flag set and
        // lets every row through, while column 1 demands "ODD", which also matches the cells that
        // say "odd".
        view->StartFilterByTextgroup({ {}, { QStringLiteral("ODD") } }, { true, false });
        break;
    case Entry::FilterByCustomStr:
        view->StartFilterByCustomStr(QStringLiteral("odd"));
        break;
    case Entry::ResetFilter:
        view->ResetFilterModel();
        break;
    case Entry::EndSearch:
        view->EndSearch();
        break;
    case Entry::Resize:
        view->OnSignalResizeChanged();
        break;
    case Entry::OkButton:
        view->OnSignalOkBtnClick();
        break;
    case Entry::Sort:
        view->SetAscendingOrder(0);
        break;
    case Entry::Paging:
        view->DoPaging();
        break;
    case Entry::AttachByOwner:
        // Attaches the model again. The test detaches it beforehand by passing true.
        view->OnSignalStartFiltering(false);
        break;
    }
}
}

Q_DECLARE_METATYPE(StepEntry)
Q_DECLARE_METATYPE(Deletion)
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Emitted)

class tst_CFilterTreeView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagingArithmetic_data();
    void pagingArithmetic();
    void pageText_data();
    void pageText();
    void pagesRowsToHeight_data();
    void pagesRowsToHeight();
    void showsOnePage();
    void pageChangeOnEmptySourceDoesNothing();
    void sortNumbersSortedRows();
    void pagesAndSortsKeepFilterVerdicts();
    void filterReportsResetFirst_data();
    void filterReportsResetFirst();
    void searchTextBlanksAreWildcards_data();
    void searchTextBlanksAreWildcards();
    void resetShowsAtNextPage();
    void searchCycle();
    void resizeRecordsThenRepages();
    void resizeOfEmptySourceRepagesNothing();
    void clickReleaseCarriesIndex();
    void filterRunsBehindWaitDialog();
    void modelsChangeOnGuiThreadOnly();
    void okButtonPagesDetached();
    void preconditionsRefused();
    void sourceDestroyedFirstIsForgotten();
    void sourceDestroyedDuringAStepIsForgotten_data();
    void sourceDestroyedDuringAStepIsForgotten();
    void deletedDuringItsStepIsLeftAlone_data();
    void deletedDuringItsStepIsLeftAlone();
    void deletedBelowItsSignalIsLeftAlone_data();
    void deletedBelowItsSignalIsLeftAlone();
    void checkMouseValid_data();
    void checkMouseValid();

private:
    ModalDeadline m_modalDeadline;
};

void tst_CFilterTreeView::pagingArithmetic_data()
{
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<int>("page");

    // A header of 25, a scroll bar of 17 and rows of 20 throughout.
    QTest::newRow("sixteen a page, first row") << 400 << 0 << 1;
    // The room is 400 - 25 - 17 = 358, which holds 17 whole rows. A page takes one row fewer, 16,
    // so row 15 is the last of page 1 and row 16 opens page 2.
    QTest::newRow("sixteen a page, last of page 1") << 400 << 15 << 1;
    QTest::newRow("sixteen a page, first of page 2") << 400 << 16 << 2;
    QTest::newRow("sixteen a page, row 39") << 400 << 39 << 3;
    // One row fewer than fits would leave none here, so a page keeps at least one row and row 2
    // lands on page 3.
    QTest::newRow("room for one row: one a page") << 25 + 17 + 20 << 2 << 3;
    QTest::newRow("room for two rows: one a page") << 25 + 17 + 40 << 2 << 3;
    // Three rows fit and two are used, so rows 0 and 1 fill page 1 and row 2 opens page 2.
    QTest::newRow("room for three rows: two a page") << 25 + 17 + 60 << 2 << 2;
    // If not even one row fits, there is no paging: row 999 is still on page 1. The next row shows
    // the same for a height that is smaller than header and scroll bar together.
    QTest::newRow("less than a row: all on page 1") << 25 + 17 + 10 << 999 << 1;
    QTest::newRow("no room: all on page 1") << 0 << 999 << 1;
}

void tst_CFilterTreeView::pagingArithmetic()
{
    QFETCH(int, viewHeight);
    QFETCH(int, rowIndex);
    QFETCH(int, page);
    // Both functions are static and take plain numbers, so the arithmetic is checked without a
    // view and independently of the style.
    QCOMPARE(CFilterTreeView::PageOfRow(rowIndex, CFilterTreeView::PageRowCount(viewHeight, 25, 17, 20)), page);
}

void tst_CFilterTreeView::pageText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << 1 << "Page001";
    QTest::newRow("two digits") << 12 << "Page012";
    QTest::newRow("three digits") << 999 << "Page999";
    // Three digits are the minimum width, not a limit: a longer number is written in full.
    QTest::newRow("four digits") << 1000 << "Page1000";
}

void tst_CFilterTreeView::pageText()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QCOMPARE(CFilterTreeView::PageText(page), text);
}

void tst_CFilterTreeView::pagesRowsToHeight_data()
{
    QTest::addColumn<int>("rowsThatFit");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnPage1");

    // 17 rows fit and 16 are used, so 40 rows make pages of 16, 16 and 8.
    QTest::newRow("sixteen a page") << 17 << 40 << 3 << 16;
    // Two rows fit and one is used, giving as many pages as rows. The last page text has four
    // digits, "Page1000".
    QTest::newRow("a thousand pages") << 2 << 1000 << 1000 << 1;
    QTest::newRow("room for exactly one row") << 1 << 3 << 3 << 1;
    QTest::newRow("less than a row") << 0 << 40 << 1 << 40;
    // Without rows there is no page at all, and the signal still comes, reporting 0 pages and 0
    // rows.
    QTest::newRow("no rows") << 17 << 0 << 0 << 0;
}

void tst_CFilterTreeView::pagesRowsToHeight()
{
    QFETCH(int, rowsThatFit);
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, rowsOnPage1);

    Fixture f;
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QVERIFY(modelSpy.isValid());
    f.Fill(rows, rowsThatFit);

    // The whole search cycle reports once, at its end, and not for the batch added in between.
    QCOMPARE(modelSpy.count(), 1);
    QCOMPARE(modelSpy.first(), modelChanged(pages, rows, true));
    int onPage1 = 0;
    // Counts the tags in the source itself, so the result does not depend on what a proxy
    // currently shows.
    for (int row = 0; row < rows; ++row)
        onPage1 += pageOf(f.source, row) == QLatin1String("Page001");
    QCOMPARE(onPage1, rowsOnPage1);
    if (rows > 0)
        QCOMPARE(pageOf(f.source, rows - 1), CFilterTreeView::PageText(pages));
}

void tst_CFilterTreeView::showsOnePage()
{
    Fixture f;
    f.Fill(40);
    QCOMPARE(f.view.model(), f.pageModel);

    f.view.OnCurrentPageChanged(2);
    QCOMPARE(f.pageModel->rowCount(), 16);
    QCOMPARE(f.pageModel->index(0, 0).data().toString(), QStringLiteral("Row 16"));
    QCOMPARE(f.pageModel->index(15, 0).data().toString(), QStringLiteral("Row 31"));

    // Page 5 of 3 is neither refused nor moved to the last page: no row carries its text, so the
    // view is empty.
    f.view.OnCurrentPageChanged(5);
    QCOMPARE(f.pageModel->rowCount(), 0);
}

void tst_CFilterTreeView::pageChangeOnEmptySourceDoesNothing()
{
    Fixture f;
    f.SetRowsThatFit(17);
    f.view.OnCurrentPageChanged(2);
    // Had the page been set, untagged rows would be refused as they arrive.
    f.view.AddTopLevelItems(numberedRows(3));
    QCOMPARE(f.pageModel->rowCount(), 3);
}

void tst_CFilterTreeView::sortNumbersSortedRows()
{
    Fixture f;
    f.Fill(40);
    // Runs before the spy is created, so the two reports of the filter are not counted with that
    // of the sort.
    f.view.StartFilterByCustomStr(QStringLiteral("odd"));
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);

    f.view.SetDescendingOrder(0);

    QCOMPARE(modelSpy.count(), 1);
    // 20 of the 40 rows are odd, and 16 to a page gives 2 pages.
    QCOMPARE(modelSpy.first(), modelChanged(2, 20, true));
    QCOMPARE(f.view.model(), f.pageModel);
    // Sorting leads to page 1: 16 rows are shown, although the filter had left all 20 visible.
    QCOMPARE(f.pageModel->rowCount(), 16);
    QCOMPARE(f.pageModel->index(0, 0).data().toString(), QStringLiteral("Row 39"));
    // Descending odd numbers fall by 2 a row, so index 15 holds 39 - 30 = 9. "Row 07" is the
    // seventeenth and therefore on page 2.
    QCOMPARE(f.pageModel->index(15, 0).data().toString(), QStringLiteral("Row 09"));
    QCOMPARE(pageOf(f.source, 7), QStringLiteral("Page002"));
    QCOMPARE(pageOf(f.source, 39), QStringLiteral("Page001"));
}

void tst_CFilterTreeView::pagesAndSortsKeepFilterVerdicts()
{
    // Set up without the Fixture, whose model testers call data() on their own and would disturb
    // the count.
    CountingModel source;
    source.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    source.setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
    CFilterTreeView view;
    view.SetSourceModel(&source);
    view.resize(400, 400);
    view.AddTopLevelItems(numberedRows(200));
    view.StartFilterByCustomStr(QStringLiteral("odd"));

    // The sort reads its column once a row; testing the rows again without the page test would
    // read one or two texts more of each.
    view.OnCurrentPageChanged(2);
    // Reset directly before the sort, so that reads made by filling, filtering and choosing a page
    // do not count.
    source.textReads = 0;
    view.SetDescendingOrder(0);
    QVERIFY2(source.textReads < 200 + 100, qPrintable(QString::number(source.textReads)));
    // The order is that of the text: "Row 99" comes before "Row 199" in a descending sort because
    // 9 is greater than 1 at the first differing character.
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("Row 99"));
    QCOMPARE(view.model()->rowCount(), 16);
}

void tst_CFilterTreeView::filterReportsResetFirst_data()
{
    QTest::addColumn<bool>("byValueLists");
    QTest::newRow("value lists") << true;
    QTest::newRow("search text") << false;
}

void tst_CFilterTreeView::filterReportsResetFirst()
{
    QFETCH(bool, byValueLists);

    Fixture f;
    f.Fill(40);
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&f.view, &CFilterTreeView::SignalReSetColumnWidth);

    if (byValueLists)
        f.view.StartFilterByTextgroup({ {}, { QStringLiteral("ODD") } }, { true, false });
    else
        f.view.StartFilterByCustomStr(QStringLiteral("odd"));

    QCOMPARE(modelSpy.count(), 2);
    // A filter starts by resetting the old one and reports all 40 rows on 3 pages, then reports
    // its own result. A handler of the signal therefore hears twice from one call.
    QCOMPARE(modelSpy.at(0), modelChanged(3, 40, true));
    QCOMPARE(modelSpy.at(1), modelChanged(2, 20, true));
    QCOMPARE(widthSpy.count(), 2);
    QCOMPARE(f.view.model(), f.pageModel);
    // Until a page is chosen the view shows every row that passed.
    QCOMPARE(f.pageModel->rowCount(), 20);
    QCOMPARE(f.view.GetModelNoPageInfo()->rowCount(), 20);
    // "Row 33" is the seventeenth odd row and so the first on page 2. The numbering counts the
    // rows that passed, not the rows of the source.
    QCOMPARE(pageOf(f.source, 33), QStringLiteral("Page002"));

    f.view.OnCurrentPageChanged(2);
    QCOMPARE(names(*f.pageModel), QStringLiteral("Row 33 Row 35 Row 37 Row 39"));
}

void tst_CFilterTreeView::searchTextBlanksAreWildcards_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    // The text acts like "front*01", which needs both parts in this order: "Back 01 front" has
    // them the other way round and is not found.
    QTest::newRow("blank reads as star") << "front 01"
                                         << "Front camera 01|x";
    // The match may lie anywhere in a cell and ignores case, so both "Back 01 front" and "fraNT"
    // qualify.
    QTest::newRow("question mark is one character") << "fr?nt"
                                                    << "Front camera 01|x front 02|x Back 01 front|x fraNT|x";
    QTest::newRow("bracketed set") << "[bc]ack"
                                   << "Back 01 front|x";
    // The hit is in column 1 of its row; one matching cell is enough to keep the row.
    QTest::newRow("any column, any case") << "YARD"
                                          << "Gate|yard";
    QTest::newRow("empty text finds all") << ""
                                          << "Front camera 01|x front 02|x Back 01 front|x fraNT|x Gate|yard";
}

void tst_CFilterTreeView::searchTextBlanksAreWildcards()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    Fixture f;
    f.SetRowsThatFit(17);
    // A bar separates the two cells of a row. The result is joined in the same form, so the
    // expected text can list whole rows.
    for (const char* row : { "Front camera 01|x", "front 02|x", "Back 01 front|x", "fraNT|x", "Gate|yard" })
        f.view.AddTopLevelItems({ makeItem(QString::fromLatin1(row).split(QLatin1Char('|'))) });
    f.view.StartFilterByCustomStr(text);

    // Read from the proxy without the page test, so that paging cannot hide a found row.
    const QAbstractItemModel& shown = *f.view.GetModelNoPageInfo();
    QStringList rows;
    for (int row = 0; row < shown.rowCount(); ++row)
        rows << shown.index(row, 0).data().toString() + QLatin1Char('|') + shown.index(row, 1).data().toString();
    QCOMPARE(rows.join(QLatin1Char(' ')), found);
}

void tst_CFilterTreeView::resetShowsAtNextPage()
{
    Fixture f;
    f.Fill(40);
    f.view.StartFilterByCustomStr(QStringLiteral("odd"));
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&f.view, &CFilterTreeView::SignalReSetColumnWidth);

    f.view.ResetFilterModel();

    QCOMPARE(modelSpy.count(), 1);
    // The reset numbers and reports all 40 rows at once, yet both proxies go on showing the 20
    // filtered rows until a page is chosen.
    QCOMPARE(modelSpy.first(), modelChanged(3, 40, true));
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(f.pageModel->rowCount(), 20);
    QCOMPARE(f.view.GetModelNoPageInfo()->rowCount(), 20);

    f.view.OnCurrentPageChanged(3);
    // 40 rows at 16 a page leave 8 for page 3, starting at row 32. They include even rows, which
    // shows that the filter is no longer applied.
    QCOMPARE(f.pageModel->rowCount(), 8);
    QCOMPARE(f.pageModel->index(0, 0).data().toString(), QStringLiteral("Row 32"));
}

void tst_CFilterTreeView::searchCycle()
{
    Fixture f;
    f.Fill(5);
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&f.view, &CFilterTreeView::SignalReSetColumnWidth);

    // Empties the source and detaches the view from its model, so the batches that follow arrive
    // without the view showing them.
    f.view.StartSearch();
    QCOMPARE(f.view.model(), nullptr);
    QCOMPARE(f.view.TopLevelItemCount(), 0);
    f.view.AddTopLevelItems(numberedRows(10));
    // An empty batch is allowed and changes nothing.
    f.view.AddTopLevelItems({});
    f.view.AddTopLevelItems(numberedRows(10, 10));
    QCOMPARE(f.view.TopLevelItemCount(), 20);
    QCOMPARE(modelSpy.count(), 0);

    f.view.EndSearch();
    QCOMPARE(modelSpy.count(), 1);
    QCOMPARE(modelSpy.first(), modelChanged(2, 20, true));
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(f.view.model(), f.pageModel);
    f.view.OnCurrentPageChanged(2);
    // The numbering runs on across the batches: 20 rows give a full page of 16 and a second page
    // of 4.
    QCOMPARE(names(*f.pageModel), QStringLiteral("Row 16 Row 17 Row 18 Row 19"));

    f.view.OnSignalStartFiltering(true);
    QCOMPARE(f.view.model(), nullptr);
    f.view.OnSignalStartFiltering(false);
    QCOMPARE(f.view.model(), f.pageModel);
    // Attaching the model again asks for the column widths once more, in addition to the request
    // made by EndSearch().
    QCOMPARE(widthSpy.count(), 2);
}

void tst_CFilterTreeView::resizeRecordsThenRepages()
{
    Fixture f;
    QSignalSpy resizeSpy(&f.view, &CFilterTreeView::SignalResizeChanged);
    f.Fill(40);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // Neither sizing the hidden view nor showing it for the first time counts as a resize.
    QCOMPARE(resizeSpy.count(), 0);
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&f.view, &CFilterTreeView::SignalReSetColumnWidth);

    f.SetRowsThatFit(9);
    // The resize signal is emitted within the call, but the repaging waits for the event loop, so
    // no model report may exist yet.
    QCOMPARE(resizeSpy.count(), 1);
    QCOMPARE(modelSpy.count(), 0);
    QTRY_COMPARE(modelSpy.count(), 1);
    // Nine rows fit and eight are used, so 40 rows make 5 pages and row 8 opens page 2.
    QCOMPARE(modelSpy.first(), modelChanged(5, 40, true));
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(f.view.model(), f.pageModel);
    QCOMPARE(pageOf(f.source, 8), QStringLiteral("Page002"));
}

void tst_CFilterTreeView::resizeOfEmptySourceRepagesNothing()
{
    Fixture f;
    f.SetRowsThatFit(17);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QSignalSpy resizeSpy(&f.view, &CFilterTreeView::SignalResizeChanged);
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);

    f.SetRowsThatFit(9);
    QCOMPARE(resizeSpy.count(), 1);
    // Delivers queued calls to the view right now. Without it, a count of zero might mean merely
    // that a repaging was still waiting.
    QCoreApplication::sendPostedEvents(&f.view, QEvent::MetaCall);
    QCOMPARE(modelSpy.count(), 0);
}

void tst_CFilterTreeView::clickReleaseCarriesIndex()
{
    Fixture f;
    f.Fill(40);
    f.view.OnCurrentPageChanged(1);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QSignalSpy releaseSpy(&f.view, &CFilterTreeView::SignalClickRelease);

    const QModelIndex third = f.pageModel->index(2, 1);
    // A release alone is sent, with no press before it, since the signal depends on the release.
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(third).center());
    QCOMPARE(releaseSpy.count(), 1);
    QCOMPARE(releaseSpy.first().first().value<QModelIndex>(), third);

    // Below the last row of the page.
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, f.view.viewport()->height() - 2));
    QCOMPARE(releaseSpy.count(), 2);
    // A page of 16 rows in a view with room for 17 leaves blank space at the bottom. The signal
    // comes there too, with an invalid index, so handlers have to check it.
    QVERIFY(!releaseSpy.last().first().value<QModelIndex>().isValid());
}

void tst_CFilterTreeView::filterRunsBehindWaitDialog()
{
    Fixture f;
    f.Fill(40);
    QString title;
    QString movie;
    QWidget* parent = nullptr;
    bool modal = false;
    // Starts as the real model, so a null afterwards can only come from the callback having found
    // the view detached.
    QAbstractItemModel* shownModel = f.pageModel;
    // Runs while the wait dialog is open and StartFilterByCustomStr() has not returned, which is
    // the one moment when these properties can be seen.
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        title = dialog->windowTitle();
        movie = dialog->findChild<QMovie*>()->fileName();
        parent = dialog->parentWidget();
        modal = dialog->isModal();
        shownModel = f.view.model();
    });

    f.view.StartFilterByCustomStr(QStringLiteral("odd"));

    QCOMPARE(answerer.runs, 1);
    QCOMPARE(title, QStringLiteral("Processing..."));
    QCOMPARE(movie, QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif"));
    QCOMPARE(parent, &f.view);
    QVERIFY(modal);
    QCOMPARE(shownModel, nullptr);
}

void tst_CFilterTreeView::modelsChangeOnGuiThreadOnly()
{
    Fixture f;
    ThreadRecorder recorder;
    recorder.WatchAllSignals(&f.source);
    recorder.WatchAllSignals(f.pageModel);
    recorder.WatchAllSignals(f.view.GetModelNoPageInfo());
    recorder.WatchAllSignals(&f.view);
    f.Fill(40);

    int rowsDuringStep = -1;
    // Changes made while the step runs are put off: the view still counts 40 rows right after
    // clearing and adding. This keeps the source unchanged under the working thread.
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog*, int) {
        f.view.Clear();
        f.view.AddTopLevelItems({ makeItem({ QStringLiteral("late odd"), QStringLiteral("odd") }) });
        f.view.AddTopLevelItems({ makeItem({ QStringLiteral("late even"), QStringLiteral("even") }) });
        rowsDuringStep = f.view.TopLevelItemCount();
    });
    f.view.StartFilterByCustomStr(QStringLiteral("odd"));

    QCOMPARE(answerer.runs, 1);
    QCOMPARE(rowsDuringStep, 40);
    // Applied after the step, in the order they came, and met by the filter in force.
    QCOMPARE(names(f.source), QStringLiteral("late odd late even"));
    QCOMPARE(names(*f.view.GetModelNoPageInfo()), QStringLiteral("late odd"));
    // Without this check a recorder that was never connected would pass the next one.
    QVERIFY(recorder.signals_.loadAcquire() > 0);
    QCOMPARE(recorder.offThread.loadAcquire(), 0);
}

void tst_CFilterTreeView::okButtonPagesDetached()
{
    Fixture f;
    ThreadRecorder recorder;
    recorder.WatchAllSignals(&f.source);
    recorder.WatchAllSignals(&f.view);
    f.Fill(40);
    // The view is hidden, so the new height does not repage by itself and the rows keep the
    // numbers for 16 a page until OK is pressed.
    f.SetRowsThatFit(9);
    QSignalSpy modelSpy(&f.view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&f.view, &CFilterTreeView::SignalReSetColumnWidth);
    QAbstractItemModel* shownModel = f.pageModel;
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog*, int) { shownModel = f.view.model(); });

    f.view.OnSignalOkBtnClick();

    QCOMPARE(answerer.runs, 1);
    QCOMPARE(shownModel, nullptr);
    QCOMPARE(modelSpy.count(), 1);
    // The OK step pages for the new height: nine rows fit, eight are used, and 40 rows make 5
    // pages.
    QCOMPARE(modelSpy.first(), modelChanged(5, 40, true));
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(f.view.model(), f.pageModel);
    QCOMPARE(pageOf(f.source, 39), QStringLiteral("Page005"));
    QCOMPARE(recorder.offThread.loadAcquire(), 0);
}

void tst_CFilterTreeView::preconditionsRefused()
{
    CFilterTreeView view;
    QSignalSpy modelSpy(&view, &CFilterTreeView::SignalModelChanged);
    const QRegularExpression noSource(QStringLiteral("SetSourceModel comes first"));

    QTest::ignoreMessage(QtWarningMsg, "CFilterTreeView::SetSourceModel: pSourceModel != NULL");
    view.SetSourceModel(nullptr);
    QCOMPARE(view.model(), nullptr);

    // One expected warning for each of the five calls below. ignoreMessage() uses up one entry per
    // message, so a call that stays silent fails the test.
    for (int i = 0; i < 5; ++i)
        QTest::ignoreMessage(QtWarningMsg, noSource);
    QCOMPARE(view.TopLevelItemCount(), 0);
    view.Clear();
    view.StartFilterByCustomStr(QStringLiteral("x"));
    view.DoPaging();
    const QList<TreeViewItem*> items = numberedRows(2);
    view.AddTopLevelItems(items);
    // Refused items still belong to the caller, who has to delete them.
    qDeleteAll(items);
    QCOMPARE(modelSpy.count(), 0);

    kelui::TreeViewModel source;
    source.setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
    view.SetSourceModel(&source);
    // Does nothing but count wait dialogs: the refusal must come before one opens.
    ModalAnswerer<ChaseDialog> answerer([](ChaseDialog*, int) {});
    QTest::ignoreMessage(QtWarningMsg, "CFilterTreeView::StartFilterByTextgroup: listQstringFilter.size() == vsSelectAll.size()");
    // Two value lists against one flag. The sizes have to agree because both are read column by
    // column.
    view.StartFilterByTextgroup({ {}, {} }, { true });
    QCOMPARE(modelSpy.count(), 0);
    QCOMPARE(answerer.runs, 0);
}

void tst_CFilterTreeView::sourceDestroyedFirstIsForgotten()
{
    CFilterTreeView view;
    {
        kelui::TreeViewModel source;
        view.SetSourceModel(&source);
        const QList<TreeViewItem*> items = numberedRows(3);
        view.AddTopLevelItems(items);
        QCOMPARE(view.TopLevelItemCount(), 3);
    }
    const QRegularExpression noSource(QStringLiteral("SetSourceModel comes first"));
    QTest::ignoreMessage(QtWarningMsg, noSource);
    QCOMPARE(view.TopLevelItemCount(), 0);
    QTest::ignoreMessage(QtWarningMsg, noSource);
    view.Clear();
}

void tst_CFilterTreeView::sourceDestroyedDuringAStepIsForgotten_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::newRow("filter") << Entry::FilterByCustomStr;
    QTest::newRow("resize") << Entry::Resize;
    QTest::newRow("ok button") << Entry::OkButton;
}

// The rows numbered after the step are gone: the view says so as DoPaging() does, and goes on.
void tst_CFilterTreeView::sourceDestroyedDuringAStepIsForgotten()
{
    QFETCH(Entry, entry);

    // Created on the heap so that the callback can delete it while the step is under way.
    auto* source = new kelui::TreeViewModel;
    source->setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
    CFilterTreeView view;
    view.SetSourceModel(source);
    QAbstractItemModel* pageModel = view.model();
    view.resize(400, 300);
    view.AddTopLevelItems(numberedRows(40));
    QSignalSpy modelSpy(&view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widthSpy(&view, &CFilterTreeView::SignalReSetColumnWidth);
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        delete source;
        finishStep(dialog);
    });

    QTest::ignoreMessage(QtWarningMsg, "CFilterTreeView::DoPaging: no source model; SetSourceModel comes first");
    call(&view, entry);
    QCOMPARE(answerer.runs, 1);
    // The filter's reset reported before its step.
    QCOMPARE(modelSpy.count(), entry == Entry::FilterByCustomStr ? 1 : 0);
    // The filter asks for column widths twice, after its reset and after its step. The other
    // entries ask once. The request after the step comes even though there is nothing left to
    // page.
    QCOMPARE(widthSpy.count(), entry == Entry::FilterByCustomStr ? 2 : 1);
    // The view is attached to its page proxy again, which is now empty, rather than left without a
    // model.
    QCOMPARE(view.model(), pageModel);
    QCOMPARE(pageModel->rowCount(), 0);
}

void tst_CFilterTreeView::deletedDuringItsStepIsLeftAlone_data()
{
    QTest::addColumn<StepEntry>("entry");
    QTest::addColumn<Deletion>("deletion");

    const QVector<QPair<StepEntry, const char*>> entries = { { StepEntry::Filter, "filter" }, { StepEntry::Resize, "resize" },
        { StepEntry::OkButton, "ok button" }, { StepEntry::DeferredOkButton, "ok button deferred by a filter" } };
    const QVector<QPair<Deletion, const char*>> deletions = { { Deletion::View, "view deleted" }, { Deletion::ViewLater, "view deleteLater()'d" },
        { Deletion::Parent, "parent deleted" }, { Deletion::ParentClosed, "parent closed" } };
    // Four ways to start a step times four ways to delete the view give 16 rows.
    for (const auto& entry : entries) {
        for (const auto& deletion : deletions)
            QTest::addRow("%s, %s", entry.second, deletion.second) << entry.first << deletion.first;
    }
}

void tst_CFilterTreeView::deletedDuringItsStepIsLeftAlone()
{
    QFETCH(StepEntry, entry);
    QFETCH(Deletion, deletion);

    kelui::TreeViewModel source;
    QPointer<QWidget> window;
    HeldPool pool;
    // The view is owned by the window, not by this test; the raw pointer is valid only until the
    // deletion in the callback.
    auto* view = filledViewInWindow<PoolReleasingView>(source, window, pool);
    QPointer<CFilterTreeView> alive = view;

    QPointer<ChaseDialog> shown;
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int run) {
        // The first dialog is that of the filter. OK is pressed inside it, the pool is released so
        // the filter can finish, and then held again so that the OK step is also caught waiting in
        // the second dialog.
        if (entry == StepEntry::DeferredOkButton && run == 1) {
            // Waits for the filter; its step then runs held as the first did.
            view->OnSignalOkBtnClick();
            pool.Release();
            pool.Hold();
            return;
        }
        // Stored before the deletion, so that the QPointer can show afterwards that the dialog
        // went with the view.
        shown = dialog;
        deleteAs(deletion, view, window);
    });

    // The pool has to be blocked before the call, otherwise the step might be over before the view
    // is deleted.
    pool.Hold();
    {
        const WaitDeadline deadline("the step of a view deleted during it");
        call(view, entry == StepEntry::Resize ? Entry::Resize : entry == StepEntry::OkButton ? Entry::OkButton : Entry::FilterByCustomStr);
    }
    // Lets remaining jobs run now that the view is gone, and the next line waits for them. A job
    // that still used the view would do so within this test.
    pool.Release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));

    QCOMPARE(answerer.runs, entry == StepEntry::DeferredOkButton ? 2 : 1);
    QVERIFY(alive.isNull());
    QVERIFY(shown.isNull());
    // The window is gone only if it was deleted or closed itself. In the other rows it is left
    // over and deleted at the end, where deleting null would do nothing.
    QCOMPARE(window.isNull(), deletion == Deletion::Parent || deletion == Deletion::ParentClosed);
    // The source is not owned by the view and must keep its rows when the view dies.
    QCOMPARE(source.rowCount(), 40);
    delete window.data();
}

void tst_CFilterTreeView::deletedBelowItsSignalIsLeftAlone_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("emission");
    QTest::addColumn<Emitted>("emitted");
    QTest::addColumn<Deletion>("deletion");
    QTest::addColumn<int>("level");

    struct Emission {
        Emitted emitted;
        const char* name;
    };
    const Emission resetModel { Emitted::ModelChanged, "its reset's SignalModelChanged" };
    const Emission resetWidth { Emitted::ColumnWidth, "its reset's SignalReSetColumnWidth" };
    const Emission model { Emitted::ModelChanged, "SignalModelChanged" };
    const Emission width { Emitted::ColumnWidth, "SignalReSetColumnWidth" };
    const Emission stepModel { Emitted::ModelChanged, "SignalModelChanged after its step" };
    const Emission stepWidth { Emitted::ColumnWidth, "SignalReSetColumnWidth after its step" };
    // What each call emits, in order.
    const struct {
        Entry entry;
        const char* name;
        QVector<Emission> emissions;
    } entries[] = {
        { Entry::FilterByTextgroup, "StartFilterByTextgroup", { resetModel, resetWidth, stepModel, stepWidth } },
        { Entry::FilterByCustomStr, "StartFilterByCustomStr", { resetModel, resetWidth, stepModel, stepWidth } },
        { Entry::ResetFilter, "ResetFilterModel", { model, width } },
        { Entry::EndSearch, "EndSearch", { model, width } },
        { Entry::Resize, "OnSignalResizeChanged", { stepModel, stepWidth } },
        { Entry::OkButton, "OnSignalOkBtnClick", { stepModel, stepWidth } },
        { Entry::Sort, "SetAscendingOrder", { model } },
        { Entry::Paging, "DoPaging", { model } },
        { Entry::AttachByOwner, "OnSignalStartFiltering(false)", { width } },
    };
    const QPair<Deletion, const char*> deletions[]
        = { { Deletion::ParentClosed, "window closed" }, { Deletion::View, "deleted" }, { Deletion::ViewLater, "deleteLater()'d" } };
    // The handler itself deletes the view only at once: deleteLater() and a closed window would take
    // effect after the call, or in its own step's wait, which deletedDuringItsStepIsLeftAlone covers.
    const char* const levels[] = { "by the handler", "during a filter the handler starts", "during a filter that filter's handler starts" };

    // The nine calls have 19 emissions in total. Each is combined with 7 pairs of deletion and
    // level, three for deleting at once and two for each of the others, which makes 133 rows.
    for (const auto& entry : entries) {
        for (int emission = 0; emission < entry.emissions.size(); ++emission) {
            for (const auto& deletion : deletions) {
                for (int level = deletion.first == Deletion::View ? 0 : 1; level < 3; ++level) {
                    // The emission is stored counting from 1, because the test uses it as a
                    // countdown of signals.
                    QTest::addRow("%s, %s, %s %s", entry.name, entry.emissions.at(emission).name, deletion.second, levels[level])
                        << entry.entry << emission + 1 << entry.emissions.at(emission).emitted << deletion.first << level;
                }
            }
        }
    }
}

// A handler of the view's own signal deletes the view, or starts a filter during whose wait the
// view is deleted, once or twice over: every call on the way back stops without touching it.
void tst_CFilterTreeView::deletedBelowItsSignalIsLeftAlone()
{
    QFETCH(Entry, entry);
    QFETCH(int, emission);
    QFETCH(Emitted, emitted);
    QFETCH(Deletion, deletion);
    QFETCH(int, level);

    kelui::TreeViewModel source;
    QPointer<QWidget> window;
    auto* view = filledViewInWindow<CFilterTreeView>(source, window);
    const QPointer<CFilterTreeView> alive = view;
    // Has to happen before the handlers are connected, so that preparing the view cannot be taken
    // for an emission of the call under test.
    if (entry == Entry::AttachByOwner)
        view->OnSignalStartFiltering(true);

    // Signals still to come until the handler acts. At 3, the first two signals bring it to 1 and
    // return, and the third brings it to 0 and acts. At 0 the handler stays passive.
    int toGo = emission;
    int depth = 0;
    bool deleted = false;
    QVector<Emitted> acted;
    // Does not touch the view after the deletion. Everything it needs afterwards lives in the
    // test's own variables.
    const auto remove = [&] {
        deleted = true;
        deleteAs(deletion, view, window);
    };
    const auto onSignal = [&](Emitted signal) {
        if (toGo == 0 || --toGo > 0)
            return;
        acted.append(signal);
        if (level == 0) {
            remove();
            return;
        }
        // The filter's own first signal leads one level further down.
        if (++depth < level)
            toGo = 1;
        // Returns only after the filter's wait is over, by which time the view may be gone, so
        // nothing follows that uses it. At level 2 the countdown was set to 1 before, so the first
        // signal of this filter starts a second one.
        view->StartFilterByCustomStr(QStringLiteral("odd"));
    };
    // With the view as the context object the connection ends together with it.
    connect(view, &CFilterTreeView::SignalModelChanged, view, [&] { onSignal(Emitted::ModelChanged); });
    connect(view, &CFilterTreeView::SignalReSetColumnWidth, view, [&] { onSignal(Emitted::ColumnWidth); });
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        // Deletes in the dialog of the innermost filter. Dialogs opened on the way there, such as
        // the step of the call itself before its later signals, are finished normally.
        if (level > 0 && depth == level)
            remove();
        else
            finishStep(dialog);
    });

    {
        const WaitDeadline deadline("a call whose view is deleted below its signal");
        call(view, entry);
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));

    // A filter emits SignalModelChanged first, from its reset.
    QVector<Emitted> planned { emitted };
    if (level == 2)
        planned << Emitted::ModelChanged;
    // Checks that the handler acted at the planned signals and in order. For level 2 these are the
    // chosen signal and then the SignalModelChanged of the inner filter's reset.
    QCOMPARE(acted, planned);
    QVERIFY(deleted);
    // A deferred deletion may need another turn of the event loop, so this polls instead of
    // checking once.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(window.isNull(), deletion == Deletion::ParentClosed);
    QCOMPARE(source.rowCount(), 40);
    delete window.data();
}

void tst_CFilterTreeView::checkMouseValid_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");

    // A cell counts as valid if its stored flags include editable or if it has a first picture.
    // Being enabled is not enough, as the next row shows.
    QTest::newRow("editable cell") << int(kelui::ItemFlagsRole) << QVariant(int(Qt::ItemIsEditable | Qt::ItemIsEnabled)) << true;
    QTest::newRow("cell not editable") << int(kelui::ItemFlagsRole) << QVariant(int(Qt::ItemIsEnabled)) << false;
    // A QPixmap needs the application object to exist. QTEST_MAIN creates it before any data
    // function runs.
    QTest::newRow("first cell picture") << int(kelui::ItemPixmap1Role) << QVariant(QPixmap(4, 4)) << true;
    QTest::newRow("plain cell") << int(Qt::ToolTipRole) << QVariant(QStringLiteral("tip")) << false;
}

void tst_CFilterTreeView::checkMouseValid()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, valid);

    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("cell"));
    item->setData(value, role);
    model.appendRow(item);
    // The view has no source model here: the answer comes from the data behind the index passed
    // in.
    ProbeView view;
    QCOMPARE(view.CheckMouseValid(model.index(0, 0)), valid);
}

QTEST_MAIN(tst_CFilterTreeView)
#include "tst_CFilterTreeView.moc"
