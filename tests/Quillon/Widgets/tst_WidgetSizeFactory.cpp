/*
 * Checks the helper that maximises a window, makes it full screen and restores it by setting
 * geometry itself. The factory picks a screen by where the window lies, notes the size state and
 * the former geometry in dynamic properties on the window, and reads them back on restore. As that
 * state travels with the window, a second factory can finish what the first began. The screens are
 * plain rectangles passed in by the tests, so the results do not depend on the real display.
 */
#include "Widgets/WidgetSizeFactory.h"

#include <QTest>
#include <QWidget>

#include <memory>

using kelui::ScreenRect;
using kelui::ScreenRects;
using kelui::WidgetSizeFactory;

// Lets QTest carry the list as a data column through QVariant. The macro has to stand at global
// scope.
Q_DECLARE_METATYPE(kelui::ScreenRects)

namespace {

// A 1920 x 1080 primary screen with a 40-pixel task bar at the bottom.
const ScreenRect primary { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040) };
// A 1280 x 1024 screen to its right with a 30-pixel panel at the top.
const ScreenRect rightScreen { QRect(1920, 0, 1280, 1024), QRect(1920, 30, 1280, 994) };
// A 1280 x 1024 screen to the left of the primary one, lower down.
const ScreenRect leftScreen { QRect(-1280, 200, 1280, 1024), QRect(-1280, 200, 1280, 1024) };

const ScreenRects oneScreen { primary };
const ScreenRects twoScreens { primary, rightScreen };
// The left screen comes first in the list although its coordinates are negative, so the tests can
// tell list order from origin.
const ScreenRects leftAndPrimary { leftScreen, primary };

const QRect normalGeometry(100, 120, 400, 300);

// The size states as the factory writes them into "_qmo_WidgetSizeFactory_".
enum SizeState { Maximized = 1, FullScreen = 2 };

// A frameless top-level window, so no title bar or border shifts the geometry that the tests
// compare. It is not shown yet.
std::unique_ptr<QWidget> makeWindow(const QRect& geometry)
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setGeometry(geometry);
    return window;
}

// An invalid result means that no factory has written a state to this widget.
QVariant sizeState(const QWidget& widget) { return widget.property("_qmo_WidgetSizeFactory_"); }

QVariant restoreGeometry(const QWidget& widget) { return widget.property("_qmo_WidgetGeometry_"); }

}

Q_DECLARE_METATYPE(SizeState)

class tst_WidgetSizeFactory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenIndexOfRect_data();
    void screenIndexOfRect();
    void enterAndRestore_data();
    void enterAndRestore();
    void untouchedWidgetIsNormal();
    void maximizingTwiceKeepsFirstRestoreGeometry();
    void restoreWithSizeKeepsOldPosition();
    void restoreOfNeverMaximizedOnlyAppliesLimits();
    void restoreAppliesRestoreSizes();
    void fullScreenFromMaximizedReturnsToMaximized();
    void refusesNullWidget();
};

void tst_WidgetSizeFactory::screenIndexOfRect_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside the only screen") << oneScreen << normalGeometry << 0;
    QTest::newRow("inside the second screen") << twoScreens << QRect(2000, 100, 400, 300) << 1;
    // Columns 1800 to 2199 put 120 pixels on the first screen and 280 on the second.
    QTest::newRow("straddling, mostly on the second") << twoScreens << QRect(1800, 100, 400, 300) << 1;
    // Here 220 pixels lie on the first screen and 180 on the second.
    QTest::newRow("straddling, mostly on the first") << twoScreens << QRect(1700, 100, 400, 300) << 0;
    // Split 200 to 200, and the earlier screen in the list wins.
    QTest::newRow("straddling evenly takes the first") << twoScreens << QRect(1720, 100, 400, 300) << 0;
    // The rectangle lies 276 pixels below the second screen, within its columns, but is off to the
    // right of and below the first one.
    QTest::newRow("on no screen takes the nearest") << twoScreens << QRect(2500, 1300, 100, 100) << 1;
    QTest::newRow("left screen at its own origin") << leftAndPrimary << QRect(-1000, 400, 300, 200) << 0;
    // With nothing to choose from the result is -1, so a caller must check it before using it as
    // an index.
    QTest::newRow("no screens") << ScreenRects() << normalGeometry << -1;
}

void tst_WidgetSizeFactory::screenIndexOfRect()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, rect);
    QFETCH(int, expected);

    QCOMPARE(kelui::screenIndexOfRect(rect, screens), expected);
}

void tst_WidgetSizeFactory::enterAndRestore_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<SizeState>("state");
    QTest::addColumn<QRect>("expected");

    // Maximising uses the available area, here 1040 pixels high, while the full-screen rows below
    // use the whole 1080.
    QTest::newRow("maximised on one screen, without its task bar") << oneScreen << normalGeometry << Maximized << primary.availableGeometry;
    QTest::newRow("maximised on the second screen, at its own origin")
        << twoScreens << QRect(2000, 100, 400, 300) << Maximized << rightScreen.availableGeometry;
    // The window begins on the first screen, so going by its top-left corner alone would pick the
    // wrong one.
    QTest::newRow("maximised onto the screen holding most of it") << twoScreens << QRect(1800, 100, 400, 300) << Maximized << rightScreen.availableGeometry;
    QTest::newRow("maximised on the left screen, lower down") << leftAndPrimary << QRect(-1000, 400, 300, 200) << Maximized << leftScreen.availableGeometry;
    QTest::newRow("full screen on one screen, task bar included") << oneScreen << normalGeometry << FullScreen << primary.geometry;
    QTest::newRow("full screen on the second screen, at its own origin") << twoScreens << QRect(2000, 100, 400, 300) << FullScreen << rightScreen.geometry;
    QTest::newRow("full screen on the left screen, lower down") << leftAndPrimary << QRect(-1000, 400, 300, 200) << FullScreen << leftScreen.geometry;
}

void tst_WidgetSizeFactory::enterAndRestore()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, normal);
    QFETCH(SizeState, state);
    QFETCH(QRect, expected);
    const auto window = makeWindow(normal);
    WidgetSizeFactory factory;
    // Must come before the window is maximised, since the target geometry is taken from these
    // rectangles.
    factory.SetScreenRects(screens);

    if (state == Maximized)
        factory.ShowMaximized(window.get());
    else
        factory.ShowFullScreen(window.get());

    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), expected);
    // Minimum and maximum equal the new size, which keeps the window from being resized while it
    // is maximised or full screen.
    QCOMPARE(window->minimumSize(), expected.size());
    QCOMPARE(window->maximumSize(), expected.size());
    QCOMPARE(sizeState(*window), QVariant(int(state)));
    QCOMPARE(restoreGeometry(*window).toRect(), normal);
    QCOMPARE(factory.IsMaximized(window.get()), state == Maximized);
    QCOMPARE(factory.IsFullScreen(window.get()), state == FullScreen);

    // Another factory sees the state that the first one left on the window.
    WidgetSizeFactory other;
    QCOMPARE(other.IsMaximized(window.get()), state == Maximized);
    // This factory was given no screens: the geometry to return to is read from the window. An
    // empty size asks for the old size as well as the old position.
    other.ShowNormal(window.get(), QSize());

    QCOMPARE(window->geometry(), normal);
    QCOMPARE(sizeState(*window), QVariant(0));
    // The stored geometry is cleared, so the next maximising can record a new one.
    QVERIFY(restoreGeometry(*window).toRect().isNull());
    QCOMPARE(window->minimumSize(), QSize(0, 0));
    // The limits that apply when setRestoreSize() was not called.
    QCOMPARE(window->maximumSize(), QSize(10000, 10000));
    QVERIFY(!other.IsMaximized(window.get()));
    QVERIFY(!other.IsFullScreen(window.get()));
}

void tst_WidgetSizeFactory::untouchedWidgetIsNormal()
{
    QWidget widget;
    const WidgetSizeFactory factory;

    QVERIFY(!factory.IsMaximized(&widget));
    QVERIFY(!factory.IsFullScreen(&widget));
    // Asking for the state must not write it.
    QVERIFY(!sizeState(widget).isValid());
}

void tst_WidgetSizeFactory::maximizingTwiceKeepsFirstRestoreGeometry()
{
    const auto window = makeWindow(normalGeometry);
    WidgetSizeFactory factory;
    factory.SetScreenRects(oneScreen);

    factory.ShowMaximized(window.get());
    factory.ShowMaximized(window.get());

    // The second call must not record the maximised geometry, or the window could no longer return
    // to its normal place.
    QCOMPARE(restoreGeometry(*window).toRect(), normalGeometry);
    factory.ShowNormal(window.get(), QSize());
    QCOMPARE(window->geometry(), normalGeometry);
}

void tst_WidgetSizeFactory::restoreWithSizeKeepsOldPosition()
{
    const auto window = makeWindow(normalGeometry);
    WidgetSizeFactory factory;
    factory.SetScreenRects(oneScreen);
    factory.ShowMaximized(window.get());

    factory.ShowNormal(window.get(), QSize(800, 600));

    // The given size replaces the stored one and the position stays: (100, 120) with 800 x 600.
    QCOMPARE(window->geometry(), QRect(normalGeometry.topLeft(), QSize(800, 600)));
}

void tst_WidgetSizeFactory::restoreOfNeverMaximizedOnlyAppliesLimits()
{
    const auto window = makeWindow(normalGeometry);
    // Set to something other than the factory's limits, so that the change to 0 x 0 below is
    // visible.
    window->setMinimumSize(50, 40);
    WidgetSizeFactory factory;

    factory.ShowNormal(window.get(), QSize());

    // With no state to leave, the call neither shows nor moves the window, but it still writes
    // state 0 and the limits.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->geometry(), normalGeometry);
    QCOMPARE(sizeState(*window), QVariant(0));
    QCOMPARE(window->minimumSize(), QSize(0, 0));
    QCOMPARE(window->maximumSize(), QSize(10000, 10000));
}

void tst_WidgetSizeFactory::restoreAppliesRestoreSizes()
{
    const auto window = makeWindow(normalGeometry);
    WidgetSizeFactory factory;
    factory.SetScreenRects(oneScreen);
    // The normal size of 400 x 300 lies between these limits, so restoring changes the limits
    // without forcing another size.
    factory.setRestoreSize(QSize(300, 200), QSize(1000, 700));
    factory.ShowMaximized(window.get());

    factory.ShowNormal(window.get(), QSize());

    QCOMPARE(window->geometry(), normalGeometry);
    QCOMPARE(window->minimumSize(), QSize(300, 200));
    QCOMPARE(window->maximumSize(), QSize(1000, 700));
}

void tst_WidgetSizeFactory::fullScreenFromMaximizedReturnsToMaximized()
{
    const auto window = makeWindow(normalGeometry);
    WidgetSizeFactory factory;
    factory.SetScreenRects(oneScreen);
    factory.ShowMaximized(window.get());

    // Going full screen from another state records the geometry of that moment, here the maximised
    // one, as the place to return to.
    factory.ShowFullScreen(window.get());
    QCOMPARE(window->geometry(), primary.geometry);
    factory.ShowNormal(window.get(), QSize());

    QCOMPARE(window->geometry(), primary.availableGeometry);
    // The window is back at its maximised size, but its state reads as normal, so IsMaximized()
    // would answer no.
    QCOMPARE(sizeState(*window), QVariant(0));
}

void tst_WidgetSizeFactory::refusesNullWidget()
{
#ifndef QT_NO_DEBUG
    QSKIP("A debug build stops on the failed precondition.");
#endif
    WidgetSizeFactory factory;
    // In a release build the calls return without touching the null pointer, and the queries
    // answer false.
    factory.ShowMaximized(nullptr);
    factory.ShowFullScreen(nullptr);
    factory.ShowNormal(nullptr, QSize(10, 10));
    QVERIFY(!factory.IsMaximized(nullptr));
    QVERIFY(!factory.IsFullScreen(nullptr));
    QVERIFY(!factory.IsMinimized(nullptr));
}

QTEST_MAIN(tst_WidgetSizeFactory)
#include "tst_WidgetSizeFactory.moc"
