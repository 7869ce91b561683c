/*
 * Checks how the main window shows its cover, resizes by a drag on an edge band and, once switched
 * on, moves by a drag on its body. The drag tests wait until the window is exposed and then use
 * drag() to send mouse events to the native window, so that a press near an edge meets the
 * window's own handling even where a button lies under it. Results that may arrive with later
 * events are polled with QTRY_COMPARE. The hit test behind the bands is also checked alone, as
 * plain data, through EdgeResizer::edgesAt().
 */
#include "MainWindow/EdgeResizer.h"
#include "MainWindow/MainWindow.h"
#include "Widgets/CoverWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The data tables below hold Qt::Edges in a column, and QTest can only store and fetch types known
// to the meta-type system.
Q_DECLARE_METATYPE(Qt::Edges)

namespace {

// Looks the cover up by object name among the direct children only, so a widget nested in the
// content can't match. The result is null when there is no such child.
kelui::CoverWidget* coverOf(const kelui::MainWindow& window)
{
    return window.findChild<kelui::CoverWidget*>(QStringLiteral("MainWindow__CoverWidget"), Qt::FindDirectChildrenOnly);
}

// A frameless main window filled with a button, so that presses near the edges land on a child.
std::unique_ptr<kelui::MainWindow> shownWindow(const QRect& geometry)
{
    auto window = std::make_unique<kelui::MainWindow>(nullptr, Qt::FramelessWindowHint);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // With no margins the button reaches the window's borders, so a press at x = 398 of 400 really
    // lies over a child.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QPushButton(QStringLiteral("Content")));
    window->setCentralWidget(content);
    window->setMinimumSize(200, 150);
    window->setGeometry(geometry);
    window->show();
    return window;
}

// Presses at `from` (window coordinates), moves the mouse by `delta` on the screen in two steps and
// releases, through the window. The window may move under the mouse meanwhile, as a real one does.
void drag(QWidget& window, const QPoint& from, const QPoint& delta)
{
    // The handle is null until the native window has been created, so the window must be shown
    // before a drag.
    QWindow* handle = window.windowHandle();
    // The path is fixed in screen coordinates and mapped back before each event, because dragging
    // a left or top edge moves the window's origin. Pressing at (1, 150) in a window at x = 100
    // gives a screen x of 101. With a delta of -30 the steps go to 86 and 71, whatever local x
    // those are by then.
    const QPoint start = window.mapToGlobal(from);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, window.mapFromGlobal(start + delta / 2));
    QTest::mouseMove(handle, window.mapFromGlobal(start + delta));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, window.mapFromGlobal(start + delta));
}

} // namespace

class tst_MainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coverCoversTheWholeWindowAndFollowsItsSize();
    void autoCoverCoversForItsScope();
    void autoCoverLeavesAWindowDeletedInItsScope();
    void edgesUnderAPoint_data();
    void edgesUnderAPoint();
    void draggingAnEdgeResizes_data();
    void draggingAnEdgeResizes();
    void resizingRespectsTheMinimumSize();
    void pressesInsideStillReachChildren();
    void movingFollowsItsSwitch();
    void edgeShowsAResizeCursor();
};

void tst_MainWindow::coverCoversTheWholeWindowAndFollowsItsSize()
{
    kelui::MainWindow window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kelui::CoverWidget* cover = coverOf(window);
    QVERIFY(cover);
    // The cover exists from the start and is merely hidden, so enabling it only has to show and
    // raise it.
    QVERIFY(!cover->isVisible());
    QVERIFY(!window.covered());

    window.enableCover();
    QVERIFY(window.covered());
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), QRect(0, 0, 800, 600));
    // The order of a widget's children is also their stacking order, so the last child is drawn on
    // top.
    QCOMPARE(window.children().constLast(), cover); // raised above all content

    window.resize(1000, 700);
    QTRY_COMPARE(cover->geometry(), QRect(0, 0, 1000, 700));

    window.disableCover();
    QVERIFY(!window.covered());
    QVERIFY(!cover->isVisible());
    // A hidden cover has to follow the size too, or the next enableCover() could show it with
    // stale geometry.
    window.resize(900, 650);
    QTRY_COMPARE(cover->size(), QSize(900, 650));
}

void tst_MainWindow::autoCoverCoversForItsScope()
{
    kelui::MainWindow window;
    window.resize(400, 300);
    window.show();
    {
        // The guard covers the window on construction and uncovers it in its destructor, at the
        // closing brace of this block.
        kelui::MainWindow::AutoCoverIt guard(&window, true);
        QVERIFY(window.covered());
        QVERIFY(coverOf(window)->isVisible());
    }
    QVERIFY(!window.covered());
    QVERIFY(!coverOf(window)->isVisible());

    // A guard without a window must do nothing, both here and when it is destroyed at the end of
    // the function.
    kelui::MainWindow::AutoCoverIt nothing(nullptr, false);
    QVERIFY(!window.covered());
}

void tst_MainWindow::autoCoverLeavesAWindowDeletedInItsScope()
{
    auto* window = new kelui::MainWindow;
    QPointer<kelui::MainWindow> watched(window);
    {
        kelui::MainWindow::AutoCoverIt guard(window, true);
        QVERIFY(window->covered());
        // The guard outlives its window here. Its destructor runs at the closing brace below, so
        // it has to notice that the window is gone instead of calling into it.
        delete window;
    }
    QVERIFY(watched.isNull());
}

void tst_MainWindow::edgesUnderAPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::Edges>("edges");

    // The size tested is 400 x 300, so valid points run from (0, 0) to (399, 299). The bands are 4
    // pixels deep: x = 3 is still in the left one and x = 4 is not, while the right one starts at
    // 400 - 4 = 396.
    QTest::newRow("middle") << QPoint(200, 150) << Qt::Edges();
    QTest::newRow("left band") << QPoint(3, 150) << Qt::Edges(Qt::LeftEdge);
    QTest::newRow("just past the left band") << QPoint(4, 150) << Qt::Edges();
    QTest::newRow("right band") << QPoint(396, 150) << Qt::Edges(Qt::RightEdge);
    QTest::newRow("top band") << QPoint(200, 0) << Qt::Edges(Qt::TopEdge);
    QTest::newRow("bottom band") << QPoint(200, 299) << Qt::Edges(Qt::BottomEdge);
    QTest::newRow("top-left corner") << QPoint(1, 2) << (Qt::LeftEdge | Qt::TopEdge);
    QTest::newRow("bottom-right corner") << QPoint(399, 299) << (Qt::RightEdge | Qt::BottomEdge);
    // x = 400 is one past the last column. It must give no edge, although it also satisfies a bare
    // x >= 396.
    QTest::newRow("outside") << QPoint(400, 150) << Qt::Edges();
}

void tst_MainWindow::edgesUnderAPoint()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::Edges, edges);
    QCOMPARE(kelui::EdgeResizer::edgesAt(QSize(400, 300), point), edges);
}

void tst_MainWindow::draggingAnEdgeResizes_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // adjusted() adds to the left, top, right and bottom sides in that order, so each row shows
    // which sides may move. The first row drags by (60, 30) on the right edge: the width grows to
    // 460 and the 30 downwards is ignored.
    const QRect start(100, 100, 400, 300);
    QTest::newRow("right edge wider") << QPoint(398, 150) << QPoint(60, 30) << start.adjusted(0, 0, 60, 0);
    QTest::newRow("bottom edge taller") << QPoint(200, 298) << QPoint(10, 40) << start.adjusted(0, 0, 0, 40);
    // The left side goes from 100 to 70 and the width from 400 to 430, so the right side stays
    // where it was.
    QTest::newRow("left edge keeps the right one") << QPoint(1, 150) << QPoint(-30, 0) << start.adjusted(-30, 0, 0, 0);
    QTest::newRow("top edge narrower") << QPoint(200, 1) << QPoint(0, 50) << start.adjusted(0, 50, 0, 0);
    QTest::newRow("bottom-right corner") << QPoint(398, 298) << QPoint(20, 25) << start.adjusted(0, 0, 20, 25);
    QTest::newRow("top-left corner") << QPoint(2, 2) << QPoint(-10, -20) << start.adjusted(-10, -20, 0, 0);
    QTest::newRow("middle does nothing") << QPoint(200, 150) << QPoint(40, 40) << start;
}

void tst_MainWindow::draggingAnEdgeResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);

    auto window = shownWindow(QRect(100, 100, 400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    drag(*window, press, delta);
    QTRY_COMPARE(window->geometry(), expected);
}

void tst_MainWindow::resizingRespectsTheMinimumSize()
{
    auto window = shownWindow(QRect(100, 100, 400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Taken in full, this drag would leave 400 - 350 = 50 by 300 - 250 = 50 pixels. The minimum of
    // 200 x 150 stops the left side at 500 - 200 = 300 and the top at 400 - 150 = 250.
    drag(*window, QPoint(1, 1), QPoint(350, 250));
    // The dragged edges stop at the minimum; the right and bottom edges stay.
    QTRY_COMPARE(window->geometry(), QRect(300, 250, 200, 150));
}

void tst_MainWindow::pressesInsideStillReachChildren()
{
    auto window = shownWindow(QRect(100, 100, 400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* button = window->findChild<QPushButton*>();
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The click goes to the native window and not straight to the button, so it passes through the
    // edge handling first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(clicked.count(), 1);

    // In the band the press resizes instead, even over the button.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(398, 150));
    QCOMPARE(clicked.count(), 1);
}

void tst_MainWindow::movingFollowsItsSwitch()
{
    auto window = std::make_unique<kelui::MainWindow>(nullptr, Qt::FramelessWindowHint);
    window->setCentralWidget(new QLabel(QStringLiteral("Plain"))); // takes no presses
    window->setGeometry(100, 100, 400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Moving is off by default, so a drag in the middle must leave the geometry alone.
    drag(*window, QPoint(200, 150), QPoint(30, 20));
    QCOMPARE(window->geometry(), QRect(100, 100, 400, 300));

    // The first argument switches moving on, the second switches resizing off.
    window->setWindowAtrrib(true, false);
    drag(*window, QPoint(2, 150), QPoint(30, 20)); // the band moves too while resizing is off
    // The position shifts by the whole delta, 100 + 30 and 100 + 20, and the size stays the same.
    QTRY_COMPARE(window->geometry(), QRect(130, 120, 400, 300));
}

void tst_MainWindow::edgeShowsAResizeCursor()
{
    auto window = shownWindow(QRect(100, 100, 400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // No button is held: the cursor has to follow plain hovering, even over the button that fills
    // the window. It must also return to the arrow once the mouse leaves the bands.
    QTest::mouseMove(window->windowHandle(), QPoint(398, 150));
    QTRY_COMPARE(window->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(window->windowHandle(), QPoint(398, 298));
    QTRY_COMPARE(window->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseMove(window->windowHandle(), QPoint(200, 150));
    QTRY_COMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object to be linked.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
