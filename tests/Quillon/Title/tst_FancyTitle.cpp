/*
 * Drives a draggable title with synthetic mouse events and checks where its window ends up, what
 * size state it records and which signals come out. Most tests use a helper window with made-up
 * screens, so the expected positions follow from fixed numbers. A drag is a press, one move sent
 * straight to the title, and a release; double clicks switch the window between normal and large.
 * The maximise mode lives in a singleton shared by the tests, so it is set back after each one.
 */
#include "Title/FancyTitle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::FancyTitle;
using kelui::ScreenRect;
using kelui::ScreenRects;
using kelui::UiSingleton;
using kelui::WidgetMaximizeManager;

// Needed so that a list of screens can be a test data column. The macro must stand outside any
// namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(kelui::ScreenRects)

namespace {

// An 800 x 600 screen with a 40-pixel task bar, and a second one to its right.
const ScreenRect primary { QRect(0, 0, 800, 600), QRect(0, 0, 800, 560) };
// Begins at x 800, right after the first screen's last column 799, so a cursor can cross without a
// gap. Both rectangles are equal, which means no task bar here.
const ScreenRect rightScreen { QRect(800, 0, 1024, 768), QRect(800, 0, 1024, 768) };

// The window covers x 100 to 499 and y 100 to 399, inside the first screen. Expected positions
// below are worked out from its corner (100, 100).
const QRect normalGeometry(100, 100, 400, 300);

// A frameless window with a 32-pixel title along its top, placed without a layout so that
// only the window changes size.
struct TitledWindow {
    explicit TitledWindow(const ScreenRects& screens = { primary })
        : window(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint))
        , title(new FancyTitle(window.get()))
    {
        // The title works with these screens and not with the real ones, so the clamping limits
        // are known to the tests.
        title->SetScreenRects(screens);
        window->setGeometry(normalGeometry);
        // As wide as the window at its normal size. It keeps this size when the window grows; a
        // layout would resize the title, and that emits SignalWndSizeStatusChanged too and would
        // upset the counts.
        title->setGeometry(0, 0, 400, 32);
    }

    // Returns the result instead of checking it here, because QVERIFY leaves only the function it
    // stands in and the test itself would carry on.
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The size state is kept as a dynamic property on the window. The tests see 0 after a restore,
    // 1 when maximised and 2 for full screen; until the first change it is unset, which gives an
    // invalid QVariant.
    QVariant sizeState() const { return window->property("_qmo_WidgetSizeFactory_"); }

    // Declared before the title because members are initialised in this order and the title takes
    // this window as its parent.
    std::unique_ptr<QWidget> window;
    // Owned by the window through the Qt parent link, so it must not be deleted separately.
    FancyTitle* title;
};

// A move with the left button held to a global point, which may lie off every screen: QTest's own
// move goes through the cursor, which cannot leave the screens.
void dragTo(FancyTitle* title, const QPoint& global)
{
    // A move is caused by no button, so the left one appears only among those held down. The local
    // point is worked out from where the title is now. sendEvent() returns after the event is
    // handled, so the window's position can be read at once.
    QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
}

}

class tst_FancyTitle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void dragMovesWindow_data();
    void dragMovesWindow();
    void dragFromNestedTitleMovesByCursor();
    void releaseEndsDrag();
    void rightPressSignalsButStartsNoDrag();
    void disabledMoveStartsNoDrag();
    void fullScreenWindowIsNotDragged();
    void dragOfMaximizedRestoresWhenDoubleClickEnabled();
    void dragOfMaximizedKeepsItWhenDoubleClickDisabled();
    void doubleClickMaximizesAndRestores();
    void doubleClickMakesFullScreenInThatMode();
    void disabledDoubleClickDoesNothing();
    void resizeSignals();
};

// Runs after each test, also after a failed one, so the full-screen mode set by one test cannot
// leak into the next.
void tst_FancyTitle::cleanup() { UiSingleton<WidgetMaximizeManager>::Instance().SetWidgetMaximizeMode(kelui::WidgetMaximize); }

void tst_FancyTitle::dragMovesWindow_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");

    // The press is at (50, 10) of the title, the window's top-left at (100, 100).
    QTest::newRow("within the screen") << ScreenRects { primary } << QPoint(80, 30) << QPoint(130, 120);
    // Counted from the window's corner, this puts the cursor at (150, 600). The free area ends at
    // y 559, so the cursor is held there and the window's top becomes 559 - 10 = 549.
    QTest::newRow("cursor clamped above the task bar") << ScreenRects { primary } << QPoint(50, 500) << QPoint(100, 549);
    // The cursor would be at x 1000 but is held at 799, the last column of the only screen, and
    // 799 - 50 = 749. It is the cursor that is clamped, not the window, which may hang over the
    // edge.
    QTest::newRow("cursor clamped at the right edge") << ScreenRects { primary } << QPoint(900, 10) << QPoint(749, 100);
    // The same move as above, but x 1000 now lies on the second screen, so nothing is clamped and
    // the window goes to 1000 - 50 = 950.
    QTest::newRow("onto the second screen") << ScreenRects { primary, rightScreen } << QPoint(900, 10) << QPoint(950, 100);
    // The cursor would be at x 2000 and is held at 1823, the last column of the second screen:
    // 1823 - 50 = 1773.
    QTest::newRow("past the second screen") << ScreenRects { primary, rightScreen } << QPoint(1900, 10) << QPoint(1773, 100);
}

void tst_FancyTitle::dragMovesWindow()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    TitledWindow titled(screens);
    QVERIFY(titled.show());

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    // The target is built from the window's starting corner, which is also the title's, so it is a
    // global point as dragTo() expects.
    dragTo(titled.title, normalGeometry.topLeft() + to);
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, to);

    QCOMPARE(titled.window->pos(), expected);
    QCOMPARE(titled.window->size(), normalGeometry.size());
}

void tst_FancyTitle::dragFromNestedTitleMovesByCursor()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    auto* panel = new QWidget(window.get());
    // The panel shifts the title by (10, 20) from the window's corner, so a position inside the
    // title is no longer a position inside the window.
    panel->setGeometry(10, 20, 380, 60);
    auto* title = new FancyTitle(panel);
    title->setGeometry(0, 0, 380, 32);
    window->setGeometry(normalGeometry);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(50, 10));
    dragTo(title, title->mapToGlobal(QPoint(80, 30)));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(80, 30));

    // The cursor moved by (30, 20), so the window must do the same and land on (130, 120). An
    // offset taken from the title's corner would leave out the panel's shift and put the window at
    // (140, 140).
    QCOMPARE(window->pos(), normalGeometry.topLeft() + QPoint(30, 20));
}

void tst_FancyTitle::releaseEndsDrag()
{
    TitledWindow titled;
    QVERIFY(titled.show());

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    // This move still claims that the left button is held. The window stays put only if the
    // release has ended the drag inside the title, whatever the event says about buttons.
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    QCOMPARE(titled.window->pos(), normalGeometry.topLeft());
}

void tst_FancyTitle::rightPressSignalsButStartsNoDrag()
{
    TitledWindow titled;
    QVERIFY(titled.show());
    QSignalSpy clicked(titled.title, &FancyTitle::SignalClicked);
    QVERIFY(clicked.isValid());

    QTest::mousePress(titled.title, Qt::RightButton, {}, QPoint(50, 10));
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    // Counted before the release, so the signal comes from the press, and from the right button as
    // well. The move reported the left button as held, so it is the button of the press that
    // decides whether a drag starts.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(titled.window->pos(), normalGeometry.topLeft());
    // Lets the button go after the checks, so that no press is left open for the next test.
    QTest::mouseRelease(titled.title, Qt::RightButton, {}, QPoint(80, 30));
}

void tst_FancyTitle::disabledMoveStartsNoDrag()
{
    TitledWindow titled;
    titled.title->SetOpenWidgetMoveEnable(false);
    QVERIFY(titled.show());
    QSignalSpy clicked(titled.title, &FancyTitle::SignalClicked);

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    // Switching off moving stops only the drag; the press is still reported.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(titled.window->pos(), normalGeometry.topLeft());
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, QPoint(80, 30));
}

void tst_FancyTitle::fullScreenWindowIsNotDragged()
{
    TitledWindow titled;
    QVERIFY(titled.show());
    titled.title->ShowFullScreen(titled.window.get());
    // Full screen takes the whole 800 x 600, task bar included, while maximising stops at 560.
    QCOMPARE(titled.window->geometry(), primary.geometry);

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    QCOMPARE(titled.window->geometry(), primary.geometry);
    QCOMPARE(titled.sizeState(), QVariant(2));
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, QPoint(80, 30));
}

void tst_FancyTitle::dragOfMaximizedRestoresWhenDoubleClickEnabled()
{
    TitledWindow titled;
    // This switch governs more than double clicks: it also decides whether dragging a maximised
    // window restores it first.
    titled.title->SetOpenDoubleClickEnable(true);
    QVERIFY(titled.show());
    titled.title->ShowMaximized(titled.window.get());
    QCOMPARE(titled.window->geometry(), primary.availableGeometry);

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    // Restored first, then moved by the cursor with the offset measured on the maximised window.
    QCOMPARE(titled.sizeState(), QVariant(0));
    QCOMPARE(titled.window->size(), normalGeometry.size());
    // The press was at (50, 10) of a window at (0, 0) and the cursor went to (80, 30), which
    // leaves (30, 20). The normal position (100, 100) is not used, only the normal size.
    QCOMPARE(titled.window->pos(), QPoint(30, 20));
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, QPoint(80, 30));
}

void tst_FancyTitle::dragOfMaximizedKeepsItWhenDoubleClickDisabled()
{
    TitledWindow titled;
    QVERIFY(titled.show());
    // Double clicking is left at its default here, which is off, yet a direct call still
    // maximises.
    titled.title->ShowMaximized(titled.window.get());

    QTest::mousePress(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    dragTo(titled.title, titled.title->mapToGlobal(QPoint(80, 30)));

    QCOMPARE(titled.sizeState(), QVariant(1));
    // Without the restore the window moves by the same (30, 20) but keeps its 800 x 560 and its
    // maximised state.
    QCOMPARE(titled.window->geometry(), QRect(QPoint(30, 20), primary.availableGeometry.size()));
    QTest::mouseRelease(titled.title, Qt::LeftButton, {}, QPoint(80, 30));
}

void tst_FancyTitle::doubleClickMaximizesAndRestores()
{
    TitledWindow titled;
    titled.title->SetOpenDoubleClickEnable(true);
    QVERIFY(titled.show());
    QSignalSpy changed(titled.title, &FancyTitle::SignalWndSizeStatusChanged);
    QVERIFY(changed.isValid());

    QTest::mouseDClick(titled.title, Qt::LeftButton, {}, QPoint(50, 10));

    QCOMPARE(titled.sizeState(), QVariant(1));
    QCOMPARE(titled.window->geometry(), primary.availableGeometry);
    // Each switch must signal once, hence 1 here and 2 after the way back.
    QCOMPARE(changed.count(), 1);

    // The same gesture restores, and it must bring back the exact geometry from before the first
    // one, position included.
    QTest::mouseDClick(titled.title, Qt::LeftButton, {}, QPoint(50, 10));

    QCOMPARE(titled.sizeState(), QVariant(0));
    QCOMPARE(titled.window->geometry(), normalGeometry);
    QCOMPARE(changed.count(), 2);
}

void tst_FancyTitle::doubleClickMakesFullScreenInThatMode()
{
    // Set before the double click, which reads the mode to choose between maximising and full
    // screen. cleanup() sets it back.
    UiSingleton<WidgetMaximizeManager>::Instance().SetWidgetMaximizeMode(kelui::WidgetFullScreen);
    TitledWindow titled;
    titled.title->SetOpenDoubleClickEnable(true);
    QVERIFY(titled.show());

    QTest::mouseDClick(titled.title, Qt::LeftButton, {}, QPoint(50, 10));

    QCOMPARE(titled.sizeState(), QVariant(2));
    QCOMPARE(titled.window->geometry(), primary.geometry);

    // Switches back without any mouse event, by the same toggle that the double click uses.
    titled.title->OnImitateDoubleClick();

    QCOMPARE(titled.window->geometry(), normalGeometry);
}

void tst_FancyTitle::disabledDoubleClickDoesNothing()
{
    TitledWindow titled;
    QVERIFY(titled.show());
    QSignalSpy changed(titled.title, &FancyTitle::SignalWndSizeStatusChanged);

    QTest::mouseDClick(titled.title, Qt::LeftButton, {}, QPoint(50, 10));
    // The direct call obeys the same switch as the mouse, so neither way may signal, resize or
    // even create the state property.
    titled.title->OnImitateDoubleClick();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(titled.window->geometry(), normalGeometry);
    QVERIFY(!titled.sizeState().isValid());
}

void tst_FancyTitle::resizeSignals()
{
    TitledWindow titled;
    QVERIFY(titled.show());
    // Attached after the window is shown, because showing a widget delivers its first resize event
    // and could add to the count.
    QSignalSpy changed(titled.title, &FancyTitle::SignalWndSizeStatusChanged);

    // The title itself is resized, not the window. On a visible widget the resize event is handled
    // within this call, so there is nothing to wait for.
    titled.title->resize(300, 32);

    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(tst_FancyTitle)
#include "tst_FancyTitle.moc"
