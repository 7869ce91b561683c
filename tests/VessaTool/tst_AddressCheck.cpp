/*
 * Checks the validators for IPv4 addresses, gateways, net masks and IPv6 addresses against tables
 * of texts and expected verdicts. Each _data() method fills the two shared columns, and the test
 * method of the same name runs once per row. The IPv6 test goes further and compares how Qt and
 * inet_pton() read each accepted text.
 */
#include "AddressCheck.h"

#include <QHostAddress>
#include <QTest>

#include <arpa/inet.h>

class tst_AddressCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseIp4_data();
    void parseIp4();
    void parseGatewayIp4_data();
    void parseGatewayIp4();
    void isNetMask_data();
    void isNetMask();
    void parseIpv6_data();
    void parseIpv6();
    void isValidIpv4_data();
    void isValidIpv4();
};

namespace {

// Must run before the first addRow(), which streams its values in this column order; the tests
// fetch them by these names.
void addCheckColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
}

void addRow(const char* name, const char* text, bool accepted) { QTest::newRow(name) << QString::fromUtf8(text) << accepted; }

}

void tst_AddressCheck::parseIp4_data()
{
    addCheckColumns();
    addRow("fourth part 255", "192.168.1.255", true);
    addRow("first parts 0", "0.0.0.1", true);
    // Zeros may pad a part to three digits, but the four digits of "0004" below are refused
    // although the value is 4.
    addRow("three-digit padding", "010.000.000.001", true);
    // Only the last part is barred from being 0; 255 is accepted there, unlike in the gateway
    // check.
    addRow("fourth part 0", "192.168.1.0", false);
    addRow("three parts", "192.168.1", false);
    addRow("part above 255", "1.2.3.256", false);
    addRow("empty part", "1..2.3", false);
    addRow("blank in a part", "192.168.1. 5", false);
    addRow("plus sign", "+1.2.3.4", false);
    addRow("overlong zero run", "1.2.3.0004", false);
}

void tst_AddressCheck::parseIp4()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(VessaTool::ParseIp4(text), accepted);
}

void tst_AddressCheck::parseGatewayIp4_data()
{
    addCheckColumns();
    addRow("no gateway", "0.0.0.0", true);
    addRow("host address", "10.0.0.1", true);
    addRow("network address", "10.0.0.0", false);
    addRow("broadcast address", "10.0.0.255", false);
    addRow("padded zero", "0.0.0.00", false);
    addRow("three zero parts", "0.0.0", false);
    addRow("blank before no gateway", " 0.0.0.0", false);
    addRow("plus sign", "10.0.0.+1", false);
}

void tst_AddressCheck::parseGatewayIp4()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(VessaTool::ParseGatewayIp4(text), accepted);
}

void tst_AddressCheck::isNetMask_data()
{
    addCheckColumns();
    // 254 is 11111110 in binary, so this mask is 31 ones followed by a single zero.
    addRow("thirty-one bits", "255.255.255.254", true);
    addRow("class C", "255.255.255.0", true);
    addRow("all zero", "0.0.0.0", true);
    addRow("first byte 254", "254.0.0.0", true);
    // The two extremes differ: a mask without ones is accepted, one without zeros is not.
    addRow("all ones", "255.255.255.255", false);
    addRow("not contiguous", "255.0.255.0", false);
    addRow("leading zeros", "255.255.255.000", false);
}

void tst_AddressCheck::isNetMask()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(VessaTool::IsNetMask(text), accepted);
}

void tst_AddressCheck::parseIpv6_data()
{
    addCheckColumns();
    addRow("unspecified", "::", true);
    // Blanks around "::" are tolerated, while " ::1" below is refused.
    addRow("unspecified with blanks", "  :: ", true);
    addRow("global address", "2001:db8::1", true);
    addRow("with scope", "fe80::1%3", true);
    addRow("eight groups", "1:2:3:4:5:6:7:8", true);
    addRow("IPv4 tail ending in 255", "::ffff:192.168.1.255", true);
    addRow("IPv4 tail ending in 0", "::ffff:192.168.1.0", false);
    // An IPv4 tail takes the place of two groups, so seven groups and a tail make nine, one more
    // than fits.
    addRow("no room for IPv4 tail", "1:2:3:4:5:6:7:1.2.3.4", false);
    addRow("seven groups", "1:2:3:4:5:6:7", false);
    addRow("two double colons", "1::2::3", false);
    addRow("blank before other address", " ::1", false);
    addRow("blank in a group", "fe80:: 1", false);
    addRow("hexadecimal prefix", "fe80::0x1", false);
    // Seven groups are written out, which leaves the double colon exactly one to stand for.
    addRow("double colon for the first group", "::1:2:3:4:5:6:7", true);
    addRow("double colon for the last group", "1:2:3:4:5:6:7::", true);
    // Six groups and the tail already fill all eight, leaving nothing for the double colon.
    addRow("six groups, double colon and IPv4 tail", "1:2:3:4:5:6::1.2.3.4", false);
    addRow("two double colons and IPv4 tail", "1:2::5::12:1.2.3.4", false);
    addRow("IPv4 tail with padding", "::ffff:192.168.001.5", false);
    addRow("empty scope", "fe80::1%", false);
}

void tst_AddressCheck::parseIpv6()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(VessaTool::ParseIpv6(text), accepted);
    if (!accepted)
        return;
    // What the form accepts is sent as Qt reads it: Qt must read it as inet_pton() does.
    const QString address = text.trimmed().section(QLatin1Char('%'), 0, 0);
    in6_addr expected {};
    // inet_pton() takes neither blanks nor a scope, hence the trimmed text cut at "%": "fe80::1%3"
    // is compared as "fe80::1".
    QCOMPARE(inet_pton(AF_INET6, address.toLatin1().constData(), &expected), 1);
    const QHostAddress parsed(address);
    QCOMPARE(parsed.protocol(), QAbstractSocket::IPv6Protocol);
    // Both sides hold the address as 16 bytes in network order, so they can be compared directly.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(parsed.toIPv6Address().c), 16), QByteArray(reinterpret_cast<const char*>(expected.s6_addr), 16));
}

void tst_AddressCheck::isValidIpv4_data()
{
    addCheckColumns();
    addRow("host address", "1.2.3.4", true);
    addRow("fourth part 255", "1.2.3.255", true);
    addRow("fourth part 0", "1.2.3.0", false);
    addRow("empty part", "1..2.3", false);
    addRow("five parts", "1.2.3.4.5", false);
    addRow("blank", "1.2. 3.4", false);
    addRow("letter", "a.2.3.4", false);
    addRow("part above 255", "1.2.3.256", false);
    // The first part exceeds 32 bits, so a failed or wrapped conversion must not pass as a valid
    // number.
    addRow("number too long to convert", "99999999999.1.1.1", false);
}

void tst_AddressCheck::isValidIpv4()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(VessaTool::IsValidIpv4(text), accepted);
}

// The checks work on text alone, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_AddressCheck)
#include "tst_AddressCheck.moc"
