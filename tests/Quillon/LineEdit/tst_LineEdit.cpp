/*
 * Drives LineEdit and PasswordLineEdit with simulated keys, mouse clicks and focus changes, then
 * compares text, clipboard and emitted signals. One table feeds the clipboard cases to a shared
 * test body, while the remaining tests build their own widgets. Tests that send keys wait for an
 * active window first, because key input and focus depend on it. The clipboard belongs to the
 * whole session, so tests that paste, cut or copy put a known text on it just before the key.
 */
#include "LineEdit/LineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using kelui::LineEdit;
using kelui::PasswordLineEdit;

// Test columns travel as QVariant, so this enum must be a declared metatype before addColumn() and
// QFETCH can use it.
Q_DECLARE_METATYPE(QKeySequence::StandardKey)

class tst_LineEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clipboardGuard_data();
    void clipboardGuard();
    void guardAlsoStopsShortcutsOnClipboardKeys();
    void passwordEditHasNoContextMenu();
    void reportsEditingFinishedWithText();
    void reportsCursorPositionAfterClick();
    void reportsFocusIn();
};

void tst_LineEdit::clipboardGuard_data()
{
    QTest::addColumn<bool>("passwordEdit");
    QTest::addColumn<QLineEdit::EchoMode>("echoMode");
    QTest::addColumn<bool>("guard");
    QTest::addColumn<QKeySequence::StandardKey>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // Each edit starts with "secret" selected and "clip" on the clipboard.
    const QString secret = QStringLiteral("secret");
    const QString clip = QStringLiteral("clip");
    const auto password = QLineEdit::Password;
    const auto normal = QLineEdit::Normal;

    // A refused key must leave both sides alone: the text stays "secret" and the clipboard stays
    // "clip".
    QTest::newRow("guarded password refuses paste") << false << password << true << QKeySequence::Paste << secret << clip;
    QTest::newRow("guarded password refuses cut") << false << password << true << QKeySequence::Cut << secret << clip;
    QTest::newRow("guarded password refuses copy") << false << password << true << QKeySequence::Copy << secret << clip;
    // The whole text is selected, so an accepted paste replaces it: "clip", not "secretclip".
    QTest::newRow("unguarded password pastes") << false << password << false << QKeySequence::Paste << clip << clip;
    QTest::newRow("guard ignores normal paste") << false << normal << true << QKeySequence::Paste << clip << clip;
    QTest::newRow("guard ignores normal copy") << false << normal << true << QKeySequence::Copy << secret << secret;
    QTest::newRow("guard ignores normal cut") << false << normal << true << QKeySequence::Cut << QString() << secret;
    // The guard is off in these two rows, yet the keys are still refused: PasswordLineEdit does
    // not depend on setAutoRejectClip().
    QTest::newRow("password edit refuses paste unguarded") << true << password << false << QKeySequence::Paste << secret << clip;
    QTest::newRow("password edit refuses cut unguarded") << true << password << false << QKeySequence::Cut << secret << clip;
}

void tst_LineEdit::clipboardGuard()
{
    QFETCH(bool, passwordEdit);
    QFETCH(QLineEdit::EchoMode, echoMode);
    QFETCH(bool, guard);
    QFETCH(QKeySequence::StandardKey, key);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    std::unique_ptr<LineEdit> edit(passwordEdit ? new PasswordLineEdit : new LineEdit);
    edit->setEchoMode(echoMode);
    edit->setAutoRejectClip(guard);
    edit->setText(QStringLiteral("secret"));
    edit->selectAll();
    edit->show();
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
    // A copy or cut row leaves "secret" on the clipboard, so the text is set afresh for each row.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

    QTest::keySequence(edit.get(), QKeySequence(key));

    QCOMPARE(edit->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// Qt offers a key to the focused widget before it fires a shortcut. The edit has to claim the
// paste key at that point, or the window's action would run although the edit itself refuses the
// paste.
void tst_LineEdit::guardAlsoStopsShortcutsOnClipboardKeys()
{
    QWidget window;
    // The guard is not switched on here, so the test also relies on a new LineEdit having it on.
    auto* edit = new LineEdit(&window);
    edit->setEchoMode(QLineEdit::Password);
    // Declared after the window, so it is destroyed first. In the other order the window would
    // delete this stack object as its child.
    QAction action(QStringLiteral("Paste elsewhere"), &window);
    action.setShortcut(QKeySequence::Paste);
    window.addAction(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

    QTest::keySequence(edit, QKeySequence(QKeySequence::Paste));

    QCOMPARE(triggered.count(), 0);
    QCOMPARE(edit->text(), QString());

    // Ordinary typing must still arrive after a refused key.
    edit->setEchoMode(QLineEdit::Normal);
    edit->setAutoRejectClip(false);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(edit->text(), QStringLiteral("ab"));
}

void tst_LineEdit::passwordEditHasNoContextMenu()
{
    PasswordLineEdit edit;
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(edit.autoRejectClip());
}

void tst_LineEdit::reportsEditingFinishedWithText()
{
    LineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QSignalSpy spy(&edit, &LineEdit::SignalEditingFinished);
    QVERIFY(spy.isValid());

    QTest::keyClicks(&edit, QStringLiteral("192.0.2.7"));
    // Typing alone must not count as finished; Return does that.
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Return);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("192.0.2.7"));
}

void tst_LineEdit::reportsCursorPositionAfterClick()
{
    // A guarded password edit handles the mouse as any edit does.
    LineEdit edit;
    edit.setEchoMode(QLineEdit::Password);
    edit.setText(QStringLiteral("abcdef"));
    edit.resize(200, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // setText() leaves the cursor at the end, so the click has a distance to move it, from 6 to 0.
    QCOMPARE(edit.cursorPosition(), 6);
    QSignalSpy spy(&edit, &LineEdit::SignalCursorPosition);

    // One pixel from the left edge is before the first character, and 15 is half the height of 30.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, 15));

    QCOMPARE(edit.cursorPosition(), 0);
    // Press and release together give one signal. The spy starts after setText(), so earlier
    // cursor moves are not counted.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
}

void tst_LineEdit::reportsFocusIn()
{
    QWidget window;
    auto* first = new LineEdit(&window);
    auto* second = new PasswordLineEdit(&window);
    second->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts on the other edit, so that focusing the second one is a real change and sends a
    // focus-in event.
    first->setFocus();
    QSignalSpy spy(second, &LineEdit::SignalFocusIn);

    second->setFocus();

    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(second->hasFocus());
}

QTEST_MAIN(tst_LineEdit)
#include "tst_LineEdit.moc"
