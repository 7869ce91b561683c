/*
 * Carries one tab of strip A through a real drag and drops it on strip B or outside both, then
 * compares the signals, tab orders and tool tips with the expected ones. The mouse move that
 * starts the drag blocks until the drag is over, so a timer ticking inside the drag's event loop
 * supplies the remaining mouse events. Both strips write to one log, which fixes the order of
 * signals across the strips as well as within them.
 */
#include "TabStripFixture.h"
#include "WaitDeadline.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

using kelui::TabScene;

namespace {

// A strip in a window of its own, logging its signals into a log that two strips share.
struct Window {
    // The lambdas keep a reference to the log but a copy of the name, so the log has to outlive
    // the window. The view is the context object of the connections, so they end when it is
    // destroyed.
    Window(const QString& name, const QPoint& position, QStringList& log)
        : stripName(name)
    {
        strip.window.move(position);
        QObject::connect(
            &strip.scene, &TabScene::SignalCurrentChanged, &strip.view, [&log, name](int index) { log << name + QStringLiteral(" current %1").arg(index); });
        QObject::connect(&strip.scene, &TabScene::SignalDragLeaveTabBar, &strip.view, [&log, name] { log << name + QStringLiteral(" left"); });
        QObject::connect(&strip.scene, &TabScene::SignalDragOutTabBar, &strip.view, [&log, name] { log << name + QStringLiteral(" out"); });
        QObject::connect(
            &strip.scene, &TabScene::SignalTabDragAdded, &strip.view, [&log, name](int index) { log << name + QStringLiteral(" added %1").arg(index); });
    }

    // Each tab's tool tip names its first strip: "A's a1".
    void addTab(const QString& name) { strip.scene.SetTabToolTip(strip.addIconTab(name, name.toUpper()), stripName + QStringLiteral("'s ") + name); }

    // Read by index, so the result lines up with the strip's current order and not with the order
    // in which tabs were added.
    QStringList toolTips() const
    {
        QStringList tips;
        for (int index = 0; index < strip.scene.Count(); ++index)
            tips << strip.scene.TabToolTip(index);
        return tips;
    }

    QString stripName;
    TabStrip strip;
};

// Steps run inside the drag's own event loop, each once the state it waits for is reached.
struct Step {
    // Used just for the failure message when this step's state is not reached in time.
    QString waitsFor;
    // Polled on timer ticks, so it has to be cheap and free of side effects.
    std::function<bool()> ready;
    std::function<void()> act;
};

}

class tst_TabDragBetweenStrips : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabTravelsBetweenStrips_data();
    void tabTravelsBetweenStrips();
};

namespace {
// Both windows start at x 100 and are shown with a length of 400, so x 1100 is well to the right
// of them.
const QPoint away(1100, 900);
}

void tst_TabDragBetweenStrips::initTestCase()
{
    // The drag starts where the real pointer is: keep it off both windows.
    QCursor::setPos(away);
    // The platform may report the new pointer position late, hence the retry.
    QTRY_COMPARE(QCursor::pos(), away);
}

void tst_TabDragBetweenStrips::tabTravelsBetweenStrips_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("equalTabInTarget");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<QStringList>("orderA");
    QTest::addColumn<QStringList>("orderB");

    // The log is cleared after the press, so "A current 1" is a report made by the drag and not
    // the one from the press. "A current 0" follows because taking a1 out of index 1 makes the
    // previous tab, a0, current.
    const QStringList leaving { QStringLiteral("A current 1"), QStringLiteral("A current 0"), QStringLiteral("A left") };
    // B already holds b0 and b1, so the newcomer lands at index 2. The current index is reported
    // both before and after the added signal.
    const QStringList taken { QStringLiteral("B current 2"), QStringLiteral("B added 2"), QStringLiteral("B current 2") };
    // A refused tab returns to its old place, index 1, and is current again before it is reported
    // as added.
    const QStringList restored { QStringLiteral("A current 0"), QStringLiteral("A current 1"), QStringLiteral("A added 1") };
    const QStringList remainingA { QStringLiteral("a0"), QStringLiteral("a2") };
    const QStringList allA { QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2") };

    QTest::newRow("onto the back half of a tab") << QStringLiteral("tab") << false << leaving + taken << remainingA
                                                 << QStringList { QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("a1") };
    QTest::newRow("onto the empty strip") << QStringLiteral("band") << false << leaving + taken << remainingA
                                          << QStringList { QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("a1") };
    // B holds b0 and its own a1, so it refuses the second a1. B logs nothing, and A ends with its
    // three tabs in their first order.
    QTest::newRow("onto a strip holding an equal tab")
        << QStringLiteral("band") << true << leaving + restored << allA << QStringList { QStringLiteral("b0"), QStringLiteral("a1") };
    QTest::newRow("outside every strip") << QStringLiteral("away") << false << leaving + QStringList { QStringLiteral("A out") } << remainingA
                                         << QStringList { QStringLiteral("b0"), QStringLiteral("b1") };
}

void tst_TabDragBetweenStrips::tabTravelsBetweenStrips()
{
    QFETCH(QString, drop);
    QFETCH(bool, equalTabInTarget);
    QFETCH(QStringList, expectedLog);
    QFETCH(QStringList, orderA);
    QFETCH(QStringList, orderB);

    // Declared before the windows so that it is destroyed after them; their lambdas write to it.
    QStringList log;
    Window a(QStringLiteral("A"), QPoint(100, 100), log);
    Window b(QStringLiteral("B"), QPoint(100, 400), log);
    for (const QString& name : { QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2") })
        a.addTab(name);
    b.addTab(QStringLiteral("b0"));
    b.addTab(equalTabInTarget ? QStringLiteral("a1") : QStringLiteral("b1"));
    QVERIFY(a.strip.show(400));
    QVERIFY(b.strip.show(400));
    QWidget* source = a.strip.view.viewport();
    QWidget* target = b.strip.view.viewport();

    QPoint dropPoint = target->mapFromGlobal(away);
    // 0.75 of the way along b1 is its back half, so the dragged tab goes behind b1, to index 2.
    if (drop == QStringLiteral("tab"))
        dropPoint = b.strip.overTab(QStringLiteral("b1"), 0.75, 0.3);
    else if (drop == QStringLiteral("band"))
        dropPoint = b.strip.view.mapFromScene(300, 20);
    // Adding the full height of the view to a point inside it gives a point below the strip,
    // whatever height was pressed.
    const QPoint pressPoint = a.strip.overTab(QStringLiteral("a1"));
    const QPoint outsideA = pressPoint + QPoint(0, a.strip.view.height());

    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, pressPoint);
    QCOMPARE(a.strip.scene.CurrentIndex(), 1);
    log.clear();

    // When the drop is outside, B never sees a drag, so the second step must not wait for one.
    const bool intoB = drop != QStringLiteral("away");
    // The second move is one pixel off the first, so it is a real change of position, and the
    // release happens at that same shifted point.
    const QList<Step> steps {
        { QStringLiteral("the tab to leave strip A"), [&log] { return log.contains(QStringLiteral("A left")); }, [&] { QTest::mouseMove(target, dropPoint); } },
        { QStringLiteral("strip B to see the drag"), [&] { return !intoB || b.strip.scene.GetDragOutTab(); },
            [&] { QTest::mouseMove(target, dropPoint + QPoint(1, 0)); } },
        { QStringLiteral("nothing"), [] { return true; }, [&] { QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, dropPoint + QPoint(1, 0)); } },
    };
    int next = 0;
    QString stalled;
    QElapsedTimer clock;
    // Started once for the whole drag, so the 30 seconds cover all the steps together.
    clock.start();
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, &ticker, [&] {
        if (next >= steps.size())
            return;
        if (clock.elapsed() > 30000) {
            // Never hang: a cancelled drag ends the loop, and the test fails below.
            stalled = steps.at(next).waitsFor;
            // Setting the index to the end keeps later ticks from running a step while the drag is
            // being cancelled.
            next = steps.size();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(a.strip.view.windowHandle(), &escape);
            return;
        }
        if (!steps.at(next).ready())
            return;
        // The index goes up before the step runs, so a tick that arrives while the step is still
        // processing events cannot run it again.
        steps.at(next++).act();
    });
    ticker.start();

    // The first move out of strip A starts the drag; it returns once the drag is over. Should the
    // cancel not end it either, the deadline does.
    {
        // The braces end the deadline together with the drag, so the checks below do not run under
        // it.
        const WaitDeadline deadline("the drag between the strips", std::chrono::seconds(45));
        QTest::mouseMove(source, outsideA);
    }
    ticker.stop();

    // Has to be checked as well as the step count, since a stall also sets next to the number of
    // steps.
    QVERIFY2(stalled.isEmpty(), qPrintable(QStringLiteral("stalled waiting for ") + stalled));
    // Catches a drag that never began or ended early: the move would then return with steps left
    // over.
    QCOMPARE(next, steps.size());
    QCOMPARE(log, expectedLog);
    QCOMPARE(a.strip.order(), orderA);
    QCOMPARE(b.strip.order(), orderB);
    // A tab keeps its own tool tip wherever it lands, and the tabs around it keep theirs.
    QStringList tipsA;
    for (const QString& name : qAsConst(orderA))
        tipsA << QStringLiteral("A's ") + name;
    QStringList tipsB;
    // An a1 found in B was either dragged there and still carries "A's a1", or is B's own equal
    // tab with "B's a1".
    for (const QString& name : qAsConst(orderB))
        tipsB << (name == QLatin1String("a1") && !equalTabInTarget ? QStringLiteral("A's a1") : QStringLiteral("B's ") + name);
    QCOMPARE(a.toolTips(), tipsA);
    QCOMPARE(b.toolTips(), tipsB);
    // The drag state on B has to be reset after a drop, a refusal and a drop elsewhere alike,
    // while A still names a1 as the tab last dragged out.
    QVERIFY(!b.strip.scene.GetDragOutTab());
    QCOMPARE(a.strip.scene.GetDragOutTabData(), QVariant(QStringLiteral("a1")));
}

QTEST_MAIN(tst_TabDragBetweenStrips)
#include "tst_TabDragBetweenStrips.moc"
