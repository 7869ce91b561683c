/*
 * Checks the address and text helpers of kelui, one pair of slots per helper: the slot ending in
 * _data fills a table, and Qt Test then calls its partner once per row, which fetches the row and
 * compares the helper's answer with the expected one. The rows sit mostly on the edges of what is
 * accepted, so they also record where two similar helpers differ. The IPv6 parser is measured
 * against the platform's inet_pton as well, over its table and over a random sample. The test
 * slots share no state, so each can be run alone.
 */
#include "PublicControlFunc.h"

#include <QRandomGenerator>
#include <QTest>

#include <arpa/inet.h>

// Qt Test finds the private slots through the meta-object and does not run a _data slot as a test
// of its own. The pairing is by name alone: a renamed test whose _data slot keeps the old name
// loses its rows.
class tst_AddressParsing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseIp4_data();
    void parseIp4();
    void parseIp4Detach0_data();
    void parseIp4Detach0();
    void isAvailableIpv4_data();
    void isAvailableIpv4();
    void parseIpv6_data();
    void parseIpv6();
    void parseIpv6AgreesWithInetPton();
    void isNetMask_data();
    void isNetMask();
    void isMulticast_data();
    void isMulticast();
    void parseIpv4Multicast_data();
    void parseIpv4Multicast();
    void parseIpv6Multicast_data();
    void parseIpv6Multicast();
    void parseMacAddress_data();
    void parseMacAddress();
    void ipToFullString_data();
    void ipToFullString();
    void fullStringToIp_data();
    void fullStringToIp();
    void forbiddenCharacters_data();
    void forbiddenCharacters();
    void quotesForCommandLine_data();
    void quotesForCommandLine();
};

namespace {

// Must run before the first row is added, since a row needs existing columns. The names "text" and
// "accepted" are the ones QFETCH looks up in the test slots, so a change here has to be made there
// too.
void addCheckColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
}

// The values are streamed in the order in which addCheckColumns() declares the columns, and their
// types must match those columns.
void addRow(const char* name, const QString& text, bool accepted) { QTest::newRow(name) << text << accepted; }

// inet_pton returns 1 only for a well-formed address and 0 for a malformed one, hence the
// comparison with 1. The address it writes is not used.
bool inetPtonAccepts(const QString& text)
{
    in6_addr address {};
    return inet_pton(AF_INET6, text.toUtf8().constData(), &address) == 1;
}

// Malformed numbers that Qt's own conversion would let through as valid parts.
void addLenientNumberRows(const QString& head, const QString& overlongZeroRun)
{
    // The head ends right before the part under test: "1.2.3." makes "1.2.3. 1" here, and "fe80::"
    // makes "fe80:: 1".
    addRow("blank before a part", head + QStringLiteral(" 1"), false);
    addRow("blank after a part", head + QStringLiteral("1 "), false);
    addRow("plus sign", head + QStringLiteral("+1"), false);
    // A conversion in base 16 skips a leading "0x", which matters for the IPv6 groups.
    addRow("hexadecimal prefix", head + QStringLiteral("0x1"), false);
    // The run has the value 1 and is wrong by its width alone: "0001" is one digit too long for an
    // IPv4 part, "00001" one too long for an IPv6 group.
    addRow("overlong zero run", head + overlongZeroRun, false);
    // U+FF11 is a decimal digit in Unicode, so QChar::isDigit() is true for it. Only a check for
    // ASCII digits refuses it.
    addRow("fullwidth digit", head + QString(QChar(0xff11)), false);
}

}

void tst_AddressParsing::parseIp4_data()
{
    addCheckColumns();
    addRow("four parts", "192.168.1.1", true);
    addRow("all zero", "0.0.0.0", true);
    addRow("broadcast", "255.255.255.255", true);
    // Zeros in front are fine up to a width of three digits. This is the form that
    // IPToFullString() produces; the four-digit "0001" below is refused.
    addRow("three-digit padding", "010.000.000.001", true);
    addRow("three parts", "192.168.1", false);
    addRow("five parts", "192.168.1.1.1", false);
    addRow("part above 255", "256.1.1.1", false);
    // Splitting at the dots still gives four parts here, the last one empty, so counting parts is
    // not enough.
    addRow("empty fourth part", "1.2.3.", false);
    addRow("empty inner part", "1..2.3", false);
    addRow("empty first part", ".1.2.3", false);
    addRow("empty text", QString(), false);
    addLenientNumberRows(QStringLiteral("1.2.3."), QStringLiteral("0001"));
}

void tst_AddressParsing::parseIp4()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseIp4(text), accepted);
}

void tst_AddressParsing::parseIp4Detach0_data()
{
    addCheckColumns();
    addRow("host address", "192.168.1.254", true);
    addRow("network address", "192.168.1.0", false);
    addRow("broadcast address", "192.168.1.255", false);
    addRow("first part zero", "0.0.0.1", true);
    addRow("three parts", "192.168.1", false);
    addRow("blank in a part", "192.168.1. 1", false);
}

void tst_AddressParsing::parseIp4Detach0()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseIp4Detach0(text), accepted);
}

void tst_AddressParsing::isAvailableIpv4_data()
{
    addCheckColumns();
    addRow("first part 223", "223.1.1.1", true);
    addRow("first part 1", "1.0.0.0", true);
    addRow("first part 0", "0.1.2.3", false);
    addRow("first part 224", "224.0.0.1", false);
    addRow("three parts", "10.1.1", false);
    addRow("plus sign", "+10.1.1.1", false);
}

void tst_AddressParsing::isAvailableIpv4()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::IsAvailableIpv4(text), accepted);
}

void tst_AddressParsing::parseIpv6_data()
{
    addCheckColumns();
    addRow("unspecified", "::", true);
    addRow("loopback", "::1", true);
    addRow("trailing double colon", "1::", true);
    // A scope may be a number or a name, but it needs an address before the sign and at least one
    // character after it; the rows with an empty scope and with a scope alone hold that.
    addRow("numeric scope", "fe80::1%3", true);
    addRow("named scope", "fe80::1%eth0", true);
    addRow("eight groups", "1:2:3:4:5:6:7:8", true);
    addRow("eight full groups", "FFFF:ffff:0000:0:1:2:3:4", true);
    addRow("six groups and IPv4 tail", "1:2:3:4:5:6:1.2.3.4", true);
    addRow("mapped IPv4 ending in 0", "::ffff:1.2.3.0", true);
    addRow("seven groups", "1:2:3:4:5:6:7", false);
    addRow("two double colons", "1::2::3", false);
    addRow("three colons", "1:::2", false);
    addRow("group above ffff", "12345::1", false);
    addRow("double colon for the last group", "1:2:3:4:5:6:7::", true);
    addRow("double colon for the first group", "::1:2:3:4:5:6:7", true);
    // Eight groups are already written out, which leaves nothing for the double colon to stand
    // for.
    addRow("double colon for no group", "1:2:3:4::5:6:7:8", false);
    addRow("nine groups", "1:2:3:4:5:6:7:8:9", false);
    addRow("six groups, double colon and IPv4 tail", "1:2:3:4:5:6::1.2.3.4", false);
    addRow("five groups, double colon and IPv4 tail", "1:2:3:4:5::1.2.3.4", true);
    addRow("two double colons and IPv4 tail", "1:2::5::12:1.2.3.4", false);
    // Stricter than ParseIp4(), which takes padded parts: inside an IPv6 text the tail follows
    // inet_pton, which refuses a leading zero.
    addRow("IPv4 tail with a leading zero", "::ffff:1.2.3.04", false);
    addRow("IPv4 tail with a trailing dot", "::ffff:1.2.3.4.", false);
    addRow("empty scope", "fe80::1%", false);
    addRow("scope alone", "%eth0", false);
    addRow("scope after a scope sign", "fe80::1%%", false);
    addRow("no room for IPv4 tail", "1:2:3:4:5:6:7:1.2.3.4", false);
    addRow("IPv4 tail not last", "::1.2.3.4:1", false);
    addRow("malformed IPv4 tail", "::ffff:1.2.3", false);
    addRow("single leading colon", ":1::2", false);
    addRow("single trailing colon", "1::2:", false);
    addRow("non-hex group", "1::g", false);
    addRow("IPv4 alone", "1.2.3.4", false);
    addLenientNumberRows(QStringLiteral("fe80::"), QStringLiteral("00001"));
}

void tst_AddressParsing::parseIpv6()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseIpv6(text), accepted);
    // inet_pton knows no scope, so rows with "%" are left out. For the others this also checks the
    // table itself: a wrong expectation fails here even if the parser shares the mistake.
    if (!text.contains(QLatin1Char('%')))
        QCOMPARE(inetPtonAccepts(text), accepted);
}

void tst_AddressParsing::parseIpv6AgreesWithInetPton()
{
    // Texts near the valid forms: groups of 0 to 5 digits, one to three colons between them, a
    // tail with dots now and then. A fixed seed, so a failure can be run again.
    QRandomGenerator random(20261218);
    // No "%" is ever produced, so inet_pton can judge each text. Both cases of the letters are
    // present.
    const QString digits = QStringLiteral("0123456789abcdefABCDEF");
    // The repeated entry is a weight: a single colon comes three times in five, a double and a
    // triple one once in five each.
    const QStringList separators { QStringLiteral(":"), QStringLiteral(":"), QStringLiteral(":"), QStringLiteral("::"), QStringLiteral(":::") };
    int accepted = 0;
    for (int round = 0; round < 100000; ++round) {
        QString text;
        if (random.bounded(4) == 0)
            text += QStringLiteral("::");
        // From 0 to 10 groups, which reaches past the eight an address can hold.
        const int groups = random.bounded(11);
        for (int group = 0; group < groups; ++group) {
            if (group > 0)
                text += separators.at(random.bounded(separators.size()));
            // Length 0 leaves the group empty, so the separators around it join into a longer run
            // of colons; length 5 is one digit more than a group may have.
            const int length = random.bounded(6);
            for (int i = 0; i < length; ++i)
                text += digits.at(random.bounded(digits.size()));
        }
        if (random.bounded(3) == 0) {
            text += QLatin1Char(':');
            // The limit is drawn anew at each check, not once per tail. Octets 0 to 2 always pass,
            // the fourth passes for a draw of 1 or 2, the fifth only for 2, so a tail has three to
            // five parts. Each part is a number below 300 cut to one to three digits: 287 can
            // stay, which is above 255, or become "28" or "2".
            for (int octet = 0; octet < 3 + random.bounded(3); ++octet)
                text += (octet ? QStringLiteral(".") : QString()) + QString::number(random.bounded(300)).left(1 + random.bounded(3));
        }
        if (random.bounded(4) == 0)
            text += QStringLiteral("::");
        const bool expected = inetPtonAccepts(text);
        accepted += expected;
        // A mismatch ends the test at once and prints the text, which can then be added to the
        // table as a row.
        QVERIFY2(kelui::ParseIpv6(text) == expected, qPrintable(text));
    }
    // The sample must hold both answers in number, or it tests little.
    QVERIFY2(accepted > 5000 && accepted < 95000, qPrintable(QString::number(accepted)));
}

// Masks of 0 to 30 leading one bits are the accepted range: 252 is 11111100, which makes 24 + 6 =
// 30 bits, while 254 makes 31 and is refused.
void tst_AddressParsing::isNetMask_data()
{
    addCheckColumns();
    addRow("class C", "255.255.255.0", true);
    addRow("all zero", "0.0.0.0", true);
    addRow("first bit", "128.0.0.0", true);
    addRow("thirty bits", "255.255.255.252", true);
    addRow("thirty-one bits", "255.255.255.254", false);
    addRow("all ones", "255.255.255.255", false);
    addRow("not contiguous", "255.255.0.255", false);
    // Same value as the first row, but the padded spelling is refused, although ParseIp4() takes
    // such padding.
    addRow("leading zeros", "255.255.255.000", false);
    addRow("trailing blank", "255.255.255.0 ", false);
}

void tst_AddressParsing::isNetMask()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::IsNetMask(text), accepted);
}

// Both families go through one function. The IPv4 rows stand just outside 224 to 239 in the first
// part, and the last three show that the whole text must match, not just a part of it.
void tst_AddressParsing::isMulticast_data()
{
    addCheckColumns();
    addRow("IPv4 multicast", "239.255.255.250", true);
    addRow("IPv6 multicast", "ff02::1", true);
    addRow("IPv6 loopback", "::1", false);
    addRow("IPv6 link-local", "fe80::1", false);
    addRow("IPv4 above range", "240.0.0.1", false);
    addRow("IPv4 below range", "223.255.255.255", false);
    addRow("blank after", "224.0.0.1 ", false);
    addRow("blank before", " 224.0.0.1", false);
    addRow("letters after", "224.0.0.1abc", false);
}

void tst_AddressParsing::isMulticast()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::IsMulticast(text), accepted);
}

void tst_AddressParsing::parseIpv4Multicast_data()
{
    addCheckColumns();
    addRow("lowest", "224.0.0.0", true);
    addRow("highest", "239.255.255.255", true);
    addRow("above range", "240.0.0.0", false);
    addRow("unicast", "192.168.1.1", false);
    // The number does not fit in 32 bits. Qt's toInt() returns 0 on such a failure, so code that
    // ignored its ok flag would read a valid 224.0.0.0.
    addRow("number too long to convert", "224.0.0.99999999999", false);
    addRow("part above 255", "224.0.0.256", false);
    addRow("trailing text", "224.0.0.1.5", false);
    addRow("IPv6 multicast", "ff02::1", false);
    // The value is 224, but four digits are too many for a part.
    addRow("padded first part", "0224.0.0.1", false);
}

void tst_AddressParsing::parseIpv4Multicast()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseIpv4Multicast(text), accepted);
}

void tst_AddressParsing::parseIpv6Multicast_data()
{
    addCheckColumns();
    addRow("all nodes", "ff02::1", true);
    addRow("upper case", "FF05::1:3", true);
    addRow("lowest", "ff00::", true);
    addRow("with scope", "ff02::1%eth0", true);
    addRow("with IPv4 tail", "ff02::1.2.3.4", true);
    // The group "ff" means 00ff, so the first byte is 0 and not ff. Testing whether the text
    // starts with "ff" would wrongly accept it.
    addRow("short first group", "ff::1", false);
    addRow("link-local", "fe80::1", false);
    addRow("unspecified", "::", false);
    addRow("IPv4 multicast", "224.0.0.1", false);
    addRow("malformed", "ff02::1::2", false);
}

void tst_AddressParsing::parseIpv6Multicast()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseIpv6Multicast(text), accepted);
}

// Six pairs of hex digits in either case, joined by colons only. Each refused row breaks one of
// these conditions.
void tst_AddressParsing::parseMacAddress_data()
{
    addCheckColumns();
    addRow("mixed case", "AA:bb:01:23:45:67", true);
    addRow("dash separators", "AA-bb-01-23-45-67", false);
    addRow("five pairs", "AA:bb:01:23:45", false);
    addRow("seven pairs", "AA:bb:01:23:45:67:89", false);
    addRow("single digit", "A:bb:01:23:45:67", false);
    addRow("non-hex digit", "AA:bb:01:23:45:6G", false);
    addRow("trailing blank", "AA:bb:01:23:45:67 ", false);
}

void tst_AddressParsing::parseMacAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kelui::ParseMacAddress(text), accepted);
}

// Each part is filled with zeros to three digits, and a text already in that form comes back the
// same. A malformed address gives an empty string, not a partly padded one.
void tst_AddressParsing::ipToFullString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed widths") << QStringLiteral("192.168.1.10") << QStringLiteral("192.168.001.010");
    QTest::newRow("short parts") << QStringLiteral("10.0.0.1") << QStringLiteral("010.000.000.001");
    QTest::newRow("already full") << QStringLiteral("010.000.000.001") << QStringLiteral("010.000.000.001");
    QTest::newRow("part above 255") << QStringLiteral("256.0.0.1") << QString();
    QTest::newRow("three parts") << QStringLiteral("10.0.1") << QString();
}

void tst_AddressParsing::ipToFullString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(kelui::IPToFullString(text), expected);
}

void tst_AddressParsing::fullStringToIp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed widths") << QStringLiteral("192.168.001.010") << QStringLiteral("192.168.1.10");
    // Stripping has to leave one zero in "000", or the result would be "10...1".
    QTest::newRow("zero parts") << QStringLiteral("010.000.000.001") << QStringLiteral("10.0.0.1");
    QTest::newRow("no padding") << QStringLiteral("1.2.3.4") << QStringLiteral("1.2.3.4");
    // Only a text of four parts is changed; with another count it is returned as it came, zeros
    // included.
    QTest::newRow("two parts unchanged") << QStringLiteral("010.001") << QStringLiteral("010.001");
    QTest::newRow("five parts unchanged") << QStringLiteral("1.02.3.4.5") << QStringLiteral("1.02.3.4.5");
    // The parts are not tested for being numbers, so a result from this function is not proof of a
    // valid address.
    QTest::newRow("parts not checked") << QStringLiteral("00a.0.0.01") << QStringLiteral("a.0.0.1");
}

void tst_AddressParsing::fullStringToIp()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(kelui::FullStringToIP(text), expected);
}

void tst_AddressParsing::forbiddenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("validV2");
    QTest::newRow("empty") << QString() << true << true;
    QTest::newRow("plain name") << QStringLiteral("Camera 01 (lobby) & more.-_%") << true << true;
    // The apostrophe is the one character in these rows on which the two functions differ.
    QTest::newRow("apostrophe") << QStringLiteral("lobby's camera") << false << true;
    const QString forbiddenInBoth = QStringLiteral("\\/:*?\"<>|");
    // One row for each of the nine characters, so that a failure names the one at fault. It stands
    // in the middle of the text, where a check of the ends alone would miss it.
    for (const QChar character : forbiddenInBoth) {
        const QByteArray name = "holds " + QString(character).toUtf8();
        QTest::newRow(name.constData()) << QStringLiteral("ab") + character + QStringLiteral("cd") << false << false;
    }
}

void tst_AddressParsing::forbiddenCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, validV2);
    QCOMPARE(kelui::IsInputValid(text), valid);
    QCOMPARE(kelui::IsInputValidV2(text), validV2);
}

// The result is the text in double quotes, and an empty result means refusal. Empty input is not a
// refusal: it gives the two quotes.
void tst_AddressParsing::quotesForCommandLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("path with blanks") << QStringLiteral("/opt/Vessa Tool/manual.pdf") << QStringLiteral("\"/opt/Vessa Tool/manual.pdf\"");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("other entity kept") << QStringLiteral("a&amp;b") << QStringLiteral("\"a&amp;b\"");
    // A quote within the text would close the quoting early and let the rest be read as further
    // commands. The entity &quot; is refused in the same way, while &amp; passes through
    // undecoded.
    QTest::newRow("double quote refused") << QStringLiteral("a\" & rm -rf ~ & \"") << QString();
    QTest::newRow("quote entity refused") << QStringLiteral("a&quot; & rm -rf ~ & &quot;") << QString();
}

void tst_AddressParsing::quotesForCommandLine()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(kelui::ParseUrl(text), expected);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_AddressParsing)
#include "tst_AddressParsing.moc"
