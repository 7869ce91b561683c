/*
 * Checks the tool window's named parts, the placement of a side widget, the size grip in its
 * corner and the about menu that opens from the title's system menu button. The about tests set a
 * dialog first, show the window, click the button and compare the menu's position with the
 * window's top-left corner on the screen. Others follow ownership with QPointer: the menu has no
 * parent, so the window itself must free it, and a dialog may be deleted a little later than the
 * call that drops it.
 */
#include "Dialogs/DialogAbout.h"
#include "MainWindow/ToolMainWindow.h"
#include "MenuBar/PlaneMenu.h"
#include "Title/WindowTitle.h"
#include "Widgets/ScrollArea.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QToolButton* systemMenuButton(const kelui::ToolMainWindow& window)
{
    auto* title = window.findChild<kelui::WindowTitle*>(QStringLiteral("winTitle"));
    // Gives null when the title bar isn't found, so a caller can check the result before clicking.
    return title ? title->windowTitleButton(kelui::WindowTitle::TitleSystemMenuButton) : nullptr;
}

// Moves the about menu, as a tool with a wider title would.
class ShiftedAboutWindow : public kelui::ToolMainWindow {
protected:
    // Both offsets replace the defaults: x counts from the window's right side, y from its top. In
    // a window 400 wide, -100 puts the menu at 400 - 100 = 300.
    int getAboutXOffset() const override { return -100; }
    int getAboutYOffset() const override { return 40; }
};

} // namespace

class tst_ToolMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsItsNamedParts();
    void specialWidgetsGoLeftOrRightOnly_data();
    void specialWidgetsGoLeftOrRightOnly();
    void gripFollowsTheBottomRightCorner();
    void oneAboutDialogAtATime();
    void systemMenuButtonPopsUpTheAboutMenu();
    void systemMenuButtonWithoutAboutShowsNothing();
    void subclassesMoveTheAboutMenu();
    void windowFreesItsAboutMenu();
    void titleTakesIconAndTitle();
};

void tst_ToolMainWindow::buildsItsNamedParts()
{
    kelui::ToolMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("ToolMainWindow"));
    QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(window.size(), QSize(400, 300));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("ToolMainWindow__centralWidget"));
    auto* area = window.findChild<kelui::ScrollArea*>(QStringLiteral("ToolMainWindow__scrollArea"));
    QVERIFY(area);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->verticalScrollBar()->objectName(), QStringLiteral("ToolMainWindow__VerticalScrollBar"));
    QCOMPARE(area->horizontalScrollBar()->objectName(), QStringLiteral("ToolMainWindow__HorizontalScrollBar"));
    QCOMPARE(window.getSetupUiWidget(), area->widget());
    QCOMPARE(window.getSetupUiWidget()->objectName(), QStringLiteral("ToolMainWindow__scrollAreaWidgetContents"));
    QVERIFY(window.findChild<kelui::WindowTitle*>(QStringLiteral("winTitle")));
    QVERIFY(window.findChild<QStatusBar*>(QStringLiteral("ToolMainWindow__Statusbar")));
    QCOMPARE(window.aboutMenu()->objectName(), QStringLiteral("ToolMainWindow__aboutMenu"));
    // Without a parent the menu isn't deleted by Qt's object tree; windowFreesItsAboutMenu()
    // checks that the window does it.
    QVERIFY(!window.aboutMenu()->parent());
}

void tst_ToolMainWindow::specialWidgetsGoLeftOrRightOnly_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("side"); // -1 left of the content, 1 right of it, 0 not added

    QTest::newRow("left") << int(Qt::AlignLeft) << -1;
    QTest::newRow("right") << int(Qt::AlignRight) << 1;
    // The alignment is compared as a whole value and not tested for a flag, so an extra vertical
    // flag makes the call refuse the widget.
    QTest::newRow("left and top is not left") << int(Qt::AlignLeft | Qt::AlignTop) << 0;
    QTest::newRow("centre") << int(Qt::AlignCenter) << 0;
}

void tst_ToolMainWindow::specialWidgetsGoLeftOrRightOnly()
{
    QFETCH(int, alignment);
    QFETCH(int, side);

    kelui::ToolMainWindow window;
    auto* special = new QLabel(QStringLiteral("Tree"));
    special->setFixedWidth(60);
    window.setSpecialWidget(special, Qt::Alignment(alignment));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (side == 0) {
        // A refused widget is not adopted and stays with the caller, so the test has to delete it.
        QVERIFY(!special->parentWidget());
        delete special;
        return;
    }
    // The contents widget sits in the scroll area's viewport, so two steps up lead to the scroll
    // area itself. Its geometry can then be compared with that of the special widget beside it.
    const QRect content = window.getSetupUiWidget()->parentWidget()->parentWidget()->geometry();
    QCOMPARE(special->parentWidget(), window.centralWidget());
    if (side < 0)
        QVERIFY(special->geometry().right() < content.left());
    else
        QVERIFY(special->geometry().left() > content.right());
}

void tst_ToolMainWindow::gripFollowsTheBottomRightCorner()
{
    kelui::ToolMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* grip = window.findChild<QStatusBar*>(QStringLiteral("ToolMainWindow__Statusbar"));
    // The grip is 16 pixels square and keeps 2 pixels from the right and bottom sides, hence 400 -
    // 18 = 382 and 300 - 18 = 282.
    QCOMPARE(grip->geometry(), QRect(400 - 18, 300 - 18, 16, 16));
    window.resize(640, 480);
    QTRY_COMPARE(grip->pos(), QPoint(640 - 18, 480 - 18));
    QVERIFY(grip->isVisible());
}

void tst_ToolMainWindow::oneAboutDialogAtATime()
{
    kelui::ToolMainWindow window;
    auto* first = new kelui::DialogAbout(&window);
    auto* second = new kelui::DialogAbout(&window);
    // Null is accepted and simply leaves the window without a dialog.
    window.setAboutDialog(nullptr);
    QVERIFY(!window.aboutDialog());

    window.setAboutDialog(first);
    // A second dialog is ignored while one is set. It has to be removed before another can take
    // its place.
    window.setAboutDialog(second);
    QCOMPARE(window.aboutDialog(), first);
    // The dialog is itself the QAction shown in the menu, so the list must hold just that one.
    QCOMPARE(window.aboutMenu()->actions(), QList<QAction*> { first });

    QPointer<kelui::DialogAbout> removed(first);
    window.removeAboutDialog();
    QVERIFY(!window.aboutDialog());
    QVERIFY(window.aboutMenu()->isEmpty());
    // The removed dialog is deleted as well, perhaps only when the event loop runs, so the pointer
    // is polled.
    QTRY_VERIFY(!removed);

    window.setAboutDialog(second);
    QCOMPARE(window.aboutDialog(), second);
}

void tst_ToolMainWindow::systemMenuButtonPopsUpTheAboutMenu()
{
    kelui::ToolMainWindow window;
    window.setAboutDialog(new kelui::DialogAbout(&window));
    window.move(50, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QToolButton* button = systemMenuButton(window);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(window.aboutMenu()->isVisible());
    const QPoint topLeft = window.mapToGlobal(QPoint(0, 0));
    // The default offsets are -299 from the right side and 19 from the top, which gives x = 400 -
    // 299 = 101 inside the window.
    QCOMPARE(window.aboutMenu()->pos(), QPoint(topLeft.x() + 400 - 299, topLeft.y() + 19));
    // The popup is closed before the window goes out of scope, so that it doesn't stay open into
    // the next test.
    window.aboutMenu()->hide();
}

void tst_ToolMainWindow::systemMenuButtonWithoutAboutShowsNothing()
{
    kelui::ToolMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(systemMenuButton(window), Qt::LeftButton);
    // The menu pops up within the click when there is one: a turn of the event loop shows that
    // none comes later.
    QCoreApplication::processEvents();
    QVERIFY(!window.aboutMenu()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_ToolMainWindow::subclassesMoveTheAboutMenu()
{
    ShiftedAboutWindow window;
    window.setAboutDialog(new kelui::DialogAbout(&window));
    window.move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(systemMenuButton(window), Qt::LeftButton);
    QTRY_VERIFY(window.aboutMenu()->isVisible());
    const QPoint topLeft = window.mapToGlobal(QPoint(0, 0));
    QCOMPARE(window.aboutMenu()->pos(), QPoint(topLeft.x() + 400 - 100, topLeft.y() + 40));
    window.aboutMenu()->hide();
}

void tst_ToolMainWindow::windowFreesItsAboutMenu()
{
    auto window = std::make_unique<kelui::ToolMainWindow>();
    // The dialog has no parent here, so its deletion can only come from the window or its menu.
    QPointer<kelui::DialogAbout> about = new kelui::DialogAbout;
    window->setAboutDialog(about);
    QPointer<kelui::PlaneMenu> menu = window->aboutMenu();
    window.reset();
    // The menu must be gone as soon as the window is, while the dialog may follow with a later
    // event.
    QVERIFY(!menu);
    QTRY_VERIFY(!about);
}

void tst_ToolMainWindow::titleTakesIconAndTitle()
{
    kelui::ToolMainWindow window;
    window.setAppTitle(QStringLiteral("Device Tool"));
    // The cast picks QWidget::windowTitle(), which is not virtual, whatever the subclass may
    // declare under that name.
    QCOMPARE(static_cast<QWidget&>(window).windowTitle(), QStringLiteral("Device Tool"));
}

QTEST_MAIN(tst_ToolMainWindow)
#include "tst_ToolMainWindow.moc"
