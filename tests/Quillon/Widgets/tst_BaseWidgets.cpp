/*
 * Shows small windows with the base widgets in them, drives them with synthetic mouse, key and
 * enter or leave events, and checks the signals, geometry and pixels that result. Signals are
 * counted through spies created before the action, and painting is judged from one pixel of a
 * grabbed image. The full-screen cases share a fixture that nests the widget two layouts deep, so
 * going full screen has to pull it out of its parents and coming back has to restore both parent
 * and geometry. The table-driven cases feed the test function of the same name without the _data
 * suffix.
 */
#include "Widgets/CoverWidget.h"
#include "Widgets/FullScreenWidget.h"
#include "Widgets/Widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::FullScreenWidget;
using kelui::ScreenRect;
using kelui::ScreenRects;

// QTest columns and QFETCH carry values by their meta-type, so both types must be declared before
// the tables below use them.
Q_DECLARE_METATYPE(kelui::ScreenRects)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const ScreenRect primary { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040) };
// Starts where the primary screen ends, at x = 1920. Its second rectangle begins 30 lower and is
// 30 shorter, so a comparison with the first one fails if the widget fills the wrong rectangle.
const ScreenRect rightScreen { QRect(1920, 0, 1280, 1024), QRect(1920, 30, 1280, 994) };

// A frameless window holding a panel that holds the full-screen widget, as a video pane would.
struct FullScreenFixture {
    FullScreenFixture(const QRect& geometry)
        : window(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint))
        , panel(new QWidget(window.get()))
        , widget(new FullScreenWidget(panel))
    {
        (new QHBoxLayout(window.get()))->addWidget(panel);
        (new QHBoxLayout(panel))->addWidget(widget);
        // With no frame around the window, this geometry is the visible area itself, so the tables
        // can give plain coordinates.
        window->setGeometry(geometry);
    }

    // Must stay declared first: members are initialised in declaration order, and the panel takes
    // this window as its parent. Destroying the window deletes the panel and whatever is still a
    // child of it.
    std::unique_ptr<QWidget> window;
    QWidget* panel;
    FullScreenWidget* widget;
};

// Grabbing renders the widget itself, so nothing that overlaps it on the desktop matters. The
// centre comes from the image's size rather than the widget's, which holds even where a scaled
// display gives the image more pixels.
QColor centrePixel(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}

class tst_BaseWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void widgetReportsMouse_data();
    void widgetReportsMouse();
    void widgetReportsEnterAndLeave();
    void widgetPaintsStyleSheet();
    void coverShowsOnlyStyledChild();
    void fullScreenLiftsOutAndReturnsOnEsc_data();
    void fullScreenLiftsOutAndReturnsOnEsc();
    void escWithModifierKeepsFullScreen();
    void leavingWhenNotFullScreenStillSignals();
    void changeScreenToggles();
};

void tst_BaseWidgets::widgetReportsMouse_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left button") << Qt::LeftButton;
    QTest::newRow("right button") << Qt::RightButton;
}

void tst_BaseWidgets::widgetReportsMouse()
{
    QFETCH(Qt::MouseButton, button);
    kelui::Widget widget;
    widget.resize(100, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy clicked(&widget, &kelui::Widget::signalMouseClicked);
    QSignalSpy doubleClicked(&widget, &kelui::Widget::signalDoubleClicked);
    QVERIFY(clicked.isValid());
    QVERIFY(doubleClicked.isValid());

    QTest::mouseClick(&widget, button);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubleClicked.count(), 0);

    QTest::mouseDClick(&widget, button);
    // The click count is left unchecked after a double click, so the test does not settle whether
    // one also counts as a click.
    QCOMPARE(doubleClicked.count(), 1);
}

void tst_BaseWidgets::widgetReportsEnterAndLeave()
{
    kelui::Widget widget;
    QSignalSpy entered(&widget, &kelui::Widget::signalMouseEnter);
    QSignalSpy left(&widget, &kelui::Widget::signalMouseLeave);

    // Sending the events by hand needs neither a shown window nor a real cursor, and sendEvent
    // delivers before it returns, so the counts can be read at once.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(left.count(), 1);
    QCOMPARE(entered.count(), 1);
}

void tst_BaseWidgets::widgetPaintsStyleSheet()
{
    QWidget window;
    // Style sheets write the namespace separator as two hyphens. A plain QWidget subclass does not
    // draw its style sheet background unless its paint code asks the style to; without that the
    // window's white would show at the centre.
    window.setStyleSheet(QStringLiteral("QWidget { background: white; } kelui--Widget#painted { background: rgb(200, 0, 0); }"));
    auto* widget = new kelui::Widget(&window);
    widget->setObjectName(QStringLiteral("painted"));
    widget->setGeometry(10, 10, 60, 40);
    window.resize(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(centrePixel(*widget), QColor(200, 0, 0));
}

void tst_BaseWidgets::coverShowsOnlyStyledChild()
{
    QWidget window;
    // The rule matches by object name alone, so the blue read at the end can come from the child
    // but not from the cover.
    window.setStyleSheet(QStringLiteral("QWidget#m_cover { background: rgb(0, 0, 160); }"));
    auto* cover = new kelui::CoverWidget(&window);
    cover->setGeometry(0, 0, 120, 90);
    window.resize(120, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(cover->testAttribute(Qt::WA_TranslucentBackground));
    QWidget* child = cover->findChild<QWidget*>(QStringLiteral("m_cover"));
    QVERIFY(child);
    QCOMPARE(child->geometry(), cover->rect());
    QCOMPARE(centrePixel(*cover), QColor(0, 0, 160));
}

void tst_BaseWidgets::fullScreenLiftsOutAndReturnsOnEsc_data()
{
    QTest::addColumn<ScreenRects>("screens");
    QTest::addColumn<QRect>("windowGeometry");
    QTest::addColumn<QRect>("expected");

    // Read at run time because the real screen's size depends on the platform plugin the test runs
    // on.
    const QRect offscreen = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("the application's screen") << ScreenRects() << QRect(50, 60, 300, 200) << offscreen;
    // x = 2100 lies between 1920 and 3200, so the right-hand screen must be picked out of the two.
    // The rectangles are invented, and no second monitor is needed.
    QTest::newRow("parent on the second screen") << ScreenRects { primary, rightScreen } << QRect(2100, 60, 300, 200) << rightScreen.geometry;
}

void tst_BaseWidgets::fullScreenLiftsOutAndReturnsOnEsc()
{
    QFETCH(ScreenRects, screens);
    QFETCH(QRect, windowGeometry);
    QFETCH(QRect, expected);
    FullScreenFixture fixture(windowGeometry);
    fixture.widget->SetScreenRects(screens);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    // Taken once the window is exposed, when the layouts have placed the widget; earlier it would
    // be a default size that the return could not match.
    const QRect embedded = fixture.widget->geometry();
    QSignalSpy changed(fixture.widget, &FullScreenWidget::SignalScreenChanged);
    QVERIFY(changed.isValid());

    fixture.widget->EnterFullScreen();

    QVERIFY(fixture.widget->IsFullScreen());
    QVERIFY(fixture.widget->isWindow());
    QVERIFY(fixture.widget->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(fixture.widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(fixture.widget->isVisible());
    QCOMPARE(fixture.widget->geometry(), expected);
    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(changed.count(), 1);

    QTest::keyClick(fixture.widget, Qt::Key_Escape);

    QVERIFY(!fixture.widget->IsFullScreen());
    QVERIFY(!fixture.widget->isWindow());
    QCOMPARE(fixture.widget->parentWidget(), fixture.panel);
    QVERIFY(fixture.window->isVisible());
    // The layouts place the returned widget through the event loop, so visibility and geometry are
    // polled, not compared at once.
    QTRY_VERIFY(fixture.widget->isVisible());
    QTRY_COMPARE(fixture.widget->geometry(), embedded);
    // One signal for entering and one for leaving.
    QCOMPARE(changed.count(), 2);
}

void tst_BaseWidgets::escWithModifierKeepsFullScreen()
{
    FullScreenFixture fixture(QRect(50, 60, 300, 200));
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    fixture.widget->EnterFullScreen();
    // Created after entering, so the signal for that is not counted and zero means that Ctrl+Esc
    // changed nothing.
    QSignalSpy changed(fixture.widget, &FullScreenWidget::SignalScreenChanged);

    QTest::keyClick(fixture.widget, Qt::Key_Escape, Qt::ControlModifier);

    QVERIFY(fixture.widget->IsFullScreen());
    QVERIFY(fixture.widget->isWindow());
    QCOMPARE(changed.count(), 0);
}

void tst_BaseWidgets::leavingWhenNotFullScreenStillSignals()
{
    FullScreenFixture fixture(QRect(50, 60, 300, 200));
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QSignalSpy changed(fixture.widget, &FullScreenWidget::SignalScreenChanged);

    // Leaving is announced even when there was nothing to leave, so a receiver has to ask
    // IsFullScreen rather than take the signal as proof of a change.
    fixture.widget->ExitFullScreen();

    QCOMPARE(changed.count(), 1);
    QVERIFY(!fixture.widget->isWindow());
    QVERIFY(fixture.window->isVisible());
    QVERIFY(!fixture.widget->IsFullScreen());
}

void tst_BaseWidgets::changeScreenToggles()
{
    FullScreenFixture fixture(QRect(50, 60, 300, 200));
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));

    // The same slot enters or leaves depending on the current state, so two calls end where they
    // began.
    fixture.widget->OnChangeScreen();
    QVERIFY(fixture.widget->IsFullScreen());
    fixture.widget->OnChangeScreen();
    QVERIFY(!fixture.widget->IsFullScreen());
    QVERIFY(!fixture.widget->isWindow());
}

QTEST_MAIN(tst_BaseWidgets)
#include "tst_BaseWidgets.moc"
