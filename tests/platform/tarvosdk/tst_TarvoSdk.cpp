/*
 * Runs the TARVO_ calls against devices described in text and checks what login, logout and the
 * user-list read return, write and log. Before each test, init() empties the library's state and
 * loads the Devices text, so handles, forced results and replaced device lists do not carry over.
 * A typical test logs in, passes the handle on, and compares the result, TARVO_GetLastError and
 * the count of open logins. The later tests feed device files and account lines to the loader and
 * check what it takes and refuses.
 */
#include "platformcommon/StandInText.h"
#include "tarvosdk/TarvoTestControl.h"

#include "SpecialFiles.h"

#include <QByteArray>
#include <QStringList>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// init() expects three devices from this text, so a new section means changing that count too.
// CAM-ON gives no userName and is logged into as "admin", while REC-ON replaces that name with
// "supervisor". A tarvo.user line holds name, password and privilege, and the list read reports
// the two users here after admin, in this order.
const char* const Devices = R"(
[device]
serial = CAM-ON
mac = 00-00-5e-00-53-21
ipv4 = 192.0.2.50
devicePort = 8000
activated = yes
password = Right#Pass1
tarvo.user = operator : Oper#Pass1 : 1
tarvo.user = sixteen-chars-ab : Long#Pass1 : 2

[device]
serial = REC-ON
mac = 00-00-5e-00-53-22
ipv4 = 192.0.2.51
devicePort = 9000
activated = yes
password = Rec#Pass1
userName = supervisor

[device]
serial = CAM-NEW
mac = 00-00-5e-00-53-23
ipv4 = 192.0.2.52
activated = no
)";

// Asks for the length with a null buffer first, then fetches the text. Splitting with
// SkipEmptyParts drops the empty piece a closing newline would leave, so the result compares
// directly with a list of lines.
QStringList callLog()
{
    // The extra byte leaves room for the terminator that constData() relies on below.
    QByteArray log(TARVO_Test_CallLog(nullptr, 0) + 1, '\0');
    TARVO_Test_CallLog(log.data(), unsigned(log.size()));
    return QString::fromLatin1(log.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Reads a name that may lack a terminator. "sixteen-chars-ab" takes all 16 bytes of its field, so
// a plain string read would run on into the bytes behind it.
QByteArray userName(const TarvoUserConfig& config, int user)
{
    const char* field = config.users[user].userName;
    return QByteArray(field, int(qstrnlen(field, TARVO_USER_NAME_LENGTH)));
}

}

class TarvoSdkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test and every data row. The calls are cleared last, so the
    // log a test reads begins with its own calls and not with TARVO_Init.
    void init()
    {
        TARVO_Test_Reset();
        QCOMPARE(TARVO_Test_AddDevices(Devices), 3);
        QCOMPARE(TARVO_Init(), 1);
        TARVO_Test_ClearCalls();
    }

    void logsInAndOutByAddressAndPort()
    {
        TarvoLoginDeviceInfo info;
        // Filling with 0xff means the serial number compares equal only if the login wrote its
        // terminator as well as its letters.
        std::memset(&info, 0xff, sizeof info);
        const int handle = TARVO_Login_V30("192.0.2.51", 9000, "supervisor", "Rec#Pass1", &info);
        QVERIFY(handle >= 0);
        QCOMPARE(QByteArray(info.serialNumber), QByteArray("REC-ON"));
        QCOMPARE(TARVO_Test_OpenLoginCount(), 1);
        QVERIFY(TARVO_Logout(handle) != 0);
        QCOMPARE(TARVO_Test_OpenLoginCount(), 0);
        // A handle is good for one logout. The second attempt returns 0 with TARVO_ERR_NO_LOGIN,
        // and it still gets its own line in the log.
        QCOMPARE(TARVO_Logout(handle), 0);
        QCOMPARE(TARVO_GetLastError(), int(TARVO_ERR_NO_LOGIN));
        // The login line shows address, port, user and handle but no password, and the comparison
        // is exact, so a password added to the log would fail here.
        const QStringList expected { QStringLiteral("TARVO_Login_V30 192.0.2.51:9000 supervisor = %1").arg(handle),
            QStringLiteral("TARVO_Logout %1 = 1").arg(handle), QStringLiteral("TARVO_Logout %1 = 0").arg(handle) };
        QCOMPARE(callLog(), expected);
    }

    // Name and password faults share one error code, so a caller cannot tell an unknown user from
    // a wrong password. A wrong port gives the same answer as an address without a device.
    void refusesLogin_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("wrong password") << QByteArray("192.0.2.50") << 8000 << QByteArray("admin") << QByteArray("Wrong#Pass1") << int(TARVO_ERR_PASSWORD);
        QTest::newRow("unknown user") << QByteArray("192.0.2.50") << 8000 << QByteArray("nobody") << QByteArray("Right#Pass1") << int(TARVO_ERR_PASSWORD);
        QTest::newRow("name in other case") << QByteArray("192.0.2.50") << 8000 << QByteArray("Admin") << QByteArray("Right#Pass1") << int(TARVO_ERR_PASSWORD);
        QTest::newRow("other device's password") << QByteArray("192.0.2.50") << 8000 << QByteArray("admin") << QByteArray("Rec#Pass1")
                                                 << int(TARVO_ERR_PASSWORD);
        QTest::newRow("wrong port") << QByteArray("192.0.2.50") << 8001 << QByteArray("admin") << QByteArray("Right#Pass1") << int(TARVO_ERR_CONNECT);
        QTest::newRow("no device there") << QByteArray("192.0.2.99") << 8000 << QByteArray("admin") << QByteArray("Right#Pass1") << int(TARVO_ERR_CONNECT);
        // CAM-NEW has no devicePort line, yet port 8000 must reach it: the expected error is "not
        // activated", not "connect".
        QTest::newRow("not activated") << QByteArray("192.0.2.52") << 8000 << QByteArray("admin") << QByteArray("") << int(TARVO_ERR_NOT_ACTIVATED);
    }

    void refusesLogin()
    {
        QFETCH(QByteArray, address);
        QFETCH(int, port);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, error);
        QVERIFY(TARVO_Login_V30(address.constData(), quint16(port), user.constData(), password.constData(), nullptr) < 0);
        QCOMPARE(TARVO_GetLastError(), error);
        QCOMPARE(TARVO_Test_OpenLoginCount(), 0);
    }

    // Checks the user list by raw byte offsets as well as through the struct, which pins the
    // layout. Records start at byte 8 and are 16768 bytes long, so (536584 - 8) / 16768 gives 32
    // of them. The privilege byte of user k is at 16654 + k * 16768, for instance 33422 for
    // operator.
    void readsUserListWithPrivileges()
    {
        const int handle = TARVO_Login_V30("192.0.2.50", 8000, "operator", "Oper#Pass1", nullptr);
        QVERIFY(handle >= 0);
        auto config = std::make_unique<TarvoUserConfig>();
        // With every byte preset to 0xee, the zeros found later must come from the call. That
        // covers the terminators after the names and the empty name of the unused fourth record.
        std::memset(config.get(), 0xee, sizeof *config);
        config->size = 536584;
        int returned = -1;
        QVERIFY(TARVO_GetDVRConfig(handle, 6187, 0, config.get(), 536584, &returned) != 0);
        QCOMPARE(returned, 536584);

        const auto* bytes = reinterpret_cast<const unsigned char*>(config.get());
        const QByteArray all(reinterpret_cast<const char*>(bytes), int(sizeof *config));
        // The explicit length takes the terminator into the comparison; without it the literal
        // would end at "admin".
        QCOMPARE(QByteArray(all.constData() + 8, 6), QByteArray("admin\0", 6));
        QCOMPARE(int(bytes[16654]), 2);
        QCOMPARE(QByteArray(all.constData() + 8 + 16768, 9), QByteArray("operator\0", 9));
        QCOMPARE(int(bytes[16654 + 16768]), 1);
        QCOMPARE(userName(*config, 2), QByteArray("sixteen-chars-ab"));
        QCOMPARE(int(bytes[16654 + 2 * 16768]), 2);
        QCOMPARE(userName(*config, 3), QByteArray());
        QVERIFY(!all.contains("Right#Pass1"));
        QVERIFY(!all.contains("Oper#Pass1"));
        QVERIFY(TARVO_Logout(handle) != 0);
    }

    void refusesUserList_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<unsigned>("sizeField");
        QTest::addColumn<int>("error");
        QTest::newRow("not logged in") << false << 6187u << 536584u << int(TARVO_ERR_NO_LOGIN);
        QTest::newRow("other command") << true << 6188u << 536584u << int(TARVO_ERR_NOT_SUPPORTED);
        QTest::newRow("size field unset") << true << 6187u << 0u << int(TARVO_ERR_PARAMETER);
    }

    void refusesUserList()
    {
        QFETCH(bool, loggedIn);
        QFETCH(unsigned, command);
        QFETCH(unsigned, sizeField);
        QFETCH(int, error);
        // The row without a login still needs a handle value to pass. No login has been made since
        // init(), so 7 belongs to none.
        const int handle = loggedIn ? TARVO_Login_V30("192.0.2.50", 8000, "admin", "Right#Pass1", nullptr) : 7;
        auto config = std::make_unique<TarvoUserConfig>();
        std::memset(config.get(), 0, sizeof *config);
        config->size = sizeField;
        // A refused read must leave this at -1, so a caller cannot take it for a byte count.
        int returned = -1;
        QCOMPARE(TARVO_GetDVRConfig(handle, command, 0, config.get(), sizeof *config, &returned), 0);
        QCOMPARE(TARVO_GetLastError(), error);
        QCOMPARE(returned, -1);
        QCOMPARE(TARVO_Test_OpenLoginCount(), loggedIn ? 1 : 0);
    }

    // A forced result is used up by one call. The first read fails with the timeout while the
    // login stays open, and the second succeeds with the same handle and the same unrefreshed size
    // field.
    void forcedFailureLeavesLoginOpen()
    {
        const int handle = TARVO_Login_V30("192.0.2.50", 8000, "admin", "Right#Pass1", nullptr);
        QVERIFY(handle >= 0);
        TARVO_Test_ForceNextResult("TARVO_GetDVRConfig", 0, TARVO_ERR_TIMEOUT);
        auto config = std::make_unique<TarvoUserConfig>();
        config->size = 536584;
        int returned = -1;
        QCOMPARE(TARVO_GetDVRConfig(handle, 6187, 0, config.get(), 536584, &returned), 0);
        QCOMPARE(TARVO_GetLastError(), int(TARVO_ERR_TIMEOUT));
        QCOMPARE(TARVO_Test_OpenLoginCount(), 1);
        QVERIFY(TARVO_GetDVRConfig(handle, 6187, 0, config.get(), 536584, &returned) != 0);
    }

    void readsSampleDevicesOfRunFolder()
    {
        // VESSA_RUN_DIR must name the folder that holds the sample file. If it is unset, the path
        // becomes "/SampleDevices.ini".
        const QByteArray file = qgetenv("VESSA_RUN_DIR") + "/SampleDevices.ini";
        QVERIFY(TARVO_Test_LoadDeviceFile(file.constData()) > 0);
        const int handle = TARVO_Login_V30("192.0.2.12", 8000, "deputy", "Sample#Depu02", nullptr);
        QVERIFY(handle >= 0);
        QVERIFY(TARVO_Logout(handle) != 0);
    }

    void deviceFileIsRegularAndWithinItsCap_data() { addSpecialFileRows(); }

    void deviceFileIsRegularAndWithinItsCap()
    {
        QFETCH(SpecialFile, kind);
        QFETCH(bool, read);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Devices.ini"));
        const SpecialFileAt file(
            kind, path, "[device]\nserial = CAM-X\nipv4 = 192.0.2.70\nactivated = yes\npassword = New#Pass1\n", qint64(platformcommon::deviceFileLimit));
        QVERIFY(file.isMade());

        QCOMPARE(TARVO_Test_LoadDeviceFile(QFile::encodeName(path).constData()), read ? 1 : -1);
        // A refused file leaves the devices as they were.
        const int kept = TARVO_Login_V30("192.0.2.50", 8000, "admin", "Right#Pass1", nullptr);
        // Loading a file replaces the device list instead of adding to it: after a good load the
        // old camera no longer accepts a login, and after a refusal it still does. Exactly one of
        // the two logins is therefore open at the end.
        QCOMPARE(kept >= 0, !read);
        const int loaded = TARVO_Login_V30("192.0.2.70", 8000, "admin", "New#Pass1", nullptr);
        QCOMPARE(loaded >= 0, read);
        TARVO_Logout(read ? loaded : kept);
    }

    void refusesBadAccountLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("unknown key") << QByteArray("tarvo.users = a : b : 2");
        QTest::newRow("no privilege") << QByteArray("tarvo.user = a : b");
        // The privilege is read back as a single byte, which 256 does not fit.
        QTest::newRow("privilege out of range") << QByteArray("tarvo.user = a : b : 256");
        QTest::newRow("name past 16 bytes") << QByteArray("tarvo.user = seventeen-chars-ab : b : 2");
    }

    void refusesBadAccountLines()
    {
        QFETCH(QByteArray, line);
        // The section is complete without the added line, so -1 can be put down to that line.
        QCOMPARE(TARVO_Test_AddDevices("[device]\nserial = X\nipv4 = 192.0.2.60\nactivated = yes\npassword = p\n" + line + "\n"), -1);
    }
};

QTEST_GUILESS_MAIN(TarvoSdkTest)
#include "tst_TarvoSdk.moc"
