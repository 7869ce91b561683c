/*
 * Compares kelui::pseudoAttributes() with a regular expression that serves as the oracle: both
 * read the same declaration and must give the same names and values in the same order. Both
 * results are turned into "name=value" lines, so a failed comparison shows readable text. Fixed
 * expectations come first, then rows of awkward and very long input, then short random texts. The
 * expression settles what an edge case means, so changing it changes what the scanner has to do.
 */
#include "Core/PseudoAttributes.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using kelui::PseudoAttributes;

namespace {

// What the toolkit read the pseudo-attributes with before, and still the meaning of each result.
PseudoAttributes regularExpressionAttributes(const QString& declaration)
{
    // Without the Unicode-properties option \w and \s match ASCII characters only, so an accented
    // letter is no part of a name and a no-break space does not separate. A value ends at its own
    // kind of quote and may hold line ends.
    static const QRegularExpression attribute(QStringLiteral("(\\w+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    PseudoAttributes attributes;
    QRegularExpressionMatchIterator matches = attribute.globalMatch(declaration);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Only one of the two value groups takes part in a match; the other is captured as an
        // empty string, so joining them gives the value whichever quote was used.
        attributes.append({ match.captured(1), match.captured(2) + match.captured(3) });
    }
    return attributes;
}

// One line a pseudo-attribute; a name holds no '=', so the line reads back one way.
QStringList lines(const PseudoAttributes& attributes)
{
    QStringList lines;
    for (const auto& attribute : attributes)
        lines.append(attribute.first + QLatin1Char('=') + attribute.second);
    return lines;
}

// Turns the bytes \xc3\xa9 into one letter; in a QStringLiteral the same escapes would be two
// characters. Reading stops at the first null byte.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString longRun() { return QString(200000, QLatin1Char('a')); }

}

class tst_PseudoAttributes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheDeclarationsTheToolWrites();
    void findsWhatTheRegularExpressionFinds_data();
    void findsWhatTheRegularExpressionFinds();
    void findsWhatTheRegularExpressionFindsInShortRandomText();
};

// Pins the values themselves, so that the oracle below cannot agree with the scanner on nothing.
void tst_PseudoAttributes::readsTheDeclarationsTheToolWrites()
{
    QCOMPARE(lines(kelui::pseudoAttributes(QStringLiteral("version=\"1.0\" encoding=\"GB2312\""))),
        QStringList({ QStringLiteral("version=1.0"), QStringLiteral("encoding=GB2312") }));
    QCOMPARE(lines(kelui::pseudoAttributes(QStringLiteral("version='1.0' encoding='UTF-8'"))),
        QStringList({ QStringLiteral("version=1.0"), QStringLiteral("encoding=UTF-8") }));
}

void tst_PseudoAttributes::findsWhatTheRegularExpressionFinds_data()
{
    QTest::addColumn<QString>("declaration");

    QTest::newRow("store's declaration") << QStringLiteral("version=\"1.0\" encoding=\"GB2312\"");
    QTest::newRow("QDom's single quotes") << QStringLiteral("version='1.0' encoding='GB2312'");
    QTest::newRow("standalone") << QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone='yes'");
    QTest::newRow("spaces around equals") << QStringLiteral("version  =  \"1.0\"");
    QTest::newRow("tabs and line ends around equals") << QStringLiteral("version\t=\n'1.0'\r\nencoding\t\r=\t\"UTF-8\"");
    QTest::newRow("vertical tab and form feed around equals") << QStringLiteral("version\v=\v'1.0' encoding\f=\f'UTF-8'");
    QTest::newRow("no space between attributes") << QStringLiteral("version=\"1.0\"encoding='UTF-8'standalone=\"no\"");
    // The quote after a is not closed, so the match fails there and the search goes on inside the
    // text behind it: this row yields b=y.
    QTest::newRow("open double quote holding a match") << QStringLiteral("a=\"x b='y'");
    QTest::newRow("open single quote holding a match") << QStringLiteral("a='x b=\"y\" c");
    QTest::newRow("open quote at the end") << QStringLiteral("version='1.0' encoding='UTF-8");
    QTest::newRow("equals without a name") << QStringLiteral("=\"1.0\" ='x' a='y'");
    QTest::newRow("name without equals") << QStringLiteral("version \"1.0\" encoding='UTF-8'");
    QTest::newRow("value without quotes") << QStringLiteral("version=1.0 encoding='UTF-8'");
    QTest::newRow("two equals") << QStringLiteral("a=='x' b= ='y' c='z'");
    QTest::newRow("digits and underscores in names") << QStringLiteral("_1=' ' x_2y=\"z\" 9='9' a0='0' __='_'");
    // Yields t=x alone: the accented letter is no word character, so the first name starts behind
    // it and the other two have no name next to their '='.
    QTest::newRow("accented letter before and inside names") << text("\xc3\xa9t='x' x\xc3\xa9='y' \xc3\xa9='z'");
    QTest::newRow("no-break space around equals") << text("a\xc2\xa0='x' b=\xc2\xa0'y' c='\xc2\xa0'");
    QTest::newRow("ideographic space around equals") << text("a\xe3\x80\x80='x' b=\xe3\x80\x80'y' c='\xe3\x80\x80'");
    QTest::newRow("next line before equals") << text("a\xc2\x85='x' b='y'");
    QTest::newRow("empty values") << QStringLiteral("a=\"\" b='' c=\"\"''");
    QTest::newRow("empty") << QString();
    QTest::newRow("values holding the other quote") << QStringLiteral("a=\"it's\" b='say \"hi\"'");
    QTest::newRow("value holding line ends") << QStringLiteral("a='x\ny\r\n'");
    QTest::newRow("value holding a null character") << QStringLiteral("a='") + QChar(0) + QStringLiteral("' b='y'");
    // The literal is split because b is a hex digit and would be taken into the escape \x80.
    QTest::newRow("surrogate pairs in a value and before a name") << text("a='\xf0\x9f\x98\x80' \xf0\x9f\x98\x80"
                                                                          "b=\"c\"");
    // A lone surrogate is invalid UTF-16, which makes the expression fail on the whole text: a='x'
    // is not found either, though it stands before the surrogate.
    QTest::newRow("unpaired high surrogate after a match") << QStringLiteral("a='x' ") + QChar(0xD800);
    QTest::newRow("unpaired low surrogate in a value") << QStringLiteral("a='x") + QChar(0xDC00) + QStringLiteral("' b='y'");
    QTest::newRow("surrogates in the wrong order") << QString(QChar(0xDC00)) + QChar(0xD800) + QStringLiteral(" a='x'");
    QTest::newRow("long run of word characters") << longRun();
    QTest::newRow("long run of word characters, then an open quote") << longRun() + QStringLiteral("=\"");
    QTest::newRow("long run of word characters, then equals and quotes") << longRun() + QStringLiteral("=\"").repeated(100000);
    // A match takes two repeats, a="a=", so 66667 of them give 33333 attributes with the value a=
    // and leave one quote open.
    QTest::newRow("many names with open quotes") << QStringLiteral("a=\"").repeated(66667);
    // The quotes close across the repeats: a gets the value b="a= and b gets a='b=, so three
    // repeats give two attributes.
    QTest::newRow("many names with both quotes") << QStringLiteral("a='b=\"").repeated(40000);
    QTest::newRow("long spaces around equals without a quote")
        << QStringLiteral("a") + QString(100000, QLatin1Char(' ')) + QLatin1Char('=') + QString(100000, QLatin1Char(' '));
}

void tst_PseudoAttributes::findsWhatTheRegularExpressionFinds()
{
    QFETCH(QString, declaration);

    QCOMPARE(lines(kelui::pseudoAttributes(declaration)), lines(regularExpressionAttributes(declaration)));
}

void tst_PseudoAttributes::findsWhatTheRegularExpressionFindsInShortRandomText()
{
    // An empty separator splits between characters and gives an empty part at both ends.
    // SkipEmptyParts drops these, as picking one would add nothing to a text.
    QStringList alphabet = text("a_01 =\"'\t\v\n\xc3\xa9\xc2\xa0").split(QString(), Qt::SkipEmptyParts);
    // A surrogate pair is one letter: its halves apart would make nearly every text invalid.
    alphabet.append(text("\xf0\x9f\x98\x80"));
    // The fixed seed yields the same 5000 texts on each run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    // Each text that the two read differently, with what each finds: the first one shows on failure.
    QStringList differences;
    for (int i = 0; i < 5000; ++i) {
        QString declaration;
        const int length = random.bounded(13);
        for (int j = 0; j < length; ++j)
            declaration += alphabet.at(random.bounded(alphabet.size()));
        const QStringList found = lines(kelui::pseudoAttributes(declaration));
        const QStringList expected = lines(regularExpressionAttributes(declaration));
        if (found != expected)
            differences.append(
                declaration + QLatin1String(" gives ") + found.join(QLatin1Char(',')) + QLatin1String(", not ") + expected.join(QLatin1Char(',')));
    }
    QCOMPARE(differences, QStringList());
}

QTEST_GUILESS_MAIN(tst_PseudoAttributes)
#include "tst_PseudoAttributes.moc"
