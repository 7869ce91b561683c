/*
 * Shows a widget action in a menu and destroys the two in either order, to prove that the content
 * widget belongs to the action and not to the menu displaying it. QPointers turn null when their
 * object is deleted and so serve as witnesses. The delete helper is checked the same way.
 */
#include "MenuBar/Menu.h"
#include "MenuBar/SafeDelete.h"
#include "MenuBar/WidgetAction.h"
#include "Widgets/Widget.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

class tst_WidgetAction : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contentWidgetShowsInMenu_data();
    void contentWidgetShowsInMenu();
    void safeDeleteDeletesAndClears();
};

void tst_WidgetAction::contentWidgetShowsInMenu_data()
{
    QTest::addColumn<bool>("menuGoesFirst");

    QTest::newRow("action destroyed while its menu shows") << false;
    QTest::newRow("menu destroyed first") << true;
}

void tst_WidgetAction::contentWidgetShowsInMenu()
{
    QFETCH(bool, menuGoesFirst);

    std::unique_ptr<kelui::Menu> menu(new kelui::Menu);
    std::unique_ptr<kelui::BaseWidgetAction> action(new kelui::BaseWidgetAction(nullptr));
    QPointer<kelui::Widget> content = qobject_cast<kelui::Widget*>(action->defaultWidget());
    QVERIFY(content);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(QStringLiteral("Volume")));

    menu->addAction(action.get());
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QTRY_VERIFY(content->isVisible());
    QCOMPARE(content->parentWidget(), menu.get());

    if (menuGoesFirst) {
        // The content is a child of the menu at this point and would be deleted with it, unless it
        // is handed back to the action first.
        menu.reset();
        QVERIFY(content);
        action.reset();
    } else {
        action.reset();
        QVERIFY(!content);
        // The action must also leave the living menu, or the menu would keep a dangling entry.
        QVERIFY(menu->actions().isEmpty());
        menu.reset();
    }
    QVERIFY(!content);
}

void tst_WidgetAction::safeDeleteDeletesAndClears()
{
    QObject* object = new QObject;
    QPointer<QObject> guard(object);
    kelui::SafeDelete(object);
    QVERIFY(!object);
    QVERIFY(!guard);

    // The first call cleared the caller's own pointer, so this one gets null and must do nothing.
    kelui::SafeDelete(object);
    QVERIFY(!object);
}

QTEST_MAIN(tst_WidgetAction)
#include "tst_WidgetAction.moc"
