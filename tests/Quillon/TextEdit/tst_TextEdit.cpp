/*
 * Drives the kelui text widgets through real key events and checks text, cursor and change
 * signals. The trimming rule is first tested alone as a table of calls to the static
 * fitToByteLimit, then through a live TextEdit, where typing and pasting must give the same
 * results. Limits count bytes in a codec, while cursor positions count UTF-16 units, so the two
 * differ as soon as Chinese text appears. The remaining tests cover scroll bars, focus order and
 * class names.
 */
#include "InitGuiModule.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "TextEdit/SpinBox.h"
#include "TextEdit/StackedWidget.h"
#include "TextEdit/TextBrowser.h"
#include "TextEdit/TextEdit.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>

namespace {

// Five Chinese characters: ten bytes in GBK.
const QString fiveHan = QStringLiteral("网络摄像机");

} // namespace

class tst_TextEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitToByteLimit_data();
    void fitToByteLimit();
    void typingPastTheLimitIsUndone();
    void typingThatFitsReportsOnceWithTheCursorAfterIt();
    void pasteIntoTheMiddleLosesTheEndOfThePastedRun();
    void limitAppliesFromTheNextChange();
    void textLikeMarkupStaysPlain();
    void withoutLimitEveryChangeIsReportedUnchanged();
    void editsUseTheToolkitScrollBars();
    void tabMovesTheFocus();
    void containerClassesKeepTheirNames();

private:
    // Declared outside the slots section, since Qt Test would otherwise try to run it as a test.
    void typeInto(kelui::TextEdit& edit, const QString& text);
};

// Runs before the other tests. The widget tests pass no codec of their own, so their limits rest
// on this one: ten bytes hold five Chinese characters in GBK, but only three in UTF-8.
void tst_TextEdit::initTestCase() { kelui::InitGuiTextCodec(QTextCodec::codecForName("GBK")); }

// Sends one press and release per QChar, so each character is a change of its own and the tests
// can count signals by characters.
void tst_TextEdit::typeInto(kelui::TextEdit& edit, const QString& text)
{
    // Key events carrying the text, as an input method delivers characters without keys of their own.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void tst_TextEdit::fitToByteLimit_data()
{
    // The cursor column is the position before trimming and expectedCursor the one after it. The
    // limit is in bytes of the row's codec.
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    const QString sixHan = fiveHan + QStringLiteral("头");
    QTest::newRow("fits as it is") << QByteArray("GBK") << fiveHan << 5 << 10 << fiveHan << 5;
    QTest::newRow("sixth character typed last goes") << QByteArray("GBK") << sixHan << 6 << 10 << fiveHan << 5;
    // The text takes 3 + 2 = 5 bytes against a limit of 4. Half a character can't go, so the
    // result has 3 bytes, one below the limit.
    QTest::newRow("a multi-byte character counts whole") << QByteArray("GBK") << QStringLiteral("abc网") << 4 << 4 << QStringLiteral("abc") << 3;
    // Nine bytes must become six. Characters go backwards from the cursor at 7, so 5, 4 and 3 are
    // dropped, the cursor ends at 4 and "cd" behind it survives.
    QTest::newRow("paste in the middle loses the end of the run")
        << QByteArray("GBK") << QStringLiteral("ab12345cd") << 7 << 6 << QStringLiteral("ab12cd") << 4;
    QTest::newRow("nothing before the cursor: the end goes") << QByteArray("GBK") << QStringLiteral("abcdef") << 0 << 4 << QStringLiteral("abcd") << 0;
    // Dropping "x" brings the cursor to 0 with six bytes left, so the last two, "ef", must come
    // off the end.
    QTest::newRow("cursor near the start: before it first, then the end")
        << QByteArray("GBK") << QStringLiteral("xabcdef") << 1 << 4 << QStringLiteral("abcd") << 0;
    // The emoji is two QChars and four UTF-8 bytes, five bytes in all with "a". Both halves go
    // together, which moves the cursor from 3 to 1.
    QTest::newRow("a surrogate pair is never split") << QByteArray("UTF-8") << QStringLiteral("a\U0001F600") << 3 << 4 << QStringLiteral("a") << 1;
    QTest::newRow("a limit of zero empties") << QByteArray("GBK") << QStringLiteral("abc") << 2 << 0 << QString() << 0;
    QTest::newRow("a long paste into a short limit") << QByteArray("GBK") << QStringLiteral("ab") + QString(200000, QLatin1Char('x')) << 200002 << 10
                                                     << QStringLiteral("abxxxxxxxx") << 10;
}

void tst_TextEdit::fitToByteLimit()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);

    // The cursor is passed by reference and moved by the call, so it can be compared only
    // afterwards.
    QCOMPARE(kelui::TextEdit::fitToByteLimit(text, cursor, limit, QTextCodec::codecForName(codec)), expected);
    QCOMPARE(cursor, expectedCursor);
}

void tst_TextEdit::typingPastTheLimitIsUndone()
{
    kelui::TextEdit edit;
    edit.SetMaxTextLength(10);
    QSignalSpy changed(&edit, &kelui::TextEdit::SignalTextChanged);
    typeInto(edit, fiveHan + QStringLiteral("头"));

    QCOMPARE(edit.toPlainText(), fiveHan);
    QCOMPARE(edit.textCursor().position(), 5);
    QVERIFY(!edit.textCursor().hasSelection());
    // Six keys give six signals: the sixth is reported too, but with the text already cut back to
    // five characters.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(changed.last().at(0).toString(), fiveHan);
}

void tst_TextEdit::typingThatFitsReportsOnceWithTheCursorAfterIt()
{
    kelui::TextEdit edit;
    edit.SetMaxTextLength(10);
    edit.setPlainText(QStringLiteral("ace"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(1);
    edit.setTextCursor(cursor);
    // The spy is created after setPlainText, so that change isn't counted and the single signal
    // belongs to the typed "b".
    QSignalSpy changed(&edit, &kelui::TextEdit::SignalTextChanged);

    typeInto(edit, QStringLiteral("b"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("abce"));
    QCOMPARE(edit.textCursor().position(), 2);
}

void tst_TextEdit::pasteIntoTheMiddleLosesTheEndOfThePastedRun()
{
    kelui::TextEdit edit;
    edit.setPlainText(QStringLiteral("abcd"));
    edit.SetMaxTextLength(6);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    edit.setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("12345"));

    // Pasting at position 2 gives "ab12345cd" with the cursor at 7, the same case as in the table,
    // this time through the widget's own shortcut.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("ab12cd"));
    QCOMPARE(edit.textCursor().position(), 4);
}

void tst_TextEdit::limitAppliesFromTheNextChange()
{
    kelui::TextEdit edit;
    edit.setPlainText(QStringLiteral("abcdef"));
    edit.SetMaxTextLength(4);
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcdef"));

    edit.moveCursor(QTextCursor::End);
    // Setting the limit leaves the six characters alone. The next key makes seven, and the whole
    // excess goes, not just the new letter: "g", "f" and "e" before the cursor.
    typeInto(edit, QStringLiteral("g"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcd"));
}

void tst_TextEdit::textLikeMarkupStaysPlain()
{
    kelui::TextEdit edit;
    edit.SetMaxTextLength(64);
    const QString markup = QStringLiteral("<b>cam</b>&amp;");
    edit.setPlainText(markup);
    QCOMPARE(edit.toPlainText(), markup);
    edit.moveCursor(QTextCursor::End);
    typeInto(edit, QStringLiteral("x"));
    QCOMPARE(edit.toPlainText(), markup + QStringLiteral("x"));
}

void tst_TextEdit::withoutLimitEveryChangeIsReportedUnchanged()
{
    kelui::TextEdit edit;
    edit.SetMaxTextLength(3);
    // A negative length lifts the earlier limit of 3; if that were still active, the text would
    // stop at "abc".
    edit.SetMaxTextLength(-1);
    QSignalSpy changed(&edit, &kelui::TextEdit::SignalTextChanged);
    typeInto(edit, QStringLiteral("abcdef"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcdef"));
    QCOMPARE(changed.count(), 6);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("abcdef"));
}

void tst_TextEdit::editsUseTheToolkitScrollBars()
{
    kelui::TextEdit edit(QStringLiteral("start"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("start"));
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(edit.verticalScrollBar()));
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(edit.horizontalScrollBar()));

    kelui::TextBrowser browser;
    QVERIFY(browser.isReadOnly());
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(browser.verticalScrollBar()));
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(browser.horizontalScrollBar()));
    QVERIFY(!browser.tabChangesFocus());
}

void tst_TextEdit::tabMovesTheFocus()
{
    QWidget form;
    auto* edit = new kelui::TextEdit(&form);
    auto* next = new kelui::SpinBox(&form);
    QWidget::setTabOrder(edit, next);
    form.show();
    // Keyboard focus is given only within an active window, so the test has to wait here before
    // calling setFocus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(next->hasFocus());
    // An empty text shows that Tab moved on without also being inserted as a character.
    QCOMPARE(edit->toPlainText(), QString());
}

void tst_TextEdit::containerClassesKeepTheirNames()
{
    kelui::SpinBox spinBox;
    kelui::StackedWidget stack;
    // Qt style sheets select widgets by this meta-object name, so renaming a class or its
    // namespace would compile and still break such rules.
    QCOMPARE(QByteArray(spinBox.metaObject()->className()), QByteArray("kelui::SpinBox"));
    QCOMPARE(QByteArray(stack.metaObject()->className()), QByteArray("kelui::StackedWidget"));
}

QTEST_MAIN(tst_TextEdit)
#include "tst_TextEdit.moc"
