/*
 * Checks that ValidateLineEdit takes back a change whose text contains a forbidden character,
 * restores the text before it, sends no SignalTextChanged and shows a tool tip with the reason.
 * ValidateLineEditEx adds the apostrophe to the forbidden characters. The rule is tested for
 * typing, pasting and setText(), and with an expression of the caller's own. The tool tip is
 * shared by all edits, so it is hidden after each test.
 */
#include "LineEdit/ValidateLineEdit.h"
#include "Widgets/ToolTip.h"

#include <QClipboard>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using kelui::ToolLabel;
using kelui::ToolTip;
using kelui::ValidateLineEdit;
using kelui::ValidateLineEditEx;

namespace {

// Compared with the tool tip character by character, line break and blanks included. The second
// text differs by the apostrophe at the head of its list.
const QString defaultTip = QStringLiteral("Input cannot contain any of the following characters:\n / \\ : * ? \" < > |");
const QString apostropheTip = QStringLiteral("Input cannot contain any of the following characters:\n ' / \\ : * ? \" < > |");

} // namespace

class tst_ValidateLineEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void refusesFileNameCharacters_data();
    void refusesFileNameCharacters();
    void refusedPasteLeavesEditEmptyAndTipsAtCorner();
    void reportsEachAcceptedText();
    void refusesTextSetByProgram();
    void customExpressionDoesNotRecheckText();
};

// A tip left over from a refused row would make the next accepted row fail its check that none is
// visible.
void tst_ValidateLineEdit::cleanup() { ToolTip::HideTipImmediately(); }

void tst_ValidateLineEdit::refusesFileNameCharacters_data()
{
    QTest::addColumn<bool>("apostropheEdit");
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("refused");

    const QList<QPair<const char*, QString>> fileNameCharacters {
        { "backslash", QStringLiteral("\\") },
        { "slash", QStringLiteral("/") },
        { "colon", QStringLiteral(":") },
        { "asterisk", QStringLiteral("*") },
        { "question mark", QStringLiteral("?") },
        { "double quote", QStringLiteral("\"") },
        { "less-than", QStringLiteral("<") },
        { "greater-than", QStringLiteral(">") },
        { "vertical bar", QStringLiteral("|") },
    };
    // Both kinds of edit must refuse all nine characters, which makes 18 rows; the kind is part of
    // the name to keep rows distinct.
    for (const auto& character : fileNameCharacters) {
        QTest::addRow("%s", character.first) << false << character.second << true;
        QTest::addRow("%s, apostrophe edit", character.first) << true << character.second << true;
    }
    // The one character on which the two edits disagree.
    QTest::newRow("apostrophe") << false << QStringLiteral("'") << false;
    QTest::newRow("apostrophe, apostrophe edit") << true << QStringLiteral("'") << true;
    // The stricter edit is used here, to show that ordinary file name punctuation passes even
    // there.
    QTest::newRow("full stop") << true << QStringLiteral(".") << false;
    QTest::newRow("dash") << true << QStringLiteral("-") << false;
}

void tst_ValidateLineEdit::refusesFileNameCharacters()
{
    QFETCH(bool, apostropheEdit);
    QFETCH(QString, character);
    QFETCH(bool, refused);

    std::unique_ptr<ValidateLineEdit> edit(apostropheEdit ? new ValidateLineEditEx : new ValidateLineEdit);
    edit->show();
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
    QTest::keyClicks(edit.get(), QStringLiteral("ab"));
    // Created after "ab" is typed, so it counts the character under test and nothing else.
    QSignalSpy spy(edit.get(), &ValidateLineEdit::SignalTextChanged);

    QTest::keyClicks(edit.get(), character);

    if (refused) {
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(spy.count(), 0);
        QVERIFY(ToolTip::IsVisible());
        QCOMPARE(ToolTip::Text(), apostropheEdit ? apostropheTip : defaultTip);
    } else {
        QCOMPARE(edit->text(), QStringLiteral("ab") + character);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!ToolTip::IsVisible());
    }
}

void tst_ValidateLineEdit::refusedPasteLeavesEditEmptyAndTipsAtCorner()
{
    ValidateLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QSignalSpy spy(&edit, &ValidateLineEdit::SignalTextChanged);
    QGuiApplication::clipboard()->setText(QStringLiteral("export/devices"));

    QTest::keySequence(&edit, QKeySequence(QKeySequence::Paste));

    // A paste is one change and is refused whole: the edit goes back to empty and does not keep
    // "export", the part before the slash.
    QCOMPARE(edit.text(), QString());
    QCOMPARE(spy.count(), 0);
    QVERIFY(ToolTip::IsVisible());
    // The tip belongs at the top left corner of the edit. Its size depends on the font, so the
    // expected place is worked out from the label's actual size instead of being fixed.
    const QPoint corner = edit.mapToGlobal(QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(ToolLabel::instance->pos(), ToolLabel::tipPosition(corner, ToolLabel::instance->size(), screen));
}

void tst_ValidateLineEdit::reportsEachAcceptedText()
{
    ValidateLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QSignalSpy spy(&edit, &ValidateLineEdit::SignalTextChanged);
    QVERIFY(spy.isValid());

    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("ab"));

    // Setting the text it already has is no change, so the count stays at 2.
    edit.setText(QStringLiteral("ab"));
    QCOMPARE(spy.count(), 2);
}

void tst_ValidateLineEdit::refusesTextSetByProgram()
{
    ValidateLineEdit edit;
    edit.setText(QStringLiteral("report"));
    QSignalSpy spy(&edit, &ValidateLineEdit::SignalTextChanged);

    edit.setText(QStringLiteral("C:report"));

    // The colon refuses the text although no key was pressed. Going back to "report" is not
    // reported as a change either.
    QCOMPARE(edit.text(), QStringLiteral("report"));
    QCOMPARE(spy.count(), 0);
}

void tst_ValidateLineEdit::customExpressionDoesNotRecheckText()
{
    ValidateLineEdit edit;
    edit.setText(QStringLiteral("a b"));

    // The expression describes what is forbidden, here white space. "a b" already breaks it but
    // stays, because the new rule is applied from the next change on.
    edit.SetRegExp(QRegExp(QStringLiteral("\\s")), QStringLiteral("No spaces"));
    QCOMPARE(edit.text(), QStringLiteral("a b"));

    edit.setText(QStringLiteral("x y"));
    // The edit falls back to "a b" even though that text would not pass the new rule itself.
    QCOMPARE(edit.text(), QStringLiteral("a b"));
    QCOMPARE(ToolTip::Text(), QStringLiteral("No spaces"));

    // A custom expression replaces the default one, so the slash is accepted now.
    edit.setText(QStringLiteral("x/y"));
    QCOMPARE(edit.text(), QStringLiteral("x/y"));
}

QTEST_MAIN(tst_ValidateLineEdit)
#include "tst_ValidateLineEdit.moc"
