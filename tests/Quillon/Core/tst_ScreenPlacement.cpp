/*
 * Checks the arithmetic that places points, popups and windows on one or more screens. The
 * functions take the screens as plain rectangles, so no display is needed and a layout such as a
 * screen left of the primary one is easy to give. A ScreenRect holds the whole geometry first and
 * then the part free of the task bar. Many expected positions rest on QRect's inclusive edges: a
 * screen 1920 wide has its right() at 1919.
 */
#include "Core/ScreenPlacement.h"

#include <QTest>

using kelui::ScreenRect;
using kelui::ScreenRects;

// addColumn and QFETCH need the type known to the meta-type system; the macro has to stand outside
// any namespace and before the first use.
Q_DECLARE_METATYPE(kelui::ScreenRects)

namespace {

// A 1920 x 1080 primary screen with a 40-pixel task bar at the bottom.
const ScreenRect primary { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040) };
// A 1280 x 1024 screen to its right, without task bar.
const ScreenRect rightScreen { QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024) };
// A 1280 x 1024 screen to the left of the primary one, lower down.
const ScreenRect leftScreen { QRect(-1280, 200, 1280, 1024), QRect(-1280, 200, 1280, 1024) };

const ScreenRects oneScreen { primary };
const ScreenRects twoScreens { primary, rightScreen };
const ScreenRects leftAndPrimary { leftScreen, primary };

}

class tst_ScreenPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void availablePoint_data();
    void availablePoint();
    void availableGeometry_data();
    void availableGeometry();
    void borderAvailableGeometry_data();
    void borderAvailableGeometry();
    void screenCenterPosition_data();
    void screenCenterPosition();
    void centredOverPosition_data();
    void centredOverPosition();
};

void tst_ScreenPlacement::availablePoint_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("on the screen kept") << oneScreen << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("on the task bar moved above it") << oneScreen << QPoint(100, 1060) << QPoint(100, 1039);
    QTest::newRow("off the top-left corner") << oneScreen << QPoint(-50, -20) << QPoint(0, 0);
    QTest::newRow("on the second screen kept") << twoScreens << QPoint(2500, 500) << QPoint(2500, 500);
    // The point is 27 rows below the second screen (1050 - 1023) but 581 columns right of the
    // first (2500 - 1919), so it goes to the second.
    QTest::newRow("between screens nearer the second") << twoScreens << QPoint(2500, 1050) << QPoint(2500, 1023);
    QTest::newRow("between screens nearer the first") << twoScreens << QPoint(1900, 1100) << QPoint(1900, 1039);
    QTest::newRow("above the lower left screen") << leftAndPrimary << QPoint(-300, 100) << QPoint(-300, 200);
    QTest::newRow("no screens kept") << ScreenRects() << QPoint(-5, -5) << QPoint(-5, -5);
}

void tst_ScreenPlacement::availablePoint()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);

    QCOMPARE(kelui::availablePoint(point, screens), expected);
}

void tst_ScreenPlacement::availableGeometry_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("widgetScreen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("fits unchanged") << oneScreen << primary.geometry << QRect(100, 100, 200, 100) << QPoint(100, 100);
    // 1719 is right() 1919 less the width 200, so one column stays free at the edge.
    QTest::newRow("past the right edge") << oneScreen << primary.geometry << QRect(1800, 100, 200, 100) << QPoint(1719, 100);
    // 979 is 1079 - 100: the bottom of the whole screen counts here, not the task bar that starts
    // at 1040.
    QTest::newRow("past the bottom edge") << oneScreen << primary.geometry << QRect(100, 1000, 200, 100) << QPoint(100, 979);
    QTest::newRow("off screen brought on first") << oneScreen << primary.geometry << QRect(-100, 50, 200, 100) << QPoint(0, 50);
    QTest::newRow("second screen's own edges") << twoScreens << rightScreen.geometry << QRect(3100, 900, 200, 200) << QPoint(2999, 823);
    // An empty widget screen leaves the rectangle where it is, though the list holds a screen
    // whose edge it passes.
    QTest::newRow("no widget screen") << oneScreen << QRect() << QRect(1800, 100, 200, 100) << QPoint(1800, 100);
}

void tst_ScreenPlacement::availableGeometry()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, widgetScreen);
    QFETCH(QRect, rect);
    QFETCH(QPoint, topLeft);

    const QRect placed = kelui::availableGeometry(rect, widgetScreen, screens);
    // Only the position is compared; the size of the result is not checked here.
    QCOMPARE(placed.topLeft(), topLeft);
}

void tst_ScreenPlacement::borderAvailableGeometry_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("border");
    QTest::addColumn<QSize>("popup");
    QTest::addColumn<QRect>("expected");

    // The popup starts on the last row of the border, 100 + 30 - 1 = 129, not on the row after it.
    QTest::newRow("room below") << oneScreen << QRect(100, 100, 200, 30) << QSize(250, 300) << QRect(100, 129, 250, 300);
    // Below, 1029 + 300 passes the screen's end, so the popup goes where the border begins less
    // its own height: 1000 - 300 = 700.
    QTest::newRow("no room below goes above") << oneScreen << QRect(100, 1000, 200, 30) << QSize(250, 300) << QRect(100, 700, 250, 300);
    QTest::newRow("no room either way stays below") << oneScreen << QRect(100, 500, 200, 30) << QSize(250, 1000) << QRect(100, 529, 250, 1000);
    QTest::newRow("past the right edge") << oneScreen << QRect(1800, 100, 100, 30) << QSize(300, 200) << QRect(1619, 129, 300, 200);
    QTest::newRow("left of the screen") << oneScreen << QRect(-50, 100, 100, 30) << QSize(300, 200) << QRect(0, 129, 300, 200);
    QTest::newRow("second screen goes above and left") << twoScreens << QRect(3000, 900, 100, 30) << QSize(300, 200) << QRect(2899, 700, 300, 200);
    // Above would begin at 1150 - 980 = 170. That is more than 0 but still higher than this
    // screen's top of 200, so the popup stays below.
    QTest::newRow("lower screen's own top counts") << leftAndPrimary << QRect(-1000, 1150, 100, 30) << QSize(300, 980) << QRect(-1000, 1179, 300, 980);
    QTest::newRow("no screens stays below") << ScreenRects() << QRect(10, 10, 100, 30) << QSize(300, 200) << QRect(10, 39, 300, 200);
}

void tst_ScreenPlacement::borderAvailableGeometry()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, border);
    QFETCH(QSize, popup);
    QFETCH(QRect, expected);

    QCOMPARE(kelui::borderAvailableGeometry(border, popup, screens), expected);
}

void tst_ScreenPlacement::screenCenterPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("primary screen") << primary.geometry << QSize(800, 600) << QPoint(560, 240);
    // (1280 - 801) / 2 is 239.5 and loses its half; 1920 + 239 = 2159.
    QTest::newRow("second screen's origin added") << rightScreen.geometry << QSize(801, 601) << QPoint(2159, 211);
    QTest::newRow("screen left of the primary") << leftScreen.geometry << QSize(400, 300) << QPoint(-840, 562);
    // The offset is negative and rounds toward zero: (800 - 1001) / 2 gives -100, where a shift or
    // a floor would give -101.
    QTest::newRow("window larger than the screen") << QRect(0, 0, 800, 600) << QSize(1001, 700) << QPoint(-100, -50);
}

void tst_ScreenPlacement::screenCenterPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);

    QCOMPARE(kelui::screenCenterPosition(screen, size), expected);
}

void tst_ScreenPlacement::centredOverPosition_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("over the owner") << oneScreen << QRect(100, 50, 833, 583) << QSize(511, 363) << QPoint(261, 160);
    QTest::newRow("owner at the left edge, kept on the screen") << oneScreen << QRect(-600, 100, 800, 600) << QSize(500, 300) << QPoint(0, 250);
    // Centring gives 800 + (400 - 300) / 2 = 850; the dialog is moved up to 1040 - 300 = 740 and
    // so reaches the last free row, 1039.
    QTest::newRow("owner low on the screen, kept above the task bar") << oneScreen << QRect(100, 800, 800, 400) << QSize(400, 300) << QPoint(300, 740);
    QTest::newRow("owner on the second screen") << twoScreens << QRect(2000, 100, 800, 600) << QSize(400, 300) << QPoint(2200, 250);
    // When the dialog does not fit, its top left corner is kept on the screen and the rest runs
    // past the far edges.
    QTest::newRow("dialog larger than the screen") << oneScreen << QRect(0, 0, 800, 600) << QSize(3000, 2000) << QPoint(0, 0);
    // Without screens the centred position is returned unmoved: -400 + (400 - 200) / 2 = -300.
    QTest::newRow("no screens") << ScreenRects() << QRect(-400, 0, 400, 300) << QSize(200, 100) << QPoint(-300, 100);
}

void tst_ScreenPlacement::centredOverPosition()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);

    QCOMPARE(kelui::centredOverPosition(owner, size, screens), expected);
}

QTEST_GUILESS_MAIN(tst_ScreenPlacement)
#include "tst_ScreenPlacement.moc"
