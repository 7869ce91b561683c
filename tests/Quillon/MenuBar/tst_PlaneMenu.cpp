/*
 * Checks that plane menus have the class drop shadow cleared once for the whole process, that they
 * are frameless and named from construction, and that addMenu makes sub menus of the same kind.
 * The counter read through WindowsHooks is shared by the process, and Qt Test runs slots in the
 * order of their declaration. The shadow test therefore has to stay first, or a popup shown by
 * another test would already have raised the count. The other tests build their own menus and may
 * run in either order.
 */
#include "MenuBar/PlaneMenu.h"

#include <windows/ClassStyle.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

class tst_PlaneMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first: no plane menu of this process may have had a native window before it.
    void clearsDropShadowOncePerProcess();
    void isFramelessAndNamed_data();
    void isFramelessAndNamed();
    void addMenuAddsPlaneSubMenu_data();
    void addMenuAddsPlaneSubMenu();
};

void tst_PlaneMenu::clearsDropShadowOncePerProcess()
{
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 0);

    kelui::PlaneMenu first;
    first.addAction(QStringLiteral("About"));
    // Building a menu and adding entries must not count yet; the call belongs to the moment the
    // menu gets its native window.
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 0);
    first.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 1);
    // winId() would itself create a native window if there were none, so it is read after the
    // popup is exposed.
    QVERIFY(first.winId() != 0);
    QCOMPARE(WindowsHooks::LastClearClassDropShadowWindow(), first.winId());
    first.hide();

    // A titled menu, its sub menu and one more menu get native windows of their own, and none of
    // them may raise the count again.
    kelui::PlaneMenu second(QStringLiteral("Help"));
    second.addAction(QStringLiteral("Version"));
    kelui::PlaneMenu* sub = second.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Licence"));
    second.popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    sub->popup(QPoint(60, 60));
    QVERIFY(QTest::qWaitForWindowExposed(sub));

    kelui::PlaneMenu third;
    third.addAction(QStringLiteral("Quit"));
    third.popup(QPoint(80, 80));
    QVERIFY(QTest::qWaitForWindowExposed(&third));

    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 1);
    // Hiding a menu keeps its native window, so the handle recorded earlier is still the one the
    // first menu returns.
    QCOMPARE(WindowsHooks::LastClearClassDropShadowWindow(), first.winId());
}

void tst_PlaneMenu::isFramelessAndNamed_data()
{
    QTest::addColumn<QString>("title");

    QTest::newRow("parent only") << QString();
    QTest::newRow("title and parent") << QStringLiteral("Help");
}

void tst_PlaneMenu::isFramelessAndNamed()
{
    QFETCH(QString, title);

    QWidget parent;
    // A null title picks the constructor without one. The menu is declared after its parent and so
    // is destroyed first and leaves the parent's children; the other way round it would be deleted
    // twice.
    const std::unique_ptr<kelui::PlaneMenu> menu(title.isNull() ? new kelui::PlaneMenu(&parent) : new kelui::PlaneMenu(title, &parent));
    QCOMPARE(menu->windowType(), Qt::Popup);
    QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The offscreen platform shows no translucent window, so the menu is opaque here (both looks:
    // tst_ToolkitWindowsOnX11).
    QVERIFY(!menu->testAttribute(Qt::WA_TranslucentBackground));
    // An unset property reads as an invalid QVariant, which differs from true, so this also shows
    // that it was set.
    QCOMPARE(menu->property("opaqueWindow"), QVariant(true));
    QCOMPARE(menu->objectName(), QStringLiteral("Menu"));
    QCOMPARE(menu->title(), title);
}

void tst_PlaneMenu::addMenuAddsPlaneSubMenu_data()
{
    QTest::addColumn<bool>("withIcon");

    QTest::newRow("title") << false;
    QTest::newRow("icon and title") << true;
}

void tst_PlaneMenu::addMenuAddsPlaneSubMenu()
{
    QFETCH(bool, withIcon);

    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    const QIcon icon(picture);

    kelui::PlaneMenu menu;
    QAction* help = menu.addAction(QStringLiteral("Help"));
    kelui::PlaneMenu* sub = withIcon ? menu.addMenu(icon, QStringLiteral("More")) : menu.addMenu(QStringLiteral("More"));
    QCOMPARE(sub->parent(), &menu);
    QCOMPARE(sub->title(), QStringLiteral("More"));
    QCOMPARE(sub->objectName(), QStringLiteral("Menu"));
    QCOMPARE(menu.actions(), QList<QAction*>({ help, sub->menuAction() }));
    // QIcon has no comparison operator; copies of an icon share its cache key, and a null icon's
    // key is 0.
    QCOMPARE(sub->icon().cacheKey(), withIcon ? icon.cacheKey() : QIcon().cacheKey());

    QAction* licence = sub->addAction(QStringLiteral("Licence"));
    QSignalSpy triggered(licence, &QAction::triggered);
    QVERIFY(triggered.isValid());
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Down twice passes Help and lands on More, and Right opens it. Return then triggers Licence
    // without a further Down, so opening by keyboard must have made it the current entry.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Right);
    QTRY_VERIFY(sub->isVisible());
    QTest::keyClick(sub, Qt::Key_Return);
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(tst_PlaneMenu)
#include "tst_PlaneMenu.moc"
