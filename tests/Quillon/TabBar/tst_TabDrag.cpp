/*
 * Tests three things a mouse can do with tabs: move one within its strip, pull one out, and drop
 * one in. The moving and pulling tests press on the viewport, move in steps and release, then read
 * tab positions, order and signals. The drop tests build a payload like the one a strip makes for
 * a released tab and pass it to dropAt, which plays the drag events through the view. Several
 * tests collect different signals in one log, so their order is checked along with their number.
 */
#include "TabStripFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

#include <memory>
#include <numeric>

using kelui::TabScene;

namespace {

// Turns each recorded signal into "first>second" from its two integer arguments, so a whole run of
// moves compares as a list such as "1>0", "2>1".
QStringList moves(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& signal : spy)
        list << QStringLiteral("%1>%2").arg(signal.at(0).toInt()).arg(signal.at(1).toInt());
    return list;
}

// Sends a drag through the view as Qt delivers one: enter, a move, and the drop, all at one point.
struct DropResult {
    // Set when the viewport accepts the enter event, which says nothing yet about the drop point.
    bool entered = false;
    // Stays false when the drag is refused at the enter or the move, since no drop event is sent
    // then.
    bool dropped = false;
};

// Ends at the first refusal: a refused enter sends nothing more, and a refused move is followed by
// a leave instead of a drop. The payload still belongs to the caller; the events just point to it.
DropResult dropAt(TabStrip& strip, QMimeData* payload, const QPoint& at)
{
    DropResult result;
    QWidget* viewport = strip.view.viewport();
    QDragEnterEvent enter(at, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDragMoveEvent move(at, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) {
        // Tells the strip that the drag is over, so it does not keep waiting for a drop.
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return result;
    }
    QDropEvent drop(at, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    result.dropped = drop.isAccepted();
    return result;
}

}

class tst_TabDrag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void currentTabPassesNeighboursAtHalfLength_data();
    void currentTabPassesNeighboursAtHalfLength();
    void movingStopsAtTheStripEnds_data();
    void movingStopsAtTheStripEnds();
    void tabLeavingTheStripIsDraggedOut_data();
    void tabLeavingTheStripIsDraggedOut();
    void emptyStripDragsNothingOut();
    void dropInsertsBeforeOrAfter_data();
    void dropInsertsBeforeOrAfter();
    void dropOnStripWithEqualTabIsRefused_data();
    void dropOnStripWithEqualTabIsRefused();
    void dragWithoutTabDataIsIgnored();
};

// Runs after each test and each data row. Objects released with deleteLater() need such an event
// to go away, and sending it here keeps them from living on into the next row.
void tst_TabDrag::cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void tst_TabDrag::currentTabPassesNeighboursAtHalfLength_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("current");

    // Tabs 72 long at 5, 77, 149 and 221; a neighbour jumps once the distance is below 36.
    const QStringList start { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") };
    // d starts at 221: the first step puts it at 181, 32 from c at 149, and the second at 109, 32
    // from b at 77. Both distances are below 36. One signal, 3>1, covers the whole way to the
    // left.
    QTest::newRow("left over two") << QStringLiteral("d") << QList<int> { -40, -72 } << QStringList { QStringLiteral("3>1") }
                                   << QStringList { QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("c") } << 1;
    // a goes from 5 to 45, 32 from b, and then to 117, 32 from c. To the right, each neighbour
    // passed reports its own step to the place before it.
    QTest::newRow("right over two") << QStringLiteral("a") << QList<int> { 40, 72 } << QStringList { QStringLiteral("1>0"), QStringLiteral("2>1") }
                                    << QStringList { QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("d") } << 2;
    // b goes from 77 to 107 and then 112, which is still 37 from c, so nothing changes places.
    QTest::newRow("short of half") << QStringLiteral("b") << QList<int> { 30, 5 } << QStringList() << start << 1;
    QTest::newRow("one pixel") << QStringLiteral("c") << QList<int> { 1 } << QStringList() << start << 2;
}

void tst_TabDrag::currentTabPassesNeighboursAtHalfLength()
{
    QFETCH(QString, pressed);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, order);
    QFETCH(int, current);

    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") })
        strip.addIconTab(name);
    QVERIFY(strip.show(400));
    // The spies are made after the tabs are inserted, so they record the drag alone.
    QSignalSpy movedSpy(&strip.scene, &TabScene::SignalTabMoved);
    QSignalSpy leftSpy(&strip.scene, &TabScene::SignalDragLeaveTabBar);
    QWidget* viewport = strip.view.viewport();

    QPoint at = strip.overTab(pressed);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // Taken after the press, so the difference measured later comes from the moves alone.
    const QPointF before = strip.item(pressed)->pos();
    for (int step : steps) {
        at += QPoint(step, 0);
        QTest::mouseMove(viewport, at);
    }
    // Where no neighbour is passed, the tab must have followed the mouse exactly: steps of 30 and
    // 5 put it 35 further right. This has to be read before the release.
    if (moved.isEmpty())
        QCOMPARE(strip.item(pressed)->pos(), before + QPointF(std::accumulate(steps.begin(), steps.end(), 0), 0));
    // The release lays the row out again: a tab left 35 pixels off its place returns to it, and
    // index 2, for example, stands at 5 + 2 * 72 = 149.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(moves(movedSpy), moved);
    QCOMPARE(strip.order(), order);
    QCOMPARE(strip.scene.CurrentIndex(), current);
    // Moving sideways within the strip must not count as leaving it.
    QCOMPARE(leftSpy.count(), 0);
    // Laid out again: every tab is back on the row's grid.
    for (int index = 0; index < 4; ++index)
        QCOMPARE(strip.item(order.at(index))->pos(), QPointF(5 + 72 * index, 2));
}

// Each row first brings tab 0 exactly to a limit and then pushes one pixel further. At the start 5
// goes to 8, back to 5, and stays. At the end 5 + 100 + 118 = 223 stays 223. With the arrow the
// limit is 223 - 22 = 201, reached by 100 + 96.
void tst_TabDrag::movingStopsAtTheStripEnds_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<qreal>("x");

    // Two tabs in 300: no arrow, the last place is 300 - 72 - 5. Four tabs in 300 show three and
    // the arrow takes 22 more.
    QTest::newRow("start") << 2 << QList<int> { 3, -3, -1 } << 5.0;
    QTest::newRow("end") << 2 << QList<int> { 100, 118, 1 } << 223.0;
    QTest::newRow("end before arrow") << 4 << QList<int> { 100, 96, 1 } << 201.0;
}

void tst_TabDrag::movingStopsAtTheStripEnds()
{
    QFETCH(int, tabs);
    QFETCH(QList<int>, steps);
    QFETCH(qreal, x);

    TabStrip strip;
    for (int index = 0; index < tabs; ++index)
        strip.addIconTab(QString::number(index));
    QVERIFY(strip.show(300));
    QWidget* viewport = strip.view.viewport();

    QPoint at = strip.overTab(QStringLiteral("0"), 0.5, 0.2);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    for (int step : steps) {
        at += QPoint(step, 0);
        QTest::mouseMove(viewport, at);
    }
    // Read while the button is still down, because the release would put the tab back on the row's
    // grid.
    QCOMPARE(strip.item(QStringLiteral("0"))->pos().x(), x);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

void tst_TabDrag::tabLeavingTheStripIsDraggedOut_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("dragEnabled");
    QTest::addColumn<bool>("draggedOut");

    // A tab can be pulled out if it is not fixed and dragging is enabled for the strip; the other
    // two rows each break one of these conditions.
    QTest::newRow("free tab") << false << true << true;
    QTest::newRow("fixed tab") << true << true << false;
    QTest::newRow("dragging off") << false << false << false;
}

void tst_TabDrag::tabLeavingTheStripIsDraggedOut()
{
    QFETCH(bool, fixed);
    QFETCH(bool, dragEnabled);
    QFETCH(bool, draggedOut);

    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.scene.InsertTab(-1, TabStrip::icon(), QStringLiteral("Gate"), QStringLiteral("b"), fixed);
    strip.addIconTab(QStringLiteral("c"));
    strip.scene.SetDragEnable(dragEnabled);
    QVERIFY(strip.show(400));
    QWidget* viewport = strip.view.viewport();
    QStringList log;
    // The three signals share one log, so the test can check that the current tab changes before
    // the strip reports the tab as left and then as out.
    connect(&strip.scene, &TabScene::SignalCurrentChanged, viewport, [&log](int index) { log << QStringLiteral("current %1").arg(index); });
    connect(&strip.scene, &TabScene::SignalDragLeaveTabBar, viewport, [&log] { log << QStringLiteral("left"); });
    connect(&strip.scene, &TabScene::SignalDragOutTabBar, viewport, [&log] { log << QStringLiteral("out"); });

    // The move goes down from here by the height of the view, 56 pixels, which ends below the
    // strip but still inside the window, as that is 80 pixels taller.
    const QPoint at = strip.overTab(QStringLiteral("b"));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // The press may itself change the current tab, so its entries are cleared once the index is
    // noted. With b current at index 1, the drag is expected to log "current 1", "current 0",
    // "left" and "out".
    const int pressedIndex = strip.scene.CurrentIndex();
    log.clear();
    // Offscreen, a drag ends at once with no strip to take it.
    QTest::mouseMove(viewport, at + QPoint(0, strip.view.height()));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, strip.view.height()));

    // A fixed tab or a strip with dragging off must stay silent and keep its three tabs.
    if (!draggedOut) {
        QCOMPARE(log, QStringList());
        QCOMPARE(strip.scene.Count(), 3);
        return;
    }
    // The removal keeps the index while the layout runs, then makes the tab before it current.
    QCOMPARE(log,
        (QStringList { QStringLiteral("current %1").arg(pressedIndex), QStringLiteral("current %1").arg(pressedIndex - 1), QStringLiteral("left"),
            QStringLiteral("out") }));
    QCOMPARE(strip.order(), (QStringList { QStringLiteral("a"), QStringLiteral("c") }));
    // The data of the tab pulled out can still be read from the scene after the tab has left the
    // strip.
    QCOMPARE(strip.scene.GetDragOutTabData(), QVariant(QStringLiteral("b")));
}

// Removing the last tab sets the current index to -1. A drag started on the empty strip then has
// no tab to take along and must end without a signal.
void tst_TabDrag::emptyStripDragsNothingOut()
{
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    QVERIFY(strip.show(300));
    strip.scene.SetCurrentIndex(0);
    strip.scene.RemoveTab(0);
    QCOMPARE(strip.scene.CurrentIndex(), -1);
    QSignalSpy left(&strip.scene, &TabScene::SignalDragLeaveTabBar);
    QSignalSpy out(&strip.scene, &TabScene::SignalDragOutTabBar);
    QWidget* viewport = strip.view.viewport();

    // Below the drop band: an empty spot arms dragging.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // The view is 56 high, so y = 100 lies outside the strip, where a tab would be dragged out.
    QTest::mouseMove(viewport, QPoint(100, 100));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));

    QCOMPARE(left.count(), 0);
    QCOMPARE(out.count(), 0);
    QCOMPARE(strip.scene.Count(), 0);
}

// Dropping on the front half of a tab inserts before it, on the back half after it. Before a fixed
// first tab there is no place, so the drop goes to 1 instead of 0. An expected index of -1 stands
// for a drag that may enter but is not dropped.
void tst_TabDrag::dropInsertsBeforeOrAfter_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("firstFixed");
    QTest::addColumn<bool>("dragEnabled");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("inserted");

    // A target names the tab under the drop, at fractions of its size; "band" is the empty strip,
    // at scene coordinates.
    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    const Qt::LayoutDirection rtl = Qt::RightToLeft;
    const QString band = QStringLiteral("band");
    QTest::newRow("front half") << ltr << false << true << 400 << QStringLiteral("b") << QPointF(0.25, 0.3) << 1;
    QTest::newRow("back half") << ltr << false << true << 400 << QStringLiteral("b") << QPointF(0.75, 0.3) << 2;
    QTest::newRow("first tab front") << ltr << false << true << 400 << QStringLiteral("a") << QPointF(0.25, 0.3) << 0;
    QTest::newRow("fixed tab front") << ltr << true << true << 400 << QStringLiteral("a") << QPointF(0.25, 0.3) << 1;
    // Right to left, the halves are still counted from the left edge: 0.25 on b gives 1 and 0.75
    // gives 2, as in the rows above. The exact middle goes with the left half here.
    QTest::newRow("right to left, left half") << rtl << false << true << 400 << QStringLiteral("b") << QPointF(0.25, 0.3) << 1;
    QTest::newRow("right to left, middle") << rtl << false << true << 400 << QStringLiteral("b") << QPointF(0.5, 0.3) << 1;
    QTest::newRow("right to left, right half") << rtl << false << true << 400 << QStringLiteral("b") << QPointF(0.75, 0.3) << 2;
    QTest::newRow("right to left, fixed") << rtl << true << true << 400 << QStringLiteral("a") << QPointF(0.75, 0.3) << 1;
    // Three tabs end at 5 + 3 * 72 = 221, so x = 300 is past them and the new tab is appended at
    // 3. In a strip 200 long they do not all fit, and the drop goes in at 1 instead.
    QTest::newRow("band past the tabs") << ltr << false << true << 400 << band << QPointF(300, 20) << 3;
    QTest::newRow("band with hidden tabs") << ltr << false << true << 200 << band << QPointF(160, 20) << 1;
    QTest::newRow("band start") << ltr << false << true << 400 << band << QPointF(10, 1) << -1;
    // Switching dragging off stops tabs from leaving, not from arriving.
    QTest::newRow("dragging off") << ltr << false << false << 400 << QStringLiteral("b") << QPointF(0.75, 0.3) << 2;
}

void tst_TabDrag::dropInsertsBeforeOrAfter()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, firstFixed);
    QFETCH(bool, dragEnabled);
    QFETCH(int, length);
    QFETCH(QString, target);
    QFETCH(QPointF, at);
    QFETCH(int, inserted);

    TabStrip strip;
    strip.view.setLayoutDirection(direction);
    strip.scene.InsertTab(-1, TabStrip::icon(), QString(), QStringLiteral("a"), firstFixed);
    strip.addIconTab(QStringLiteral("b"));
    strip.addIconTab(QStringLiteral("c"));
    strip.scene.SetDragEnable(dragEnabled);
    QVERIFY(strip.show(length));
    QStringList log;
    connect(&strip.scene, &TabScene::SignalCurrentChanged, &strip.view, [&log](int index) { log << QStringLiteral("current %1").arg(index); });
    connect(&strip.scene, &TabScene::SignalTabDragAdded, &strip.view, [&log](int index) { log << QStringLiteral("added %1").arg(index); });

    // The point in a row is read in two ways: as scene coordinates for the band, otherwise as
    // fractions of the target tab's size.
    const QPoint point = target == QStringLiteral("band") ? strip.view.mapFromScene(at) : strip.overTab(target, at.x(), at.y());
    // The payload carries index 4, which no row expects, so the place found must come from the
    // drop point. The test keeps ownership of the payload.
    std::unique_ptr<QMimeData> payload(tabPayload(QString(), QStringLiteral("x"), 4, QStringLiteral("Parking level 2")));
    const DropResult result = dropAt(strip, payload.get(), point);

    QVERIFY(result.entered);
    QCOMPARE(result.dropped, inserted >= 0);
    // A refused drop must leave no trace: still three tabs and not one signal.
    if (inserted < 0) {
        QCOMPARE(strip.scene.Count(), 3);
        QCOMPARE(log, QStringList());
        return;
    }
    QCOMPARE(strip.scene.Count(), 4);
    QCOMPARE(strip.scene.TabData(inserted), QVariant(QStringLiteral("x")));
    QCOMPARE(strip.scene.TabToolTip(inserted), QStringLiteral("Parking level 2"));
    QVERIFY(!strip.scene.TabIcon(inserted).isNull());
    QVERIFY(!strip.scene.GetDragOutTab());
    // The new tab becomes current unless it lies beyond the tabs on show, in which case the last
    // one shown does. With four shown, a drop at 3 gives min(3, 3) = 3. The signal for the current
    // tab is expected both before and after the one for the added tab.
    const int current = qMin(inserted, strip.scene.CurrentShowTabNum() - 1);
    QCOMPARE(
        log, (QStringList { QStringLiteral("current %1").arg(current), QStringLiteral("added %1").arg(inserted), QStringLiteral("current %1").arg(current) }));
}

// Tabs count as equal when both text and data match; sharing just one of the two does not block
// the drop.
void tst_TabDrag::dropOnStripWithEqualTabIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("refused");

    QTest::newRow("equal tab") << QStringLiteral("Gate") << QStringLiteral("b") << true;
    QTest::newRow("same data, other text") << QStringLiteral("Yard") << QStringLiteral("b") << false;
    QTest::newRow("same text, other data") << QStringLiteral("Gate") << QStringLiteral("z") << false;
}

void tst_TabDrag::dropOnStripWithEqualTabIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, data);
    QFETCH(bool, refused);

    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.addIconTab(QStringLiteral("b"), QStringLiteral("Gate"));
    QVERIFY(strip.show(500));
    QSignalSpy added(&strip.scene, &TabScene::SignalTabDragAdded);

    std::unique_ptr<QMimeData> payload(tabPayload(text, data));
    // Dropped on the back half of a, not on its equal b, so the refusal comes from comparing with
    // the strip's tabs and not from the tab under the mouse.
    const DropResult result = dropAt(strip, payload.get(), strip.overTab(QStringLiteral("a"), 0.75));

    QCOMPARE(result.dropped, !refused);
    QCOMPARE(strip.scene.Count(), refused ? 2 : 3);
    QCOMPARE(added.count(), refused ? 0 : 1);
    // The refusal is written into the payload as a property, where whoever still holds the payload
    // can read it after the drop.
    QCOMPARE(payload->property("TabItemRefused").toBool(), refused);
    QVERIFY(!strip.scene.GetDragOutTab());
}

void tst_TabDrag::dragWithoutTabDataIsIgnored()
{
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    QVERIFY(strip.show(300));

    // Setting a dynamic property to an invalid QVariant does not create it, so this payload has a
    // text but no "TabItemData" at all.
    std::unique_ptr<QMimeData> payload(tabPayload(QStringLiteral("Gate"), QVariant()));
    const DropResult result = dropAt(strip, payload.get(), strip.view.mapFromScene(200, 20));

    // Refused at the enter event already, so dropAt sends neither move nor drop. The point itself
    // is empty strip, past the one tab that ends at 77.
    QVERIFY(!result.entered);
    QCOMPARE(strip.scene.Count(), 1);
    QVERIFY(!strip.scene.GetDragOutTab());
}

QTEST_MAIN(tst_TabDrag)
#include "tst_TabDrag.moc"
