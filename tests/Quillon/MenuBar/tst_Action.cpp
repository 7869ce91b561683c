/*
 * Checks that an action keeps a linked tool button in step with itself, that a click on the button
 * triggers the action, and that both stop once the link ends. stateOf() turns an action or a
 * button into a list of strings in the same order, so the two can be compared whole after a
 * change. The link ends by linking another button, by clearing it or by destroying the button, and
 * in each case the action has to go on working. A last group checks that an action closes its open
 * menu when it is hidden or disabled, linked or not.
 */
#include "MenuBar/Action.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

namespace {

QIcon solidIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// One line per state, so that a comparison names the state that differs.
QStringList stateOf(const QAction& action)
{
    // Icons can't be compared directly. Copies of one icon share its cache key, so equal keys mean
    // the button shows the action's own icon.
    return { action.text(), QString::number(action.icon().cacheKey()), action.toolTip(), action.statusTip(), action.whatsThis(),
        QStringLiteral("checkable %1").arg(action.isCheckable()), QStringLiteral("checked %1").arg(action.isChecked()),
        QStringLiteral("enabled %1").arg(action.isEnabled()), QStringLiteral("visible %1").arg(action.isVisible()) };
}

QStringList stateOf(const QToolButton& button)
{
    // The entries must keep the order used for the action above. Visibility is read from
    // isHidden(), because isVisible() is false for a button whose host isn't shown, even if the
    // button itself is set to be visible.
    return { button.text(), QString::number(button.icon().cacheKey()), button.toolTip(), button.statusTip(), button.whatsThis(),
        QStringLiteral("checkable %1").arg(button.isCheckable()), QStringLiteral("checked %1").arg(button.isChecked()),
        QStringLiteral("enabled %1").arg(button.isEnabled()), QStringLiteral("visible %1").arg(!button.isHidden()) };
}

enum class Unlink { LinkAnotherButton, ClearLink };
enum class Change { Hide, Disable, Retitle };

}

// Registers the enum so that it can be used as a column type in the data tables.
Q_DECLARE_METATYPE(Unlink)
Q_DECLARE_METATYPE(Change)

class tst_Action : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linkedButtonTakesStateAndTriggersAction();
    void linkedButtonFollowsEveryChange();
    void unlinkedButtonNeitherTriggersNorFollows_data();
    void unlinkedButtonNeitherTriggersNorFollows();
    void destroyedButtonLeavesActionWorking();
    void refusesNullButtonAndKeepsLink();
    void hidingOrDisablingHidesMenu_data();
    void hidingOrDisablingHidesMenu();
};

void tst_Action::linkedButtonTakesStateAndTriggersAction()
{
    const QIcon icon = solidIcon(Qt::red);
    kelui::Action action(icon, QStringLiteral("Mute"), nullptr);
    action.setCheckable(true);
    action.setChecked(true);
    // All this is set before linking, to show that SetLinkButton() copies the present state and
    // not just later changes.
    action.setEnabled(false);
    QSignalSpy triggered(&action, &QAction::triggered);
    QVERIFY(triggered.isValid());

    QWidget host;
    auto* button = new QToolButton(&host);
    action.SetLinkButton(button);
    QVERIFY(!button->isEnabled());
    QVERIFY(button->isCheckable());
    QVERIFY(button->isChecked());
    QCOMPARE(button->text(), QStringLiteral("Mute"));
    QCOMPARE(button->icon().cacheKey(), icon.cacheKey());

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button was disabled along with its action, so the click must not get through.
    QCOMPARE(triggered.count(), 0);

    action.setEnabled(true);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    // The action started out checked, so one click must leave it unchecked. A second toggle, by
    // the button as well as the action, would put it back to checked.
    QVERIFY(!action.isChecked());
    QVERIFY(!button->isChecked());
}

void tst_Action::linkedButtonFollowsEveryChange()
{
    kelui::Action action(QStringLiteral("Record"), nullptr);
    QWidget host;
    // Declared after its host, the button is destroyed first and takes itself off the host's
    // children, so the host doesn't delete it a second time.
    QToolButton button(&host);
    action.SetLinkButton(&button);
    QCOMPARE(stateOf(button), stateOf(action));

    // The changes build on each other, so their order matters: an action reports itself as checked
    // only while it is checkable. The first one alters two entries, since an action without a
    // tooltip of its own derives it from the text, here "Record" and then "Stop".
    const std::vector<std::function<void()>> changes {
        [&] { action.setText(QStringLiteral("Stop")); },
        [&] { action.setIcon(solidIcon(Qt::green)); },
        [&] { action.setToolTip(QStringLiteral("Stops the recording")); },
        [&] { action.setStatusTip(QStringLiteral("Recording")); },
        [&] { action.setWhatsThis(QStringLiteral("Records the stream")); },
        [&] { action.setCheckable(true); },
        [&] { action.setChecked(true); },
        [&] { action.setEnabled(false); },
        [&] { action.setVisible(false); },
        [&] { action.setVisible(true); },
    };
    for (const auto& change : changes) {
        change();
        // Comparing after each step shows which change was missed; one comparison at the end could
        // hide a step that a later one made good.
        QCOMPARE(stateOf(button), stateOf(action));
    }
}

void tst_Action::unlinkedButtonNeitherTriggersNorFollows_data()
{
    QTest::addColumn<Unlink>("unlink");

    QTest::newRow("another button linked") << Unlink::LinkAnotherButton;
    QTest::newRow("link cleared") << Unlink::ClearLink;
}

void tst_Action::unlinkedButtonNeitherTriggersNorFollows()
{
    QFETCH(Unlink, unlink);

    kelui::Action action(QStringLiteral("Play"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    QWidget host;
    auto* first = new QToolButton(&host);
    auto* second = new QToolButton(&host);
    // Moves the second button down so that it doesn't lie on the first one at the host's origin.
    second->move(0, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    action.SetLinkButton(first);
    if (unlink == Unlink::LinkAnotherButton)
        action.SetLinkButton(second);
    else
        action.ClearLinkButton();

    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(triggered.count(), 0);
    action.setText(QStringLiteral("Pause"));
    // An unlinked button keeps the text it had when the link ended; it isn't cleared.
    QCOMPARE(first->text(), QStringLiteral("Play"));

    if (unlink == Unlink::LinkAnotherButton) {
        QCOMPARE(second->text(), QStringLiteral("Pause"));
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
    }
}

void tst_Action::destroyedButtonLeavesActionWorking()
{
    kelui::Action action(QStringLiteral("Snapshot"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    auto* button = new QToolButton;
    action.SetLinkButton(button);
    // The action isn't told beforehand, so it has to drop the link by itself. Otherwise the
    // changes below would reach a deleted button.
    delete button;

    action.setText(QStringLiteral("Capture"));
    action.setEnabled(false);
    // trigger() does nothing on a disabled action, so it has to be enabled again first.
    action.setEnabled(true);
    action.trigger();
    QCOMPARE(triggered.count(), 1);

    QWidget host;
    QToolButton replacement(&host);
    action.SetLinkButton(&replacement);
    // The new button gets the text set while no button was linked.
    QCOMPARE(replacement.text(), QStringLiteral("Capture"));
}

void tst_Action::refusesNullButtonAndKeepsLink()
{
#ifndef QT_NO_DEBUG
    // QT_NO_DEBUG is undefined in a debug build, where passing null would stop the test with an
    // assertion.
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    kelui::Action action(QStringLiteral("Zoom"), nullptr);
    QWidget host;
    QToolButton button(&host);
    action.SetLinkButton(&button);
    // Null is refused and doesn't mean "unlink"; ClearLinkButton() is there for that.
    action.SetLinkButton(nullptr);
    action.setText(QStringLiteral("Zoom out"));
    QCOMPARE(button.text(), QStringLiteral("Zoom out"));
}

void tst_Action::hidingOrDisablingHidesMenu_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("menuVisible");

    QTest::newRow("hidden, unlinked") << false << Change::Hide << false;
    QTest::newRow("hidden, linked") << true << Change::Hide << false;
    QTest::newRow("disabled, unlinked") << false << Change::Disable << false;
    QTest::newRow("disabled, linked") << true << Change::Disable << false;
    // This row is the counterpart: a change that leaves the action visible and enabled must not
    // close the menu.
    QTest::newRow("retitled, linked") << true << Change::Retitle << true;
}

void tst_Action::hidingOrDisablingHidesMenu()
{
    QFETCH(bool, linked);
    QFETCH(Change, change);
    QFETCH(bool, menuVisible);

    kelui::Action action(QStringLiteral("Layout"), nullptr);
    QMenu menu;
    menu.addAction(QStringLiteral("Four windows"));
    // QAction::setMenu() takes no ownership, so the menu can live on the stack.
    action.setMenu(&menu);
    QWidget host;
    QToolButton button(&host);
    if (linked)
        action.SetLinkButton(&button);

    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    switch (change) {
    case Change::Hide:
        action.setVisible(false);
        break;
    case Change::Disable:
        action.setEnabled(false);
        break;
    case Change::Retitle:
        action.setText(QStringLiteral("Layouts"));
        break;
    }
    // Compared without waiting: the menu has to be closed by the time the setter returns.
    QCOMPARE(menu.isVisible(), menuVisible);
}

QTEST_MAIN(tst_Action)
#include "tst_Action.moc"
