/*
 * Gives one device text to the test controls of both libraries and compares their answers: 1 for a
 * text with one device, -1 for a text refused. device() builds the text around a port and a flag,
 * and init() resets both libraries before each row, as the rows reuse one serial and address. For
 * a text both take, the port that one library reports is used to log in through the other.
 */
#include "tarvosdk/TarvoSdk.h"
#include "tarvosdk/TarvoTestControl.h"
#include "vessa/VessaTestControl.h"

#include <QByteArray>
#include <QTest>

// The two simulated device libraries read the device file through one parser: a device the file
// gives is the same device to both, and a file one of them refuses for its lines or shared values
// the other refuses too.
class tst_DeviceFileParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void bothLibrariesReadTheSameDevice_data();
    void bothLibrariesReadTheSameDevice();
    void bothLibrariesRefuseTheSameText_data();
    void bothLibrariesRefuseTheSameText();
};

namespace {

QByteArray device(const QByteArray& port, const QByteArray& activated, const QByteArray& more = QByteArray())
{
    // The comment line, the blanks around the flag and its carriage return must not end up in a
    // value. The "#" in the password must, as the login sends the whole of it.
    return "# a device read by both libraries\n[device]\nserial = BOTH-1\nmac = 02-00-00-00-5e-01\nipv4 = 192.0.2.90\n"
           "devicePort = "
        + port + "\n  activated = " + activated + "  \r\npassword = Same#Pass1\n" + more;
}

}

void tst_DeviceFileParser::init()
{
    VESSA_Test_Reset();
    TARVO_Test_Reset();
    QCOMPARE(TARVO_Init(), 1);
}

void tst_DeviceFileParser::bothLibrariesReadTheSameDevice_data()
{
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<QByteArray>("activated");
    QTest::addColumn<int>("expectedPort");

    QTest::newRow("decimal port") << QByteArray("8001") << QByteArray("yes") << 8001;
    // 0x1F41 is 4096 + 3840 + 64 + 1 = 8001, the port of the row above.
    QTest::newRow("hexadecimal port") << QByteArray("0x1F41") << QByteArray("on") << 8001;
    QTest::newRow("flag spelt true") << QByteArray("9000") << QByteArray("true") << 9000;
}

void tst_DeviceFileParser::bothLibrariesReadTheSameDevice()
{
    QFETCH(QByteArray, port);
    QFETCH(QByteArray, activated);
    QFETCH(int, expectedPort);
    const QByteArray text = device(port, activated);

    QCOMPARE(VESSA_Test_AddDevices(text.constData()), 1);
    QCOMPARE(TARVO_Test_AddDevices(text.constData()), 1);

    VessaLibraryDeviceInfo record {};
    QCOMPARE(VESSA_Test_GetDeviceRecord("BOTH-1", &record), 1);
    QCOMPARE(record.devicePort, expectedPort);
    QCOMPARE(int(record.notActivated), 0);
    // The account the discovery library knows logs in where that library says the device answers.
    const int handle = TARVO_Login_V30("192.0.2.90", record.devicePort, "admin", "Same#Pass1", nullptr);
    // Zero is a valid handle too; a failed login gives -1.
    QVERIFY(handle >= 0);
    QVERIFY(TARVO_Logout(handle) != 0);
}

void tst_DeviceFileParser::bothLibrariesRefuseTheSameText_data()
{
    QTest::addColumn<QByteArray>("text");

    // One more than 65535, the highest port 16 bits can hold.
    QTest::newRow("port out of range") << device("65536", "yes");
    QTest::newRow("port not a number") << device("80a", "yes");
    QTest::newRow("flag neither yes nor no") << device("8000", "maybe");
    QTest::newRow("line without a value") << device("8000", "yes", "password\n");
    QTest::newRow("key before the first device") << "serial = EARLY\n" + device("8000", "yes");
}

void tst_DeviceFileParser::bothLibrariesRefuseTheSameText()
{
    QFETCH(QByteArray, text);

    QCOMPARE(VESSA_Test_AddDevices(text.constData()), -1);
    QCOMPARE(TARVO_Test_AddDevices(text.constData()), -1);
    // In the last three rows the device itself gives port 8000, so a device kept from a refused
    // text would let this login in.
    QCOMPARE(TARVO_Login_V30("192.0.2.90", 8000, "admin", "Same#Pass1", nullptr), -1);
}

QTEST_GUILESS_MAIN(tst_DeviceFileParser)
#include "tst_DeviceFileParser.moc"
