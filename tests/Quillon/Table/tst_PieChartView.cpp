/*
 * Checks a pie chart view, from the two plain functions for its slice geometry up to its painted
 * labels and leader lines. The view charts the cells handed to reDrawChart(), taking a value from
 * the display role and a colour from Qt::UserRole + 1. Points and sizes assume a view 220 pixels
 * high, which holds a pie 200 pixels wide at (10, 10). A right press runs the context menu and
 * returns once it has closed, so a test queues the step that answers the menu before it presses.
 */
#include "PaintRecorder.h"
#include "Table/PieChartView.h"
#include "WaitDeadline.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <memory>

using kelui::PieChartView;

using Values = QVector<double>;

// Each view test declares its model before its view, so that the view is destroyed first.
class tst_PieChartView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slices();
    void hitTests_data();
    void hitTests();
    void viewHitsItsCells();
    void contextMenuTogglesLabels();
    void deletedDuringItsMenuIsLeftAlone_data();
    void deletedDuringItsMenuIsLeftAlone();
    void menuIsGoneWhenTheClickReturns_data();
    void menuIsGoneWhenTheClickReturns();
    void keepsFollowingCellsWhenRowsGo();
    void selectsSlicesUnderABand();
    void looksFinished();
    void labelsAndLeaderLines_data();
    void labelsAndLeaderLines();

private:
    ModalDeadline m_modalDeadline;
};

namespace {

// Three cells of one column with values, colours and row headers.
void fillChart(QStandardItemModel& model)
{
    const QStringList names { QStringLiteral("Online"), QStringLiteral("Offline"), QStringLiteral("Unknown") };
    const QStringList colours { QStringLiteral("#3c8dbc"), QStringLiteral("red"), QStringLiteral("#00a65a") };
    const QList<double> values { 1, 1, 2 };
    for (int row = 0; row < 3; ++row) {
        auto* item = new QStandardItem;
        item->setData(values.at(row), Qt::DisplayRole);
        item->setData(colours.at(row), Qt::UserRole + 1);
        model.appendRow(item);
        // Set after appendRow(): the model refuses a header for a row it does not have.
        model.setHeaderData(row, Qt::Vertical, names.at(row));
    }
}

// The indexes are not persistent, so they are good only until the model changes and go straight to
// reDrawChart().
QList<QModelIndex> column(const QAbstractItemModel& model)
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < model.rowCount(); ++row)
        indexes << model.index(row, 0);
    return indexes;
}

// Charts the three cells in a view whose pie is 200 pixels wide, and shows it.
void showChart(QStandardItemModel& model, PieChartView& view)
{
    fillChart(model);
    view.setModel(&model);
    view.resize(600, 220);
    view.reDrawChart(column(model), true);
    view.show();
}

// Chooses the menu action whose text is given, once the context menu is open (closes the menu
// when no action has that text); shown, when given, follows the menu.
void chooseFromMenu(const QString& text, QPointer<QMenu>* shown = nullptr)
{
    // The zero timer fires only when an event loop runs, here the menu's own loop inside the press
    // that follows, so call this before the click. text is copied, as this function has returned
    // by then; shown must still exist.
    QTimer::singleShot(0, [text, shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (shown)
            *shown = menu;
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // An open menu would keep the press from returning.
        menu->close();
    });
}

}

void tst_PieChartView::slices()
{
    // 1 + 1 + 2 = 4, so a unit is 90 degrees: the second slice starts at 90 and the third spans 2
    // * 90 = 180.
    const QVector<kelui::PieSlice> three = kelui::PieSlices({ 1, 1, 2 });
    QCOMPARE(three.size(), 3);
    QCOMPARE(three.at(1).start, 90.0);
    QCOMPARE(three.at(2).span, 180.0);
    // Zero and negative values get no span and stay out of the total: with -3 counted, 5 would
    // span 5 / 2 * 360 = 900 degrees.
    const QVector<kelui::PieSlice> withEmpty = kelui::PieSlices({ 0, -3, 5 });
    QCOMPARE(withEmpty.at(0).span, 0.0);
    QCOMPARE(withEmpty.at(1).span, 0.0);
    QCOMPARE(withEmpty.at(2).span, 360.0);
}

void tst_PieChartView::hitTests_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("slice");

    // Total size 220, pie size 200: the centre is (110, 110), the radius 100.
    const Values values { 1, 1, 2 };
    // Angles start at east and grow counter-clockwise. This point is exactly 100 from the centre,
    // so the rim still hits, while 105 below misses.
    QTest::newRow("east edge") << values << QPoint(210, 110) << 0;
    QTest::newRow("centre") << values << QPoint(110, 110) << -1;
    QTest::newRow("beyond the radius") << values << QPoint(215, 110) << -1;
    // Straight up is 90 degrees, where slice 0 ends and slice 1 starts: a start belongs to its
    // slice. West, at 180, is likewise slice 2.
    QTest::newRow("north") << values << QPoint(110, 10) << 1;
    QTest::newRow("west") << values << QPoint(10, 110) << 2;
    QTest::newRow("south") << values << QPoint(110, 210) << 2;
    QTest::newRow("north-east") << values << QPoint(150, 70) << 0;
    QTest::newRow("right of the square") << values << QPoint(220, 110) << -1;
    QTest::newRow("nothing charted") << Values() << QPoint(150, 70) << -1;
    // The result is an index into the values, skipped ones included: 1, not 0.
    QTest::newRow("empty slices skipped") << Values { 0, 3 } << QPoint(150, 70) << 1;
}

void tst_PieChartView::hitTests()
{
    QFETCH(Values, values);
    QFETCH(QPoint, point);
    QTEST(kelui::PieSliceAt(values, 220, 200, point), "slice");
}

void tst_PieChartView::viewHitsItsCells()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    PieChartView view;
    showChart(model, view);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.indexAt(QPoint(150, 70)), model.index(0, 0));
    QCOMPARE(view.indexAt(QPoint(10, 110)), model.index(2, 0));
    QVERIFY(!view.indexAt(QPoint(110, 110)).isValid());
    QCOMPARE(view.visualRect(model.index(1, 0)), view.viewport()->rect());

    view.reDrawChart({}, true);
    QVERIFY(!view.indexAt(QPoint(150, 70)).isValid());
    QVERIFY(view.visualRect(model.index(1, 0)).isEmpty());
}

void tst_PieChartView::contextMenuTogglesLabels()
{
    QStandardItemModel model;
    PieChartView view;
    showChart(model, view);
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Queued before the press that opens the menu; (400, 100) lies right of the pie.
    chooseFromMenu(QStringLiteral("Show Value"));
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QVERIFY(view.IsShowingValues());
    QVERIFY(!view.IsShowingPercents());

    chooseFromMenu(QStringLiteral("Hide Value"));
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QVERIFY(!view.IsShowingValues());

    chooseFromMenu(QStringLiteral("Show Percent"));
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    QVERIFY(view.IsShowingPercents());
}

void tst_PieChartView::deletedDuringItsMenuIsLeftAlone_data()
{
    QTest::addColumn<QString>("deletion");
    QTest::newRow("view deleted") << QStringLiteral("view");
    QTest::newRow("view deleteLater()'d") << QStringLiteral("view later");
    QTest::newRow("window deleted") << QStringLiteral("window");
    QTest::newRow("window closed") << QStringLiteral("window closed");
}

void tst_PieChartView::deletedDuringItsMenuIsLeftAlone()
{
    QFETCH(QString, deletion);
    QStandardItemModel model;
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* view = new PieChartView(window);
    fillChart(model);
    view->setModel(&model);
    view->resize(600, 220);
    view->reDrawChart(column(model), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPointer<PieChartView> alive = view;
    QPointer<QMenu> shown;
    // Captures by reference: the lambda runs inside the press below, while these locals still
    // exist.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(shown);
        if (deletion == QLatin1String("view"))
            delete view;
        else if (deletion == QLatin1String("view later"))
            view->deleteLater();
        else if (deletion == QLatin1String("window"))
            delete window.data();
        else
            window->close();
    });

    // No release follows, and view is not touched again: its viewport is gone when this returns.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(400, 100));

    // Holds for each case, so a deleteLater() made in the menu's loop must also have taken effect
    // before the press returned.
    QVERIFY(alive.isNull());
    QVERIFY(shown.isNull());
    // Only the two cases named after the window take it along; otherwise it is still there for the
    // delete below, which does nothing on null.
    QCOMPARE(window.isNull(), deletion.startsWith(QLatin1String("window")));
    delete window.data();
}

void tst_PieChartView::menuIsGoneWhenTheClickReturns_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<QString>("action");
    QTest::newRow("view on its own, value shown") << false << QStringLiteral("Show Value");
    QTest::newRow("view on its own, menu closed") << false << QString();
    QTest::newRow("view in a window, value shown") << true << QStringLiteral("Show Value");
    QTest::newRow("view in a window, menu closed") << true << QString();
}

// Each right click makes its menu for its own run: none is left behind under the view.
void tst_PieChartView::menuIsGoneWhenTheClickReturns()
{
    QFETCH(bool, inWindow);
    QFETCH(QString, action);
    QStandardItemModel model;
    QWidget window;
    // own holds the view only when it has no parent; in a window the parent deletes it, and a
    // second owner would delete it twice.
    std::unique_ptr<PieChartView> own(inWindow ? nullptr : new PieChartView);
    PieChartView* view = inWindow ? new PieChartView(&window) : own.get();
    showChart(model, *view);
    // showChart() shows only the view; a child is not exposed until its window is shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QPointer<QMenu> shown;
    chooseFromMenu(action, &shown);

    QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(400, 100));
    // Closed is not enough: the menu object itself must have been deleted by the time the press
    // returns.
    QVERIFY(shown.isNull());
    QCOMPARE(view->IsShowingValues(), !action.isEmpty());
}

void tst_PieChartView::keepsFollowingCellsWhenRowsGo()
{
    QStandardItemModel model;
    PieChartView view;
    showChart(model, view);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    model.removeRow(0);
    // The remaining cells, 1 and 2, now share the pie: the first takes 0 to 120 degrees.
    QCOMPARE(view.indexAt(QPoint(150, 70)), model.index(0, 0));
    QCOMPARE(view.indexAt(QPoint(10, 110)), model.index(1, 0));
    // The new row is not charted: counted, its 5 of 8 would span 225 degrees and take the point at
    // 45. The slice keeps its cell, which is now in row 1.
    model.insertRow(0, new QStandardItem(QStringLiteral("5")));
    QCOMPARE(view.indexAt(QPoint(150, 70)), model.index(1, 0));
}

void tst_PieChartView::selectsSlicesUnderABand()
{
    QStandardItemModel model;
    PieChartView view;
    showChart(model, view);
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(150, 70));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(150, 70));
    QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList({ model.index(0, 0) }));

    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), model.index(1, 0));
    // Rows 0, 1, 2: the third Down has nowhere to go and stays on the last cell.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), model.index(2, 0));
}

void tst_PieChartView::looksFinished()
{
    QStandardItemModel model;
    PieChartView view;
    showChart(model, view);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    // Inside the first slice the slice colour shows, and the legend's first swatch too.
    QCOMPARE(image.pixelColor(170, 60), QColor(QStringLiteral("#3c8dbc")));
    // x is margin 10, pie 200, gap 100 and 10 into the swatch, 320; y is 40.
    QCOMPARE(image.pixelColor(10 + 200 + 100 + 10, 10 + 20 + 10), QColor(QStringLiteral("#3c8dbc")));
}

void tst_PieChartView::labelsAndLeaderLines_data()
{
    QTest::addColumn<bool>("values");
    QTest::addColumn<bool>("percents");
    QTest::newRow("values") << true << false;
    QTest::newRow("percents") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
}

// Values 1, 7, 1 and 11 on a pie 200 pixels wide at (10, 10): slices of 18, 126, 18 and 198
// degrees with middles at 9, 81, 153 and 261 degrees, whose points on the circle are (198, 84),
// (115, 1), (10, 54) and (84, 198) in the pie's square. The 18-degree slices are thin: their
// labels stand beside the pie at the end of two leader lines, right of it for the slice at 9
// degrees and left of it for the one at 153; the wide slices carry theirs inside.
void tst_PieChartView::labelsAndLeaderLines()
{
    QFETCH(bool, values);
    QFETCH(bool, percents);
    QStandardItemModel model;
    for (double value : { 1.0, 7.0, 1.0, 11.0 }) {
        auto* item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        item->setData(QStringLiteral("#3c8dbc"), Qt::UserRole + 1);
        model.appendRow(item);
    }
    PieChartView view;
    view.setModel(&model);
    view.resize(600, 220);
    view.reDrawChart(column(model), true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (values) {
        chooseFromMenu(QStringLiteral("Show Value"));
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
        QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    }
    if (percents) {
        chooseFromMenu(QStringLiteral("Show Percent"));
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
        QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(400, 100));
    }
    QCOMPARE(view.IsShowingValues(), values);
    QCOMPARE(view.IsShowingPercents(), percents);

    PaintRecorder recorder(view.viewport()->size());
    view.viewport()->render(&recorder);

    const QFontMetrics metrics(view.font());
    const auto width = [&metrics](const char* text) { return metrics.horizontalAdvance(QLatin1String(text)); };
    // With both labels on, the percent goes one line below the value; alone, it takes the value's
    // place.
    const int below = values ? metrics.height() : 0;
    const QPoint pie(10, 10);
    QStringList expected;
    // Positions are given in the pie's square and moved by (10, 10) into the viewport: 213,74
    // becomes 223,84.
    const auto label = [&expected, &pie](const char* text, int x, int y) {
        expected << QStringLiteral("%1 at %2,%3").arg(QLatin1String(text)).arg(x + pie.x()).arg(y + pie.y());
    };
    if (values) {
        // The leader goes from (198, 84) by 10 out and up to (208, 74), then 5 sideways to 213,
        // where the text starts.
        label("1", 213, 74);
        // A wide slice's label is centred on its middle angle at half the radius: at 81 degrees, x
        // = 100 + 50 * cos 81 = 107 and y = 100 - 50 * sin 81 = 50, rounded down.
        label("7", 107 - width("7") / 2, 50);
        // Left of the pie the text must end at -5, so it begins its own width earlier.
        label("1", -5 - width("1"), 44);
        label("11", 92 - width("11") / 2, 149);
    }
    if (percents) {
        label("5%", 213, 74 + below);
        label("35%", 107 - width("35%") / 2, 50 + below);
        // Moved left by the value's width, so that both labels begin at one x.
        label("5%", -5 - width("1"), 44 + below);
        label("55%", 92 - width("55%") / 2, 149 + below);
    }
    QStringList painted;
    for (const PaintRecorder::Text& text : qAsConst(recorder.texts)) {
        // The legend stands right of the pie, from x = 10 + 200 + 100 on.
        if (text.baseline.x() < 310)
            painted << QStringLiteral("%1 at %2,%3").arg(text.text).arg(text.baseline.x()).arg(text.baseline.y());
    }
    // Sorted, since only places count, not the order of painting; the leader lines below are
    // compared in order.
    expected.sort();
    painted.sort();
    QCOMPARE(painted, expected);

    QVector<QLine> leaders;
    if (values || percents) {
        // Two lines for each thin slice, in slice order, and no more when both labels show; with
        // neither label there are no lines.
        leaders = { QLine(198, 84, 208, 74), QLine(208, 74, 213, 74), QLine(10, 54, 0, 44), QLine(0, 44, -5, 44) };
        for (QLine& line : leaders)
            line.translate(pie);
    }
    QCOMPARE(recorder.lines, leaders);
}

QTEST_MAIN(tst_PieChartView)
#include "tst_PieChartView.moc"
