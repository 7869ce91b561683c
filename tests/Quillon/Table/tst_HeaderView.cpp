/*
 * Drives a header view with check boxes through real table and tree views, and checks that the box
 * kept in the model's horizontal header data stays in step with the ticks of the rows in column 0.
 * A fresh model, model tester, view and recording style are built before each run and torn down
 * after it. Most tests write header data and rows, set the model on the view, attach signal spies,
 * then make one change and compare box, rows and signal counts. The order matters: setting the
 * model already aligns the box, so spies attached earlier would count that too. Painting and click
 * tests read the options captured by the style, which also tell where a box can be clicked.
 */
#include "PaintRecorder.h"
#include "RearrangedModels.h"
#include "ShownTip.h"
#include "Table/HeaderView.h"
#include "Table/ItemDataRole.h"
#include "Table/RowCheckStates.h"
#include "Table/TableView.h"
#include "Table/TreeView.h"

#include <QAbstractItemModelTester>
#include <QProxyStyle>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QtTest>

using kelui::HeaderView;
using kelui::TableView;

namespace {

// Keeps the view-item options the header draws its check boxes with.
class RecordingStyle : public QProxyStyle {
public:
    // Fusion is drawn by Qt itself, so the box geometry the tests click on does not depend on the
    // desktop's native style.
    RecordingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    // Records what it needs and then hands the call on unchanged, so the header still paints as it
    // would under plain Fusion.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        // The widget test keeps items painted for other widgets out of the list. The option is
        // copied by value because the one passed in is only good for the length of the call.
        if (element == CE_ItemViewItem && qobject_cast<const QHeaderView*>(widget))
            drawnItems.append(*qstyleoption_cast<const QStyleOptionViewItem*>(option));
        // The text is kept as the header hands it over, so a title shortened before the style is
        // called is recorded in its shortened form.
        if (element == CE_HeaderLabel)
            drawnTitles.append(qstyleoption_cast<const QStyleOptionHeader*>(option)->text);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl() is const in QStyle. Both lists grow with each paint, so a test
    // clears the one it reads before it grabs the header.
    mutable QList<QStyleOptionViewItem> drawnItems;
    mutable QStringList drawnTitles;
};

// Makes the protected sectionSizeFromContents() public, so a test can ask for a section's size
// directly instead of through a layout.
class SizeHeaderView : public HeaderView {
public:
    using HeaderView::HeaderView;
    using HeaderView::sectionSizeFromContents;
};

// Gives back the letters that fill() reads, so rows filled from "CUP" read "CUP" again and a test
// can compare whole tables as strings.
QString stateText(const QVariant& state)
{
    // Has to come before the switch: an invalid variant converts to 0, which is also
    // Qt::Unchecked, and a row without any tick would then read as "U".
    if (!state.isValid())
        return QStringLiteral("-");
    switch (state.toInt()) {
    case Qt::Checked:
        return QStringLiteral("C");
    case Qt::PartiallyChecked:
        return QStringLiteral("P");
    default:
        return QStringLiteral("U");
    }
}

}

// Rows that keep their ticks themselves: they are written all at once, and counted without a pass.
class CountedRowsModel : public QStandardItemModel, public kelui::RowCheckStates {
public:
    // Three columns, to match the three items that fill() appends for each row.
    CountedRowsModel()
        : QStandardItemModel(0, 3)
    {
    }

    // Takes an inclusive row range and needs an item in column 0 of each of those rows. The call
    // is logged as "first-last:state", so checking rows 0 to 3 is logged as "0-3:2", Qt::Checked
    // being 2.
    bool setRowsCheckState(int first, int last, Qt::CheckState state) override
    {
        writes.append(QStringLiteral("%1-%2:%3").arg(first).arg(last).arg(int(state)));
        {
            // Each setCheckState() would emit a dataChanged of its own. The block ends with the
            // inner braces, so the one signal for the whole range below still gets out.
            const QSignalBlocker blocker(this);
            for (int row = first; row <= last; ++row)
                item(row)->setCheckState(state);
        }
        // Set before the signal goes out, so a listener that asks for checkedRowCount() while
        // handling it reads the new count. It takes the range to be the whole table: 4 rows
        // checked give 4, another state gives 0.
        counted = state == Qt::Checked ? rowCount() : 0;
        Q_EMIT dataChanged(index(first, 0), index(last, 0), { Qt::CheckStateRole });
        return true;
    }
    int checkedRowCount() const override { return counted; }

    QStringList writes;
    // Changes only through setRowsCheckState() or by direct assignment; a tick set on a single
    // item leaves it as it is.
    int counted = 0;
};

// QtTest runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, where there is one. The names initTestCase, init and cleanup are reserved for set-up
// and tear-down.
class tst_HeaderView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followsRows_data();
    void followsRows();
    void followsInsertedRows_data();
    void followsInsertedRows();
    void followsRemovedRows_data();
    void followsRemovedRows();
    void emptyTableShowsUnchecked();
    void followsRowsRefilledByReset_data();
    void followsRowsRefilledByReset();
    void followsRowsOfLayoutChange_data();
    void followsRowsOfLayoutChange();
    void followsOnlyItsCurrentModel();
    void clickOnBox_data();
    void clickOnBox();
    void releaseOnOtherSectionsBoxIsSectionClick();
    void clickOnTitleSorts();
    void rowsThatKeepTheirTicksAreWrittenAtOnce();
    void drawsCheckBoxFromHeaderData_data();
    void drawsCheckBoxFromHeaderData();
    void appliesSectionWidthsFromModel();
    void computesWidthFromBoldTitle();
    void treeHeaderBoxStandsOverTheRowsBoxes();
    void longTitleElidesWithWholeTitleAsTip_data();
    void longTitleElidesWithWholeTitleAsTip();
    void wrappingTitleTakesItsLines_data();
    void wrappingTitleTakesItsLines();

private:
    void fill(const QString& rowStates);
    // Takes the model as an argument so that tests with a second model or one of their own can use
    // it; the other overload fills the fixture's model.
    void fill(QStandardItemModel& model, const QString& rowStates);
    Qt::CheckState boxState(const QAbstractItemModel& model) const;
    QString rowStates() const;
    QRect indicatorRect(int section);

    // Owned by the fixture through plain pointers: init() creates all four and cleanup() deletes
    // them, so no state passes from one data row to the next.
    RefilledModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    TableView* m_view = nullptr;
    RecordingStyle* m_style = nullptr;
};

// QSignalSpy stores signal arguments as variants, and headerDataChanged carries a Qt::Orientation,
// so the type has to be registered before a spy is attached to it.
void tst_HeaderView::initTestCase() { qRegisterMetaType<Qt::Orientation>(); }

// Runs before each data row, not just once per test function. The model starts with no rows and is
// not yet set on the view, so each test chooses what the header finds when it first meets the
// model.
void tst_HeaderView::init()
{
    m_model = new RefilledModel(0, 3);
    // Attached while the model is still empty, so it checks the consistency of each later insert,
    // removal and reset.
    m_tester = new QAbstractItemModelTester(m_model);
    m_model->setHorizontalHeaderLabels({ QStringLiteral("Device"), QStringLiteral("Address"), QStringLiteral("Port") });
    m_view = new TableView;
    m_style = new RecordingStyle;
    // QWidget::setStyle() does not take ownership, which is why cleanup() deletes the style
    // itself. It is set on the header only; the table's cells keep the application's style.
    m_view->header()->setStyle(m_style);
    m_view->resize(400, 300);
}

// The view goes first because its header still uses the style and the model. The tester goes
// before the model it watches.
void tst_HeaderView::cleanup()
{
    delete m_view;
    delete m_style;
    delete m_tester;
    delete m_model;
}

void tst_HeaderView::fill(const QString& rowStates) { fill(*m_model, rowStates); }

// One top-level row per letter: C checked, U unchecked, P partially checked.
void tst_HeaderView::fill(QStandardItemModel& model, const QString& rowStates)
{
    // Rows are appended, so a second call adds to the first. The name counts on from the present
    // row count: after "CCU" the rows are "device 0" to "device 2", and a further row would be
    // "device 3".
    for (const QChar state : rowStates) {
        auto* item = new QStandardItem(QStringLiteral("device %1").arg(model.rowCount()));
        item->setCheckable(true);
        // A letter other than C or P gives an unchecked row. The tick is set before the item joins
        // the model, so the header sees an inserted row and no separate change of its check state.
        item->setCheckState(state == QLatin1Char('C') ? Qt::Checked : state == QLatin1Char('P') ? Qt::PartiallyChecked : Qt::Unchecked);
        model.appendRow({ item, new QStandardItem(QStringLiteral("192.0.2.1")), new QStandardItem(QStringLiteral("8000")) });
    }
}

// An unset value converts to 0, which is Qt::Unchecked, so this cannot tell a section without a
// box from one whose box is unchecked.
Qt::CheckState tst_HeaderView::boxState(const QAbstractItemModel& model) const
{
    return static_cast<Qt::CheckState>(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
}

// Reads column 0 of the fixture's own model, whichever model the view is showing at the time.
QString tst_HeaderView::rowStates() const
{
    QString states;
    for (int row = 0; row < m_model->rowCount(); ++row)
        states += stateText(m_model->index(row, 0).data(Qt::CheckStateRole));
    return states;
}

// Finds a box by painting the header and asking the style where the indicator lies in the option
// that was drawn. The result is in the header viewport's coordinates, ready for a mouse click. It
// is empty when the section drew no box, so callers check that first. It reads the layout of the
// moment, so the view should be shown before the call.
QRect tst_HeaderView::indicatorRect(int section)
{
    m_style->drawnItems.clear();
    m_view->header()->grab();
    const int left = m_view->header()->sectionViewportPosition(section);
    for (const QStyleOptionViewItem& option : qAsConst(m_style->drawnItems)) {
        // A table's box option starts at the section's left edge, which identifies the section. In
        // a tree the option starts one indentation further in and would not match section 0.
        if (option.rect.left() == left)
            return m_style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_view->header());
    }
    return QRect();
}

void tst_HeaderView::followsRows_data()
{
    QTest::addColumn<QString>("initialRows");
    // -1 leaves CheckableRowCountRole unset, and the box then measures the checked rows against
    // the table's row count.
    QTest::addColumn<int>("checkedRowCount");
    QTest::addColumn<QString>("changedRow");
    QTest::addColumn<Qt::CheckState>("expected");
    QTest::addColumn<bool>("signalled");

    // The last row is written after the model is set; its change is what the header follows. The
    // box shows the initial rows from the moment the model is set.
    QTest::newRow("none checked") << QStringLiteral("UUC") << -1 << QStringLiteral("U") << Qt::Unchecked << true;
    QTest::newRow("one of three checked") << QStringLiteral("UUU") << -1 << QStringLiteral("C") << Qt::PartiallyChecked << true;
    QTest::newRow("all checked") << QStringLiteral("CCU") << -1 << QStringLiteral("C") << Qt::Checked << true;
    // "CCU" becomes "CCP": two of three rows are checked before and after, so the box stays
    // partially checked and nothing is signalled.
    QTest::newRow("partially checked row counts as unchecked") << QStringLiteral("CCU") << -1 << QStringLiteral("P") << Qt::PartiallyChecked << false;
    // "CUU" becomes "CUC": two rows are checked and the role says two can be, so the box is
    // checked although one row is not. With 3 in the next row the same change leaves it partial,
    // as it was.
    QTest::newRow("checkable row count reached") << QStringLiteral("CUU") << 2 << QStringLiteral("C") << Qt::Checked << true;
    QTest::newRow("checkable row count not reached") << QStringLiteral("CUU") << 3 << QStringLiteral("C") << Qt::PartiallyChecked << false;
    QTest::newRow("still none checked") << QStringLiteral("UUU") << -1 << QStringLiteral("P") << Qt::Unchecked << false;
}

// Changes one row and follows the effect along its whole way: the header data, the header's signal
// and the view's forwarded signal.
void tst_HeaderView::followsRows()
{
    QFETCH(QString, initialRows);
    QFETCH(int, checkedRowCount);
    QFETCH(QString, changedRow);
    QFETCH(Qt::CheckState, expected);
    QFETCH(bool, signalled);

    // An empty check state reads as unchecked.
    m_model->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    if (checkedRowCount >= 0)
        m_model->setHeaderData(0, Qt::Horizontal, checkedRowCount, kelui::CheckableRowCountRole);
    fill(initialRows);
    m_view->setModel(m_model);
    // The spies come after setModel(), which has already brought the box in line with the initial
    // rows. What they count comes from the one change below.
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);
    QSignalSpy forwarded(m_view, &kelui::AbstractItemView::SignalHeaderCheckStateChanged);
    QSignalSpy headerDataChanged(m_model, &QAbstractItemModel::headerDataChanged);

    const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
    m_model->setData(last,
        changedRow == QLatin1String("C")       ? Qt::Checked
            : changedRow == QLatin1String("P") ? Qt::PartiallyChecked
                                               : Qt::Unchecked,
        Qt::CheckStateRole);

    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(expected));
    // A change that leaves the box as it was must stay silent; one that moves it must be reported
    // once by the header and once by the view.
    if (!signalled) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(forwarded.count(), 0);
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), expected);
        QCOMPARE(forwarded.count(), 1);
    }
    // Written with the model's signals blocked.
    QCOMPARE(headerDataChanged.count(), 0);
}

void tst_HeaderView::followsInsertedRows_data()
{
    QTest::addColumn<QString>("initialRows");
    QTest::addColumn<QString>("insertedRows");
    QTest::addColumn<Qt::CheckState>("expected");

    QTest::newRow("unchecked rows into an unchecked list") << QStringLiteral("UU") << QStringLiteral("UU") << Qt::Unchecked;
    QTest::newRow("checked row into an unchecked list") << QStringLiteral("UU") << QStringLiteral("C") << Qt::PartiallyChecked;
    QTest::newRow("unchecked row into a checked list") << QStringLiteral("CC") << QStringLiteral("U") << Qt::PartiallyChecked;
    // Rows arrive one at a time: the first makes 1 of 1 checked and moves the box, the second
    // makes 2 of 2 and leaves it there, hence one signal and not two.
    QTest::newRow("checked rows into an empty list") << QString() << QStringLiteral("CC") << Qt::Checked;
}

void tst_HeaderView::followsInsertedRows()
{
    QFETCH(QString, initialRows);
    QFETCH(QString, insertedRows);
    QFETCH(Qt::CheckState, expected);

    // Gives the box the state that fits the initial rows, which hold only C and U here. An empty
    // list does not count as all checked, although it contains no U.
    const bool allChecked = !initialRows.isEmpty() && !initialRows.contains(QLatin1Char('U'));
    m_model->setHeaderData(0, Qt::Horizontal, allChecked ? QVariant(Qt::Checked) : QVariant(QString()), Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(initialRows);
    m_view->setModel(m_model);
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);

    fill(insertedRows);

    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(expected));
    // The box starts unchecked or checked and ends in a different state in each row but the first,
    // so an expected state of unchecked is the one case without a signal.
    QCOMPARE(changed.count(), expected == Qt::Unchecked ? 0 : 1);
}

void tst_HeaderView::followsRemovedRows_data()
{
    QTest::addColumn<QString>("initialRows");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<Qt::CheckState>("expected");

    // Devices going offline leave the list one at a time.
    QTest::newRow("the one ticked row leaves") << QStringLiteral("CUU") << 0 << Qt::Unchecked;
    QTest::newRow("the last unticked row leaves") << QStringLiteral("CCU") << 2 << Qt::Checked;
    // One of three rows checked becomes one of two, so the box stays partial and no signal is due.
    QTest::newRow("an unticked row leaves a partly ticked list") << QStringLiteral("CUU") << 2 << Qt::PartiallyChecked;
    QTest::newRow("a ticked row leaves a partly ticked list") << QStringLiteral("CCU") << 0 << Qt::PartiallyChecked;
    QTest::newRow("a ticked row leaves a ticked list") << QStringLiteral("CCC") << 1 << Qt::Checked;
    QTest::newRow("a row leaves an unticked list") << QStringLiteral("UUU") << 1 << Qt::Unchecked;
}

// Removing a row changes both the number of checked rows and the number they are measured against,
// so the box can move even when the row that left was unticked: "CCU" without row 2 is "CC", and
// the box becomes checked.
void tst_HeaderView::followsRemovedRows()
{
    QFETCH(QString, initialRows);
    QFETCH(int, removedRow);
    QFETCH(Qt::CheckState, expected);

    m_model->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(initialRows);
    m_view->setModel(m_model);
    // Read after setModel(), because that already moves the box: "CUU" makes it partial here. The
    // expected signal count depends on this state, not on the header data written above.
    const Qt::CheckState before = boxState(*m_model);
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);

    QVERIFY(m_model->removeRow(removedRow));

    QCOMPARE(boxState(*m_model), expected);
    QCOMPARE(changed.count(), expected == before ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), expected);
}

// With no rows left, zero checked of zero rows must read as unchecked and not as all checked.
// HeaderCheckableRole is left unset here: the box follows its rows even when it does not take
// clicks.
void tst_HeaderView::emptyTableShowsUnchecked()
{
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    fill(QStringLiteral("CC"));
    m_view->setModel(m_model);
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);

    // Both rows leave in one call, so the box goes from checked to unchecked in a single step and
    // is signalled once.
    m_model->removeRows(0, 2);

    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(changed.count(), 1);
}

void tst_HeaderView::followsRowsRefilledByReset_data()
{
    QTest::addColumn<QString>("initialRows");
    QTest::addColumn<QString>("refilledRows");
    QTest::addColumn<Qt::CheckState>("expected");

    QTest::newRow("unchecked rows refilled checked") << QStringLiteral("UU") << QStringLiteral("CCC") << Qt::Checked;
    QTest::newRow("checked rows refilled partly checked") << QStringLiteral("CC") << QStringLiteral("CUU") << Qt::PartiallyChecked;
    QTest::newRow("checked rows emptied") << QStringLiteral("CC") << QString() << Qt::Unchecked;
}

// A model reset reports no single rows, so the header has to count afresh once the reset is over.
void tst_HeaderView::followsRowsRefilledByReset()
{
    QFETCH(QString, initialRows);
    QFETCH(QString, refilledRows);
    QFETCH(Qt::CheckState, expected);

    m_model->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(initialRows);
    m_view->setModel(m_model);
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);

    // The expected states take the old rows as gone: "CC" refilled with nothing must end
    // unchecked.
    m_model->Refill([&] { fill(refilledRows); });

    QCOMPARE(boxState(*m_model), expected);
    // One signal for the whole refill, even where three rows come in.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), expected);
}

void tst_HeaderView::followsRowsOfLayoutChange_data()
{
    QTest::addColumn<QStringList>("hiddenBefore");
    QTest::addColumn<QStringList>("hiddenAfter");
    QTest::addColumn<Qt::CheckState>("expected");

    // The rows are "CCU": device 0 and device 1 checked, device 2 unchecked.
    QTest::newRow("the unchecked row hidden") << QStringList() << QStringList { QStringLiteral("device 2") } << Qt::Checked;
    QTest::newRow("the unchecked row shown again") << QStringList { QStringLiteral("device 2") } << QStringList() << Qt::PartiallyChecked;
    QTest::newRow("the checked rows hidden") << QStringList() << QStringList { QStringLiteral("device 0"), QStringLiteral("device 1") } << Qt::Unchecked;
}

// Hides or shows rows in a proxy, so the set of visible rows changes while the source model and
// its ticks stay as they are. The box has to count the proxy's rows: with device 2 hidden, "CCU"
// shows as "CC" and the box is checked.
void tst_HeaderView::followsRowsOfLayoutChange()
{
    QFETCH(QStringList, hiddenBefore);
    QFETCH(QStringList, hiddenAfter);
    QFETCH(Qt::CheckState, expected);

    m_model->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(QStringLiteral("CCU"));
    HidingProxy proxy;
    proxy.hidden = hiddenBefore;
    proxy.setSourceModel(m_model);
    QAbstractItemModelTester proxyTester(&proxy);
    m_view->setModel(&proxy);
    QSignalSpy changed(static_cast<HeaderView*>(m_view->header()), &HeaderView::SignalCheckStateChanged);
    QSignalSpy layoutChanged(&proxy, &QAbstractItemModel::layoutChanged);

    // The new list takes effect only with invalidate(), which makes the proxy sort out its rows
    // again.
    proxy.hidden = hiddenAfter;
    proxy.invalidate();

    // Makes sure the rows went by way of a layout change; had the proxy reported removed or
    // inserted rows, the test would be covering a different path.
    QCOMPARE(layoutChanged.count(), 1);
    QCOMPARE(boxState(proxy), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), expected);
}

// Passes the header from one model to another and through the destruction of the current one, with
// a running signal count as the check: a model that was left behind but still followed would push
// the count too high.
void tst_HeaderView::followsOnlyItsCurrentModel()
{
    m_model->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    fill(QStringLiteral("UU"));
    m_view->setModel(m_model);
    auto* header = static_cast<HeaderView*>(m_view->header());
    QSignalSpy changed(header, &HeaderView::SignalCheckStateChanged);

    // Filled while no header watched it, with a box that does not follow its rows.
    auto* second = new RefilledModel(0, 3);
    second->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    fill(*second, QStringLiteral("CC"));
    m_view->setModel(second);
    // Setting the model is enough to align its box: two of two rows are checked, so the stored
    // unchecked state gives way to checked, which is the first signal.
    QCOMPARE(boxState(*second), Qt::Checked);
    QCOMPARE(changed.count(), 1);

    // The model it no longer shows keeps its box as the rows change.
    m_model->Refill([&] { fill(QStringLiteral("CCC")); });
    m_model->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(QString()));
    second->Refill([&] { fill(*second, QStringLiteral("CU")); });
    QCOMPARE(boxState(*second), Qt::PartiallyChecked);
    QCOMPARE(changed.count(), 2);

    // A model destroyed first leaves a header that takes the next one.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The model goes while the header still shows it. The repaint and the click that follow must
    // both cope with a header that has no sections.
    delete second;
    header->grab();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(4, header->height() / 2));
    // The rows are now "UCC", so taking the model back makes its box partial, the third signal.
    // The refill with "UU" is the fourth, which leaves none for the deletion or the click.
    m_view->setModel(m_model);
    QCOMPARE(boxState(*m_model), Qt::PartiallyChecked);
    m_model->Refill([&] { fill(QStringLiteral("UU")); });
    QCOMPARE(boxState(*m_model), Qt::Unchecked);
    QCOMPARE(changed.count(), 4);
}

// headClicked holds the state a click asks for and stateChanged the states the box then takes.
// They differ when automatic change is off: the click is reported, but rows and box stay as they
// are.
void tst_HeaderView::clickOnBox_data()
{
    QTest::addColumn<QString>("initialRows");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<QList<Qt::CheckState>>("headClicked");
    QTest::addColumn<QString>("expectedRows");
    QTest::addColumn<QList<Qt::CheckState>>("stateChanged");

    using States = QList<Qt::CheckState>;
    QTest::newRow("partially checked box checks all") << QStringLiteral("CUU") << true << true << States { Qt::Checked } << QStringLiteral("CCC")
                                                      << States { Qt::Checked };
    QTest::newRow("checked box unchecks all") << QStringLiteral("CCC") << true << true << States { Qt::Unchecked } << QStringLiteral("UUU")
                                              << States { Qt::Unchecked };
    // A partially checked row counts as unchecked, so "UUP" shows an unchecked box and the click
    // checks all three rows.
    QTest::newRow("unchecked box checks all") << QStringLiteral("UUP") << true << true << States { Qt::Checked } << QStringLiteral("CCC")
                                              << States { Qt::Checked };
    QTest::newRow("automatic change off only reports")
        << QStringLiteral("CUU") << true << false << States { Qt::Checked } << QStringLiteral("CUU") << States {};
    QTest::newRow("box not checkable") << QStringLiteral("CUU") << false << true << States {} << QStringLiteral("CUU") << States {};
}

// Clicks the box where the style really drew it, then compares the signals, the rows and whether
// the header also took the click as one on the section.
void tst_HeaderView::clickOnBox()
{
    QFETCH(QString, initialRows);
    QFETCH(bool, checkable);
    QFETCH(bool, autoChange);
    QFETCH(QList<Qt::CheckState>, headClicked);
    QFETCH(QString, expectedRows);
    QFETCH(QList<Qt::CheckState>, stateChanged);

    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, checkable, kelui::HeaderCheckableRole);
    fill(initialRows);
    m_view->setModel(m_model);
    auto* header = static_cast<HeaderView*>(m_view->header());
    header->SetAutoChangeCheckbox(autoChange);
    // The outcome of a click depends on the state of the box at that moment: with "CCC" it has to
    // read checked for the click to ask for unchecked.
    header->OnUpdateCheckState();
    m_view->show();
    // Section positions and painting are settled only once the window is shown, and the click
    // point is taken from them.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    QSignalSpy clicked(header, &HeaderView::SignalHeadClicked);
    QSignalSpy changed(header, &HeaderView::SignalCheckStateChanged);
    QSignalSpy sectionClicked(header, &QHeaderView::sectionClicked);
    const QRect box = indicatorRect(0);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());

    QList<Qt::CheckState> clickedStates;
    for (const QList<QVariant>& arguments : qAsConst(clicked))
        clickedStates << arguments.at(0).value<Qt::CheckState>();
    QCOMPARE(clickedStates, headClicked);
    QCOMPARE(rowStates(), expectedRows);
    QList<Qt::CheckState> changedStates;
    for (const QList<QVariant>& arguments : qAsConst(changed))
        changedStates << arguments.at(0).value<Qt::CheckState>();
    QCOMPARE(changedStates, stateChanged);
    // A click taken by the box is no section click.
    QCOMPARE(sectionClicked.count(), checkable ? 0 : 1);
}

// Covers the path for a model that implements RowCheckStates: a click must reach it as one write
// for the whole range, and the box must take its state from the model's own count.
void tst_HeaderView::rowsThatKeepTheirTicksAreWrittenAtOnce()
{
    CountedRowsModel model;
    QAbstractItemModelTester tester(&model);
    model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(model, QStringLiteral("UCUU"));
    // The model's own count: the box follows it, not a pass over the rows.
    model.counted = 1;
    m_view->setModel(&model);
    auto* header = static_cast<HeaderView*>(m_view->header());
    QCOMPARE(boxState(model), Qt::PartiallyChecked);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    QSignalSpy changed(header, &HeaderView::SignalCheckStateChanged);
    QSignalSpy rowsChanged(&model, &QAbstractItemModel::dataChanged);
    const QRect box = indicatorRect(0);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
    // The partial box asks for checked, and all four rows arrive in one call. The model then
    // counts 4 of 4, so the box follows to checked with a single dataChanged.
    QCOMPARE(model.writes, QStringList { QStringLiteral("0-3:2") });
    QCOMPARE(rowsChanged.count(), 1);
    QCOMPARE(boxState(model), Qt::Checked);
    QCOMPARE(changed.count(), 1);

    // The section has not moved, so the same point still hits the box. It is checked by now, so
    // this click writes 0, Qt::Unchecked.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(model.writes, (QStringList { QStringLiteral("0-3:2"), QStringLiteral("0-3:0") }));
    QCOMPARE(boxState(model), Qt::Unchecked);
    // The model is local to this function while the view lives on until cleanup(), so it is
    // detached before it goes out of scope.
    m_view->setModel(nullptr);
}

// Section 1 shows a box but has no HeaderCheckableRole, while section 0 has both. A click on the
// box of section 1 must therefore act as a plain section click and must not reach the rows through
// section 0.
void tst_HeaderView::releaseOnOtherSectionsBoxIsSectionClick()
{
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    m_model->setHeaderData(1, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    fill(QStringLiteral("UCU"));
    m_view->setModel(m_model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    auto* header = static_cast<HeaderView*>(m_view->header());

    QSignalSpy clicked(header, &HeaderView::SignalHeadClicked);
    QSignalSpy sectionClicked(header, &QHeaderView::sectionClicked);
    const QRect box = indicatorRect(1);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());

    QCOMPARE(clicked.count(), 0);
    QCOMPARE(rowStates(), QStringLiteral("UCU"));
    QCOMPARE(sectionClicked.count(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 1);
}

// The counterpart to the box click: in the same section, a click beside the box sorts the table
// and leaves the ticks alone.
void tst_HeaderView::clickOnTitleSorts()
{
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(QStringLiteral("UUU"));
    m_model->item(0)->setText(QStringLiteral("b"));
    m_model->item(1)->setText(QStringLiteral("c"));
    m_model->item(2)->setText(QStringLiteral("a"));
    m_view->setModel(m_model);
    m_view->setSortingEnabled(true);
    // Sorting starts on another column because a click on the section that is already sorted would
    // flip its order. Coming from column 1, the click on column 0 sorts ascending: a, b, c.
    m_view->sortByColumn(1, Qt::AscendingOrder);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    auto* header = static_cast<HeaderView*>(m_view->header());
    QSignalSpy clicked(header, &HeaderView::SignalHeadClicked);

    const QRect box = indicatorRect(0);
    // Ten pixels in from the section's right edge, at the height of the box; the check below makes
    // sure the point really misses the box.
    const QPoint title(header->sectionViewportPosition(0) + header->sectionSize(0) - 10, box.center().y());
    QVERIFY(!box.contains(title));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);

    QCOMPARE(clicked.count(), 0);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(m_model->item(0)->text(), QStringLiteral("a"));
    QCOMPARE(m_model->item(2)->text(), QStringLiteral("c"));
    QCOMPARE(rowStates(), QStringLiteral("UUU"));
}

// An invalid variant means that the section has no check state at all, and then no box is drawn;
// this differs from an unchecked box.
void tst_HeaderView::drawsCheckBoxFromHeaderData_data()
{
    QTest::addColumn<QVariant>("checkState");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<Qt::CheckState>("drawnState");

    QTest::newRow("checked") << QVariant(int(Qt::Checked)) << true << Qt::Checked;
    QTest::newRow("partially checked") << QVariant(int(Qt::PartiallyChecked)) << true << Qt::PartiallyChecked;
    QTest::newRow("empty text reads as unchecked") << QVariant(QString()) << true << Qt::Unchecked;
    QTest::newRow("no check state") << QVariant() << false << Qt::Unchecked;
}

void tst_HeaderView::drawsCheckBoxFromHeaderData()
{
    QFETCH(QVariant, checkState);
    QFETCH(bool, drawn);
    QFETCH(Qt::CheckState, drawnState);

    // Drawn whether or not the box reacts to clicks.
    m_model->setHeaderData(1, Qt::Horizontal, checkState, Qt::CheckStateRole);
    fill(QStringLiteral("U"));
    m_view->setModel(m_model);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    // Showing the window may already have painted the header, so the list is emptied to count the
    // boxes of exactly one paint.
    m_style->drawnItems.clear();
    m_view->header()->grab();
    QCOMPARE(m_style->drawnItems.size(), drawn ? 1 : 0);
    if (drawn) {
        const QStyleOptionViewItem& option = m_style->drawnItems.first();
        QVERIFY(option.features & QStyleOptionViewItem::HasCheckIndicator);
        QCOMPARE(option.checkState, drawnState);
        // The title is drawn as the text of the same item as the box, and the item spans the whole
        // section, so box and title share one option.
        QCOMPARE(option.text, QStringLiteral("Address"));
        QCOMPARE(option.rect.left(), m_view->header()->sectionViewportPosition(1));
        QCOMPARE(option.rect.width(), m_view->header()->sectionSize(1));
    }
}

// The widths are in the header data before the view gets the model and must be in force as soon as
// it is set. They are written for section 1 first, so the order of writing must not matter.
void tst_HeaderView::appliesSectionWidthsFromModel()
{
    m_model->setHeaderData(1, Qt::Horizontal, 120, kelui::HeaderSectionWidthRole);
    m_model->setHeaderData(0, Qt::Horizontal, 90, kelui::HeaderSectionWidthRole);
    fill(QStringLiteral("U"));
    m_view->setModel(m_model);

    QCOMPARE(m_view->header()->sectionSize(0), 90);
    QCOMPARE(m_view->header()->sectionSize(1), 120);
}

void tst_HeaderView::computesWidthFromBoldTitle()
{
    // A size hint of width -1 asks the header to measure the title.
    m_model->setHeaderData(0, Qt::Horizontal, QSize(-1, 30), Qt::SizeHintRole);
    m_model->setHeaderData(1, Qt::Horizontal, QSize(-1, 30), Qt::SizeHintRole);
    m_model->setHeaderData(1, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    QFont titleFont(QStringLiteral("Tahoma"), 14);
    m_model->setHeaderData(1, Qt::Horizontal, titleFont, Qt::FontRole);
    // A header on its own, without a view, is enough to measure. It has its own style, so the
    // margin below is asked of that style and not of the recording one.
    SizeHeaderView header(Qt::Horizontal);
    header.setModel(m_model);

    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    QFont headerFont = header.font();
    headerFont.setBold(true);
    // The width is the title's advance in bold plus 4 plus the style's header margin, while the
    // height of 30 comes from the size hint unchanged.
    QCOMPARE(header.sectionSizeFromContents(0), QSize(QFontMetrics(headerFont).horizontalAdvance(QStringLiteral("Device")) + 4 + margin, 30));
    titleFont.setBold(true);
    // Section 1 is measured in its own font from the header data, also made bold, and takes 18
    // pixels more because it has a check state. An advance of 50 with a margin of 4 would give 50
    // + 4 + 4 + 18 = 76.
    QCOMPARE(header.sectionSizeFromContents(1), QSize(QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("Address")) + 4 + margin + 18, 30));
    // A size hint with a width is Qt's answer.
    m_model->setHeaderData(2, Qt::Horizontal, QSize(70, 30), Qt::SizeHintRole);
    QCOMPARE(header.sectionSizeFromContents(2), QSize(70, 30));
}

// A tree draws its top-level rows one indentation in, past the branch mark's place: the header's
// box of the tree's column stands there too (it stood at the section's edge, 20 pixels left of the
// rows' boxes), and a click on it where it stands checks the rows.
void tst_HeaderView::treeHeaderBoxStandsOverTheRowsBoxes()
{
    kelui::TreeView tree;
    tree.header()->setStyle(m_style);
    m_model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_model->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
    fill(QStringLiteral("UU"));
    tree.setModel(m_model);
    tree.resize(400, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Top-level rows are indented only while the root is decorated; without that the positions
    // compared below would not be one indentation in.
    QVERIFY(tree.rootIsDecorated());

    m_style->drawnItems.clear();
    tree.header()->grab();
    QCOMPARE(m_style->drawnItems.size(), 1);
    // Copied out of the list because it is used again below to find the indicator. indicatorRect()
    // is no help here: it paints the table's header, not the tree's.
    const QStyleOptionViewItem drawn = m_style->drawnItems.first();
    // Section 0 starts at 0, so the left edge of the box item equals the indentation itself. The
    // next check ties it to where the first row is really drawn.
    QCOMPARE(drawn.rect.left(), tree.indentation());
    QCOMPARE(drawn.rect.left(), tree.visualRect(m_model->index(0, 0)).left());

    const QRect box = m_style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &drawn, tree.header());
    QTest::mouseClick(tree.header()->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(rowStates(), QStringLiteral("CC"));
    tree.setModel(nullptr);
}

// The tip column is what the header must show on hover: nothing while the title fits, the whole
// title once it is cut, or the section's own tip where it has one.
void tst_HeaderView::longTitleElidesWithWholeTitleAsTip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVariant>("checkState");
    QTest::addColumn<QString>("ownTip");
    QTest::addColumn<bool>("elided");
    QTest::addColumn<QString>("tip");
    const QString title = QStringLiteral("Enable Orvant-Connect service");
    QTest::newRow("fits") << 300 << QVariant() << QString() << false << QString();
    QTest::newRow("too long") << 80 << QVariant() << QString() << true << title;
    QTest::newRow("too long, a tip of its own") << 80 << QVariant() << QStringLiteral("Cloud service") << true << QStringLiteral("Cloud service");
    QTest::newRow("beside a box, fits") << 300 << QVariant(int(Qt::Checked)) << QString() << false << QString();
    // The elided column is not read for sections with a box, since their title is drawn as an
    // item's text and not as a header label. Only the tip is checked for them.
    QTest::newRow("beside a box, too long") << 80 << QVariant(int(Qt::Checked)) << QString() << false << title;
}

void tst_HeaderView::longTitleElidesWithWholeTitleAsTip()
{
    QFETCH(int, width);
    QFETCH(QVariant, checkState);
    QFETCH(QString, ownTip);
    QFETCH(bool, elided);
    QFETCH(QString, tip);
    const QString title = QStringLiteral("Enable Orvant-Connect service");
    m_model->setHeaderData(1, Qt::Horizontal, title);
    // Unset values are left out altogether, so those sections keep the header's default behaviour
    // for box and tip.
    if (checkState.isValid())
        m_model->setHeaderData(1, Qt::Horizontal, checkState, Qt::CheckStateRole);
    if (!ownTip.isEmpty())
        m_model->setHeaderData(1, Qt::Horizontal, ownTip, Qt::ToolTipRole);
    fill(QStringLiteral("U"));
    m_view->setModel(m_model);
    m_view->header()->resizeSection(1, width);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    QHeaderView* header = m_view->header();
    m_style->drawnTitles.clear();
    header->grab();
    if (!checkState.isValid()) {
        // Shows that titles were recorded at all; otherwise the missing long title could be taken
        // for an elided one.
        QVERIFY(m_style->drawnTitles.contains(QStringLiteral("Device")));
        const bool shownWhole = m_style->drawnTitles.contains(title);
        QCOMPARE(!shownWhole, elided);
        // An elided title must end with the ellipsis character, and what stands before it must be
        // the beginning of the real title: "Enable…" without its last character is "Enable", which
        // the title starts with.
        if (elided)
            QVERIFY(std::any_of(m_style->drawnTitles.cbegin(), m_style->drawnTitles.cend(),
                [&title](const QString& shown) { return shown.endsWith(QChar(0x2026)) && title.startsWith(shown.chopped(1)); }));
    }
    const QPoint middle(header->sectionViewportPosition(1) + width / 2, header->viewport()->height() / 2);
    QCOMPARE(tipAt(header->viewport(), middle), tip);
}

void tst_HeaderView::wrappingTitleTakesItsLines_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");

    // Measured in the default font so that it holds on each platform: 30 pixels more than the
    // title's longest word, so that word fits on a line while the whole title does not.
    const int wordWidth = QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Orvant-Connect")) + 30;
    QTest::newRow("wrapping, narrow section") << true << wordWidth << 2;
    QTest::newRow("wrapping, wide section") << true << 400 << 1;
    QTest::newRow("not wrapping, narrow section") << false << wordWidth << 1;
}

// A title asked to wrap shows on the lines its section's width needs, each inside the section, and
// the header takes their height, back to one line once the section is wide again; a title not
// asked to keeps its one line, elided.
void tst_HeaderView::wrappingTitleTakesItsLines()
{
    QFETCH(bool, wrap);
    QFETCH(int, width);
    QFETCH(int, lines);
    const QString title = QStringLiteral("Enable Orvant-Connect service");
    m_model->setHeaderData(1, Qt::Horizontal, title);
    QHeaderView* header = m_view->header();
    // The wrap flag travels in the section's alignment data. Eliding is turned off with it, so the
    // title can run on to further lines instead of being cut.
    if (wrap) {
        m_model->setHeaderData(1, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), Qt::TextAlignmentRole);
        header->setTextElideMode(Qt::ElideNone);
    }
    header->setStretchLastSection(false);
    m_view->setModel(m_model);
    header->resizeSection(1, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The height at 400 pixels, where the title needs one line, is the measure for both
    // comparisons below.
    const int oneLine = header->height();

    header->resizeSection(1, width);
    // The height may follow the new width only after events have been handled, so the check is
    // retried. It must grow exactly when more than one line is expected.
    QTRY_COMPARE(header->height() > oneLine, lines > 1);
    PaintRecorder recorder(header->viewport()->size());
    header->viewport()->render(&recorder);
    // A line may be painted in several pieces with the same baseline, so collecting the distinct y
    // values counts lines and not pieces.
    QSet<int> baselines;
    const QRect section(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->viewport()->height());
    for (const PaintRecorder::Text& text : qAsConst(recorder.texts)) {
        // Leaves out the titles of the other sections, whose text starts outside this rectangle.
        if (!section.contains(text.baseline))
            continue;
        baselines.insert(text.baseline.y());
        // QRect::right() is the last pixel inside, left + width - 1, so one is added to get the
        // true edge: a section from 100 with a width of 120 has right() 219, and text may reach
        // 220.
        QVERIFY2(text.baseline.x() + text.width <= section.right() + 1, qPrintable(text.text));
        QVERIFY2(text.baseline.y() <= header->viewport()->height(), qPrintable(text.text));
    }
    if (wrap)
        QCOMPARE(baselines.size(), lines);

    // Widening the section again must give the extra height back, so the header cannot simply keep
    // the largest height it has had.
    header->resizeSection(1, 400);
    QTRY_COMPARE(header->height(), oneLine);
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_HeaderView)
#include "tst_HeaderView.moc"
