/*
 * Tests the two validators by calling validate() directly, with one test going through a
 * QLineEdit. RegExpValidator limits the encoded length in bytes and forbids characters matching an
 * expression; it repairs the input by removing what stands before the cursor, and reports
 * Intermediate when it did. IntValidator judges a number against a range and leaves the input as
 * it is. Byte counts depend on the GUI text codec, which is global: init() saves it and cleanup()
 * puts it back, so tests may change it freely.
 */
#include "InitGuiModule.h"
#include "LineEdit/IntValidator.h"
#include "LineEdit/RegExpValidator.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCodec>

#include <memory>

class tst_Validators : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void regExpValidator_data();
    void regExpValidator();
    void countsInCodecOfConstructionUntilChanged();
    void pasteLosesCharactersBeforeCursorUntilItFits();
    void refusesUnencodableOnlyWhenAsked();
    void intValidator_data();
    void intValidator();

private:
    QTextCodec* m_savedCodec = nullptr;
};

namespace {

// Two levels of escaping: the expression itself reads [/\\:*?], a set of slash, backslash, colon,
// asterisk and question mark.
const QString forbiddenInNames = QStringLiteral("[/\\\\:*?]");
const QString han = QString(QChar(0x4e2d)); // two bytes in GB2312, three in UTF-8
const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // four bytes in UTF-8, two UTF-16 units

// codecForName() returns null for an unknown name. The codec belongs to Qt and must not be
// deleted.
QTextCodec* codec(const char* name)
{
    QTextCodec* textCodec = QTextCodec::codecForName(name);
    Q_ASSERT(textCodec);
    return textCodec;
}

}

void tst_Validators::init() { m_savedCodec = kelui::GetGuiTextCodec(); }

void tst_Validators::cleanup() { kelui::InitGuiTextCodec(m_savedCodec); }

void tst_Validators::regExpValidator_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<int>("byteLimit");
    QTest::addColumn<QString>("forbidden");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QValidator::State>("state");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outputPos");

    const auto row = [](const char* name, const char* codecName, int byteLimit, const QString& forbidden, const QString& input, int pos,
                         QValidator::State state, const QString& output, int outputPos) {
        QTest::newRow(name) << QByteArray(codecName) << byteLimit << forbidden << input << pos << state << output << outputPos;
    };
    const QString none;
    const QString longText(300, han.at(0));
    // 2 + 2 = 4 bytes, exactly the limit, so nothing is removed.
    row("GB2312 at the limit", "GB2312", 4, none, "ab" + han, 3, QValidator::Acceptable, "ab" + han, 3);
    // 3 + 2 = 5 bytes. The character before the cursor goes, and the cursor moves back from 4 to
    // 3.
    row("GB2312 one byte over", "GB2312", 4, none, "abc" + han, 4, QValidator::Intermediate, "abc", 3);
    // The same text fits in GB2312, but here it takes 2 + 3 = 5 bytes.
    row("UTF-8 one byte over", "UTF-8", 4, none, "ab" + han, 3, QValidator::Intermediate, "ab", 2);
    // The removed character is the one before the cursor, not the last one: "b" stays and the
    // cursor ends between the two letters.
    row("typed in the middle", "UTF-8", 4, none, "a" + han + "b", 2, QValidator::Intermediate, "ab", 1);
    // The cursor goes from 4 to 2. Removing a single unit would leave half a character behind.
    row("surrogate pair removed whole", "UTF-8", 4, none, "ab" + emoji, 4, QValidator::Intermediate, "ab", 2);
    // Nothing stands before the cursor that could be removed, so the input is refused unchanged.
    row("over the limit with cursor at start", "UTF-8", 2, none, "abc", 0, QValidator::Invalid, "abc", 0);
    // -1 switches the limit off: 300 characters of three bytes each pass.
    row("no limit", "UTF-8", -1, none, longText, 300, QValidator::Acceptable, longText, 300);
    row("no forbidden character", "UTF-8", -1, forbiddenInNames, "name", 4, QValidator::Acceptable, "name", 4);
    row("forbidden character typed", "UTF-8", -1, forbiddenInNames, "nam/", 4, QValidator::Intermediate, "nam", 3);
    row("forbidden character typed first", "UTF-8", -1, forbiddenInNames, "/name", 1, QValidator::Intermediate, "name", 0);
    row("forbidden character with cursor at start", "UTF-8", -1, forbiddenInNames, "/name", 0, QValidator::Invalid, "/name", 0);
    // Five bytes are one too many, so "d" goes. The slash is still in the output, because the
    // expression is not applied to a text that has just been shortened.
    row("limit checked before pattern", "UTF-8", 4, forbiddenInNames, "ab/cd", 5, QValidator::Intermediate, "ab/c", 4);
}

void tst_Validators::regExpValidator()
{
    QFETCH(QByteArray, codecName);
    QFETCH(int, byteLimit);
    QFETCH(QString, forbidden);
    QFETCH(QString, input);
    QFETCH(int, pos);

    // The validator takes its codec when it is constructed, so the codec has to be set before
    // that.
    kelui::InitGuiTextCodec(codec(codecName.constData()));
    std::unique_ptr<kelui::RegExpValidator> validator;
    // Covers all three constructors. A row without an expression uses the one with the limit
    // alone, and -1 is passed to it as it is.
    if (forbidden.isEmpty())
        validator = std::make_unique<kelui::RegExpValidator>(byteLimit);
    else if (byteLimit == -1)
        validator = std::make_unique<kelui::RegExpValidator>(QRegExp(forbidden));
    else
        validator = std::make_unique<kelui::RegExpValidator>(byteLimit, QRegExp(forbidden));

    // validate() changes input and pos in place, so it must run before they are compared.
    QTEST(validator->validate(input, pos), "state");
    QTEST(input, "output");
    QTEST(pos, "outputPos");
}

void tst_Validators::countsInCodecOfConstructionUntilChanged()
{
    kelui::InitGuiTextCodec(codec("GB2312"));
    kelui::RegExpValidator validator(4);
    kelui::InitGuiTextCodec(codec("UTF-8"));

    QString text = "ab" + han;
    int pos = text.size();
    // Still counted in GB2312 as 2 + 2 = 4 bytes, although the global codec is UTF-8 by now.
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);

    validator.SetTextCodec(codec("UTF-8"));
    // In UTF-8 the unchanged text has 5 bytes, so its last character is dropped.
    QCOMPARE(validator.validate(text, pos), QValidator::Intermediate);
    QCOMPARE(text, QStringLiteral("ab"));
}

void tst_Validators::pasteLosesCharactersBeforeCursorUntilItFits()
{
    kelui::InitGuiTextCodec(codec("UTF-8"));
    QLineEdit edit;
    edit.setValidator(new kelui::RegExpValidator(4, &edit));
    edit.setText(QStringLiteral("xy"));
    edit.setCursorPosition(1);

    // The text becomes "xabcdy" with the cursor at 5. Two bytes are too many, so "d" and then "c"
    // go; "y" behind the cursor is not touched.
    edit.insert(QStringLiteral("abcd"));

    QCOMPARE(edit.text(), QStringLiteral("xaby"));
    QCOMPARE(edit.cursorPosition(), 3);
}

void tst_Validators::refusesUnencodableOnlyWhenAsked()
{
    kelui::InitGuiTextCodec(codec("GB2312"));
    kelui::RegExpValidator validator(32);
    QString text = "a" + emoji;
    int pos = text.size();
    // GB2312 has no code for this character, but by default that is no reason to refuse it.
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);

    validator.SetRefuseUnencodable(true);
    QCOMPARE(validator.validate(text, pos), QValidator::Intermediate);
    // Both UTF-16 units are removed, which takes the cursor from 3 to 1.
    QCOMPARE(text, QStringLiteral("a"));
    QCOMPARE(pos, 1);
    // With the option on, a character that GB2312 can encode still passes.
    text = "a" + han;
    pos = text.size();
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);
}

void tst_Validators::intValidator_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("state");

    // An empty text is Intermediate, since a number may still be typed.
    QTest::newRow("port: empty") << 0 << 65535 << QString() << QValidator::Intermediate;
    QTest::newRow("port: zero") << 0 << 65535 << QStringLiteral("0") << QValidator::Acceptable;
    QTest::newRow("port: top") << 0 << 65535 << QStringLiteral("65535") << QValidator::Acceptable;
    // A range without negative numbers refuses leading zeros, though a single 0 passes. The range
    // from -10 accepts "-05".
    QTest::newRow("port: leading zero") << 0 << 65535 << QStringLiteral("05") << QValidator::Invalid;
    QTest::newRow("port: above top") << 0 << 65535 << QStringLiteral("65536") << QValidator::Invalid;
    QTest::newRow("port: negative") << 0 << 65535 << QStringLiteral("-1") << QValidator::Invalid;
    // No negative number can follow in this range, so the sign alone is refused. With a bottom of
    // -10 it may become one and is Intermediate.
    QTest::newRow("port: lone minus") << 0 << 65535 << QStringLiteral("-") << QValidator::Invalid;
    // Blanks, tabs and line breaks are refused wherever they stand, not trimmed as a plain number
    // conversion might do.
    QTest::newRow("port: blank inside") << 0 << 65535 << QStringLiteral("80 80") << QValidator::Invalid;
    QTest::newRow("port: leading blank") << 0 << 65535 << QStringLiteral(" 80") << QValidator::Invalid;
    QTest::newRow("port: trailing tab") << 0 << 65535 << QStringLiteral("5\t") << QValidator::Invalid;
    QTest::newRow("port: leading tab") << 0 << 65535 << QStringLiteral("\t5") << QValidator::Invalid;
    QTest::newRow("port: trailing line break") << 0 << 65535 << QStringLiteral("5\n") << QValidator::Invalid;
    QTest::newRow("port: no-break space") << 0 << 65535 << QStringLiteral("5\u00a0") << QValidator::Invalid;
    QTest::newRow("port: letters") << 0 << 65535 << QStringLiteral("8o") << QValidator::Invalid;
    QTest::newRow("signed: lone minus") << -10 << 10 << QStringLiteral("-") << QValidator::Intermediate;
    QTest::newRow("signed: bottom") << -10 << 10 << QStringLiteral("-10") << QValidator::Acceptable;
    QTest::newRow("signed: leading zero") << -10 << 10 << QStringLiteral("-05") << QValidator::Acceptable;
    QTest::newRow("signed: below bottom") << -10 << 10 << QStringLiteral("-11") << QValidator::Invalid;
    QTest::newRow("from 1: zero") << 1 << 99 << QStringLiteral("0") << QValidator::Invalid;
    QTest::newRow("from 1: leading zero") << 1 << 99 << QStringLiteral("07") << QValidator::Invalid;
    QTest::newRow("from 1: in range") << 1 << 99 << QStringLiteral("7") << QValidator::Acceptable;
    // A value below the bottom is Invalid even when a further digit could bring it into the range:
    // 1 is refused, 12 passes.
    QTest::newRow("from 10: first digit") << 10 << 99 << QStringLiteral("1") << QValidator::Invalid;
    QTest::newRow("from 10: whole value") << 10 << 99 << QStringLiteral("12") << QValidator::Acceptable;
}

void tst_Validators::intValidator()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);

    const kelui::IntValidator validator(bottom, top);
    QString text = input;
    int pos = text.size();
    QTEST(validator.validate(text, pos), "state");
    // Whatever the state, this validator must leave text and cursor as they were.
    QCOMPARE(text, input);
    QCOMPARE(pos, input.size());
}

QTEST_MAIN(tst_Validators)
#include "tst_Validators.moc"
