/*
 * Tests device discovery in the vessa library against a simulated network that the tests fill from
 * text or files. Once discovery starts, the library calls collect() on a thread of its own; it
 * copies each record into a Reports object, and the test thread waits for the library to go idle
 * before it compares what arrived. Records are read as raw bytes at fixed offsets, so the tests
 * also pin the binary layout. Library state is shared by the whole process, so init() resets it
 * before each test and cleanup() stops discovery afterwards. The program can also run itself as a
 * child process, to get a fresh first use of the library.
 */
#include "platformcommon/StandInText.h"
#include "vessa/VessaTestControl.h"

#include "ChildProcess.h"
#include "SpecialFiles.h"
#include "ThreadCpuTime.h"

#include <QByteArray>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// Size in bytes of a whole record. The last field read below starts at 527 and is 33 wide, which
// ends exactly at 560.
constexpr int RecordSize = 560;

// The network each test starts from. One device is activated and one is not, and reports are
// expected in this order, CAM-A before CAM-B.
const char* const TwoDevices = R"(
[device]
serial = CAM-A
mac = 00-00-5e-00-53-a1
type = VC-TEST-A
ipv4 = 192.0.2.101
mask = 255.255.255.0
devicePort = 8000
activated = no

[device]
serial = CAM-B
mac = 00-00-5e-00-53-b2
type = VC-TEST-B
ipv4 = 192.0.2.102
mask = 255.255.255.0
devicePort = 8000
activated = yes
password = Right#Pass1
)";

// What the discovery callback saw, written on the library's thread.
struct Reports {
    // Guards records and threads. The plain fields further down have no lock, so a test sets them
    // only while no callback can be running.
    std::mutex mutex;
    QVector<QByteArray> records;
    QSet<Qt::HANDLE> threads;
    // Bytes collect() copies from the record pointer. A value above RecordSize reads past the
    // struct, so it is valid only when a longer injected record is the next one delivered.
    int copyLength = RecordSize;
    // Sleep at the end of each callback, which gives a test time to act while one is still
    // running.
    int delayMs = 0;
    // Makes the next callback call VESSA_Stop() itself, once.
    bool stopFromCallback = false;
    // Starts at -1, which is neither the 0 of a refused call nor the 1 of a successful one, so a
    // callback that never tried to stop shows up as a failure.
    int stopResult = -1;
    int stopError = -1;
    // Callbacks begun and callbacks ended. They are equal only when none is running; atomic
    // because the test thread reads them during delivery.
    std::atomic<int> entered { 0 };
    std::atomic<int> finished { 0 };

    int count()
    {
        std::lock_guard<std::mutex> locker(mutex);
        return records.size();
    }

    // Hands over the records so far and leaves the list empty, so the next check sees only what
    // comes later. The thread set is kept and goes on growing over the whole test.
    QVector<QByteArray> take()
    {
        std::lock_guard<std::mutex> locker(mutex);
        QVector<QByteArray> taken;
        taken.swap(records);
        return taken;
    }
};

// The discovery callback; userData is the Reports object given to VESSA_Start_V40(), which must
// outlive discovery.
void collect(const VessaLibraryDeviceInfo* record, void* userData)
{
    auto* reports = static_cast<Reports*>(userData);
    ++reports->entered;
    if (reports->stopFromCallback) {
        // Cleared before the call, so only one callback tries to stop. The mutex is not held here,
        // so count() and take() stay usable meanwhile.
        reports->stopFromCallback = false;
        reports->stopResult = VESSA_Stop();
        reports->stopError = VESSA_GetLastError();
    }
    {
        std::lock_guard<std::mutex> locker(reports->mutex);
        // Makes a deep copy, so the test can read the bytes after the callback has returned.
        reports->records.append(QByteArray(reinterpret_cast<const char*>(record), reports->copyLength));
        reports->threads.insert(QThread::currentThreadId());
    }
    // Sleeps after the lock is released, so a delayed callback does not block count() or take().
    if (reports->delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(reports->delayMs));
    // Must stay the last step: stopReturnsOnlyAfterTheRunningCallback() takes this counter as
    // proof that the callback has ended.
    ++reports->finished;
}

// Reads a text field of fixed width. A text that fills its field has no terminator, as with a
// 48-character serial, and is then returned at full width.
QByteArray textAt(const QByteArray& record, int offset, int width)
{
    const QByteArray field = record.mid(offset, width);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

// Reads a four-byte integer in the machine's byte order. Copying the bytes avoids any demand on
// the alignment of the offset.
int intAt(const QByteArray& record, int offset)
{
    qint32 value;
    std::memcpy(&value, record.constData() + offset, sizeof value);
    return value;
}

// Goes through unsigned char so that 0xff reads as 255 and not as -1 where char is signed.
int byteAt(const QByteArray& record, int offset) { return static_cast<unsigned char>(record.at(offset)); }

// "serial:kind" for each record, in delivery order.
QStringList summary(const QVector<QByteArray>& records)
{
    // The serial is the 48 bytes at offset 12 and the report kind is the integer at 272, so a
    // CAM-A record with kind 1 becomes "CAM-A:1".
    QStringList lines;
    for (const QByteArray& record : records)
        lines << QString::fromLatin1(textAt(record, 12, 48) + ':' + QByteArray::number(intAt(record, 272)));
    return lines;
}

const char firstUseOption[] = "--count-devices-at-first-use";

// Runs in a child process of this test (see main), whose first use of the library reads the file
// VESSA_DEVICE_FILE names: prints how many devices discovery then reports.
int countDevicesAtFirstUse()
{
    // Set before discovery starts, so that periodic rounds do not report devices again and raise
    // the count.
    VESSA_SetAutoRequestInterval(0);
    Reports reports;
    if (VESSA_Start_V40(collect, 1, &reports) != 1 || VESSA_Test_WaitIdle(20000) != 1)
        return 1;
    // After this no callback adds to the count, and none can reach the local Reports object once
    // the function returns.
    VESSA_Stop();
    // Standard output carries nothing but this number, because the parent process compares the
    // whole output with it.
    std::printf("%d\n", reports.count());
    return 0;
}

// What happens to the network in one row of reportsFollowTheNetwork(). The two Clearup values
// first make the library forget the devices it has reported.
enum class Change { Inquiry, Activation, Removal, Addition, ClearupThenActivation, ClearupThenRemoval, InquiryThenRemoval };

}

// Lets QtTest carry a Change in a data column. The macro has to stand outside the unnamed
// namespace and after the enum.
Q_DECLARE_METATYPE(Change)

class tst_VessaDiscovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once before everything else; init() and cleanup() run around every test,
    // and around every data row of a test that has rows.
    void initTestCase();
    void init();
    void cleanup();

    void sampleBesideTheLibraryIsLoadedAtFirstUse();
    void startReportsEveryDeviceOnlineFromItsOwnThread();
    void startTwiceIsRefused();
    void stopReturnsOnlyAfterTheRunningCallback();
    void stopFromInsideTheCallbackIsRefused();
    void reportsFollowTheNetwork_data();
    void reportsFollowTheNetwork();
    void periodicRoundsReportEveryDeviceAgain();
    void injectedRecordsArriveUnchanged_data();
    void injectedRecordsArriveUnchanged();
    void recordCarriesTheDeviceFields();
    void sampleFileHoldsEveryKindOfDevice();
    void faultyDeviceTextIsRefused_data();
    void faultyDeviceTextIsRefused();
    void largeDeviceFileLoadsEveryDevice();
    void deviceFileIsRegularAndWithinItsCap_data();
    void deviceFileIsRegularAndWithinItsCap();
    void fifoNamedAtFirstUseLeavesNetworkEmpty();

private:
    bool startDiscovery();

    // Created by init() and deleted by cleanup(), so each test or data row has its own.
    Reports* m_reports = nullptr;
    bool m_sampleLoadedAtFirstUse = false;
};

void tst_VessaDiscovery::initTestCase()
{
    // Must be the process's first use of the library: that is when it reads its device file.
    VessaLibraryDeviceInfo record;
    // The result is kept in a member because init() resets the network before the first test gets
    // to look at it.
    m_sampleLoadedAtFirstUse = VESSA_Test_GetDeviceRecord("VC-C2140-I20230105CCWRA10000001", &record) == 1;
}

void tst_VessaDiscovery::init()
{
    // Removes what the last test or the sample file left, so the two devices added below are the
    // whole network.
    VESSA_Test_Reset();
    VESSA_SetAutoRequestInterval(0);
    QCOMPARE(VESSA_Test_AddDevices(TwoDevices), 2);
    m_reports = new Reports;
}

void tst_VessaDiscovery::cleanup()
{
    // Must come before the delete, since the library's thread writes through this pointer while
    // discovery runs. The result is ignored: a test may have stopped discovery already, and then
    // this returns 0.
    VESSA_Stop();
    delete m_reports;
    m_reports = nullptr;
}

// Starts discovery and waits up to 20 seconds for the library to go idle. When it returns true,
// the first report of every device has arrived and no callback is running.
bool tst_VessaDiscovery::startDiscovery() { return VESSA_Start_V40(collect, 1, m_reports) == 1 && VESSA_Test_WaitIdle(20000) == 1; }

void tst_VessaDiscovery::sampleBesideTheLibraryIsLoadedAtFirstUse() { QVERIFY(m_sampleLoadedAtFirstUse); }

void tst_VessaDiscovery::startReportsEveryDeviceOnlineFromItsOwnThread()
{
    QVERIFY(startDiscovery());

    QCOMPARE(summary(m_reports->take()), QStringList({ "CAM-A:1", "CAM-B:1" }));
    // The set is read without the lock, which works because startDiscovery() has waited until the
    // library is idle.
    QVERIFY(!m_reports->threads.contains(QThread::currentThreadId()));
}

void tst_VessaDiscovery::startTwiceIsRefused()
{
    QVERIFY(startDiscovery());

    QCOMPARE(VESSA_Start_V40(collect, 1, m_reports), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_ALREADY_STARTED));
}

void tst_VessaDiscovery::stopReturnsOnlyAfterTheRunningCallback()
{
    // Keeps each callback running for at least 200 ms, long enough for VESSA_Stop() to be called
    // in the middle of one.
    m_reports->delayMs = 200;
    QCOMPARE(VESSA_Start_V40(collect, 1, m_reports), 1);
    QTRY_VERIFY(m_reports->entered > 0);

    QCOMPARE(VESSA_Stop(), 1);

    // Had VESSA_Stop() returned during the sleep, entered would be one ahead of finished.
    QCOMPARE(m_reports->finished.load(), m_reports->entered.load());
    // From here on an inquiry, an injected record and a second stop must each return 0, and none
    // of them may cause another callback.
    const int delivered = m_reports->entered;
    QCOMPARE(VESSA_SendInquiry(), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_NOT_STARTED));
    QCOMPARE(VESSA_Test_InjectRecord(QByteArray(RecordSize, 'x').constData(), RecordSize), 0);
    QCOMPARE(VESSA_Stop(), 0);
    QCOMPARE(m_reports->entered.load(), delivered);
}

void tst_VessaDiscovery::stopFromInsideTheCallbackIsRefused()
{
    // Set before the start, so the very first report tries to stop discovery from the library's
    // own thread.
    m_reports->stopFromCallback = true;
    QVERIFY(startDiscovery());

    QCOMPARE(m_reports->stopResult, 0);
    QCOMPARE(m_reports->stopError, int(VESSA_ERR_PARAMETER));
    // Drops the two start reports. The two answers to the inquiry that follows then prove that the
    // refused stop left discovery running.
    m_reports->take();
    QCOMPARE(VESSA_SendInquiry(), 1);
    QVERIFY(VESSA_Test_WaitIdle(20000));
    QCOMPARE(m_reports->count(), 2);
}

void tst_VessaDiscovery::reportsFollowTheNetwork_data()
{
    // Each expected entry is "serial:kind" as summary() builds it. The rows show kind 1 for coming
    // online, 2 for an update, 3 for going offline and 4 for an answer to an inquiry.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("inquiry answers for every device") << Change::Inquiry << QStringList({ "CAM-A:4", "CAM-B:4" });
    QTest::newRow("activation updates the device") << Change::Activation << QStringList({ "CAM-A:2" });
    QTest::newRow("removal reports the device offline") << Change::Removal << QStringList({ "CAM-B:3" });
    QTest::newRow("a new device comes online") << Change::Addition << QStringList({ "CAM-C:1" });
    // After VESSA_Clearup() the same activation gives kind 1 in place of 2, and the clearup itself
    // produces no report.
    QTest::newRow("a forgotten device comes online again when it changes") << Change::ClearupThenActivation << QStringList({ "CAM-A:1" });
    QTest::newRow("a forgotten device leaves silently") << Change::ClearupThenRemoval << QStringList();
    // The library's thread makes an inquiry's answers as it sends them; what happens after the
    // inquiry still comes after them.
    QTest::newRow("a removal after an inquiry comes after its answers") << Change::InquiryThenRemoval << QStringList({ "CAM-A:4", "CAM-B:4", "CAM-B:3" });
}

void tst_VessaDiscovery::reportsFollowTheNetwork()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    QVERIFY(startDiscovery());
    // Drops the start reports, so only the effects of the change are compared.
    m_reports->take();

    // The two Clearup cases fall through to the plain case below them, so the change is the same
    // call with and without the clearup.
    switch (change) {
    case Change::Inquiry:
        QCOMPARE(VESSA_SendInquiry(), 1);
        break;
    case Change::InquiryThenRemoval:
        QCOMPARE(VESSA_SendInquiry(), 1);
        QCOMPARE(VESSA_Test_RemoveDevice("CAM-B"), 1);
        break;
    case Change::ClearupThenActivation:
        QCOMPARE(VESSA_Clearup(), 1);
        Q_FALLTHROUGH();
    case Change::Activation:
        QCOMPARE(VESSA_ActivateDevice("CAM-A", "New#Pass1"), 1);
        break;
    case Change::ClearupThenRemoval:
        QCOMPARE(VESSA_Clearup(), 1);
        Q_FALLTHROUGH();
    case Change::Removal:
        QCOMPARE(VESSA_Test_RemoveDevice("CAM-B"), 1);
        break;
    case Change::Addition:
        QCOMPARE(VESSA_Test_AddDevices("[device]\nserial = CAM-C\nmac = 00-00-5e-00-53-c3\n"), 1);
        break;
    }
    QVERIFY(VESSA_Test_WaitIdle(20000));

    const QVector<QByteArray> records = m_reports->take();
    QCOMPARE(summary(records), expected);
    // The byte at 459 is 0 for an activated device and 1 for one that is not, the reverse of the
    // "activated" key.
    if (change == Change::Activation)
        QCOMPARE(byteAt(records.first(), 459), 0);
}

void tst_VessaDiscovery::periodicRoundsReportEveryDeviceAgain()
{
    QVERIFY(startDiscovery());
    m_reports->take();

    // Changed while discovery is running, so the new interval has to take effect without a
    // restart.
    QCOMPARE(VESSA_SetAutoRequestInterval(1), 1);

    QTRY_COMPARE_WITH_TIMEOUT(m_reports->count(), 2, 30000);
    // Periodic rounds report devices with kind 1, as at the start, and not with the 4 of an
    // inquiry.
    QCOMPARE(summary(m_reports->take()), QStringList({ "CAM-A:1", "CAM-B:1" }));
}

void tst_VessaDiscovery::injectedRecordsArriveUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("delivered");

    // Multiples of 7 cut to one byte: byte 1 is 7 and byte 37 is 259 - 256 = 3. Any 256
    // neighbouring bytes all differ, so a shifted or partly copied record cannot match.
    QByteArray full(RecordSize, '\0');
    for (int i = 0; i < full.size(); ++i)
        full[i] = char(i * 7);
    QTest::newRow("a whole record") << full << full;
    // 100 bytes go in and 560 come out, the last 460 of them zero.
    QTest::newRow("a short record is padded with zeros") << full.left(100) << full.left(100) + QByteArray(RecordSize - 100, '\0');
    QTest::newRow("a longer record is handed on whole") << full + QByteArray(40, 'z') << full + QByteArray(40, 'z');
    // Has no zero byte anywhere, so it arrives whole only if text fields are not cut or terminated
    // on the way.
    const QByteArray unterminated(RecordSize, '\xff');
    QTest::newRow("a record without any terminator") << unterminated << unterminated;
}

void tst_VessaDiscovery::injectedRecordsArriveUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, delivered);
    QVERIFY(startDiscovery());
    m_reports->take();
    // Only the injected record may be longer than a whole one; the callback is idle now.
    m_reports->copyLength = delivered.size();

    QCOMPARE(VESSA_Test_InjectRecord(bytes.constData(), unsigned(bytes.size())), 1);
    QVERIFY(VESSA_Test_WaitIdle(20000));

    const QVector<QByteArray> records = m_reports->take();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first(), delivered);
    QVERIFY(!m_reports->threads.contains(QThread::currentThreadId()));
}

void tst_VessaDiscovery::recordCarriesTheDeviceFields()
{
    // Fills the 48-byte serial field with no room for a terminator. The different last letter
    // shows that the final byte is kept.
    const QByteArray serial48 = QByteArray(47, 'S') + 'E';
    // The raw string opens with a line break, which ends the serial line. Nearly every value
    // differs from its neighbours, so a field read at the wrong offset is noticed.
    const QByteArray text = "[device]\nserial = " + serial48 + R"(
mac = 00-00-5e-00-53-d4
type = VR-TEST-16
typeCode = 216
softwareVersion = V4.3.0
startTime = 2024-03-02 06:00:00
channels = 16
ipv4 = 198.51.100.40
mask = 255.255.255.128
gateway = 198.51.100.1
ipv6 = 2001:db8::40
ipv6Gateway = 2001:db8::1
ipv6Prefix = 64
devicePort = 8001
httpPort = 0
sdkServicePort = 65535
dhcp = yes
capabilities = ipv6, ipv6-modifiable, dhcp, new-reset, reset-ipc, key-qr, guid, wifi-enhancement, reserved-email, wifi-ssid
cloudSupport = yes
cloudStatus = off
cloudCodeState = 1
wifiRegionMask = 0x21
wifiRegion = 5
wifiEnhancement = 1
activated = no
emailResetType = 2
passwordRule = 3
userName = operator
)";
    // Drops the two devices from init(), so that exactly one record is reported.
    VESSA_Test_Reset();
    QCOMPARE(VESSA_Test_AddDevices(text.constData()), 1);
    QVERIFY(startDiscovery());

    const QVector<QByteArray> records = m_reports->take();
    QCOMPARE(records.size(), 1);
    const QByteArray& r = records.first();
    // Compares all 48 bytes directly, since this serial has no terminator to stop at.
    QCOMPARE(r.mid(12, 48), serial48);
    QCOMPARE(textAt(r, 60, 20), QByteArray("00-00-5e-00-53-d4"));
    QCOMPARE(textAt(r, 80, 16), QByteArray("198.51.100.40"));
    QCOMPARE(textAt(r, 96, 16), QByteArray("255.255.255.128"));
    QCOMPARE(intAt(r, 112), 216);
    QCOMPARE(intAt(r, 116), 8001);
    QCOMPARE(intAt(r, 120), 16);
    QCOMPARE(textAt(r, 128, 48), QByteArray("V4.3.0"));
    QCOMPARE(textAt(r, 224, 48), QByteArray("2024-03-02 06:00:00"));
    QCOMPARE(intAt(r, 272), int(VESSA_REPORT_ONLINE));
    QCOMPARE(textAt(r, 276, 24), QByteArray("VR-TEST-16"));
    QCOMPARE(textAt(r, 324, 16), QByteArray("198.51.100.1"));
    QCOMPARE(textAt(r, 340, 46), QByteArray("2001:db8::40"));
    QCOMPARE(textAt(r, 386, 46), QByteArray("2001:db8::1"));
    QCOMPARE(byteAt(r, 432), 64);
    QCOMPARE(byteAt(r, 433), 0x01 | 0x02 | 0x04 | 0x40 | 0x80);
    QCOMPARE(byteAt(r, 434), 1);
    QCOMPARE(byteAt(r, 435), 1);
    // A port in two bytes, low byte first; 8001 would be 0x41 followed by 0x1f. Here both are zero
    // because httpPort is 0.
    QCOMPARE(byteAt(r, 436) | byteAt(r, 437) << 8, 0);
    QCOMPARE(byteAt(r, 459), 1);
    QCOMPARE(byteAt(r, 484), 0x01 | 0x04 | 0x80);
    QCOMPARE(byteAt(r, 485), 1);
    QCOMPARE(byteAt(r, 486), 2);
    QCOMPARE(intAt(r, 488), 0);
    QCOMPARE(byteAt(r, 492), 1);
    QCOMPARE(byteAt(r, 496), 0x21);
    QCOMPARE(byteAt(r, 497), 1);
    QCOMPARE(byteAt(r, 498), 5);
    QCOMPARE(byteAt(r, 499), 0x02 | 0x04);
    QCOMPARE(byteAt(r, 519), 2);
    // The largest port. It is read as a four-byte integer, so it does not turn negative.
    QCOMPARE(intAt(r, 520), 65535);
    QCOMPARE(byteAt(r, 524), 3);
    QCOMPARE(textAt(r, 527, 33), QByteArray("operator"));

    VessaLibraryDeviceInfo current;
    // The address is given in upper case although the text has it in lower case: a device is found
    // by mac as well as by serial, whatever the case.
    QCOMPARE(VESSA_Test_GetDeviceRecord("00-00-5E-00-53-D4", &current), 1);
    // The record fetched on request must equal the delivered one in all 560 bytes, the report kind
    // included.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&current), RecordSize), r);
}

void tst_VessaDiscovery::sampleFileHoldsEveryKindOfDevice()
{
    const QString path = qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/SampleDevices.ini");
    // A refused file gives -1, so this fails for a faulty sample as well as for one that is too
    // small.
    QVERIFY(VESSA_Test_LoadDeviceFile(QFile::encodeName(path).constData()) >= 10);
    QVERIFY(startDiscovery());
    const QVector<QByteArray> records = m_reports->take();

    // True if at least one of the reported records passes the test.
    const auto some = [&records](const std::function<bool(const QByteArray&)>& test) { return std::any_of(records.begin(), records.end(), test); };
    // Pairs of byte offset and bit mask. Each bit must be set in some sample device and clear in
    // another, so that code reading it meets both cases.
    const QVector<QPair<int, int>> bits = { { 433, 0x01 }, { 433, 0x02 }, { 433, 0x04 }, { 433, 0x40 }, { 433, 0x80 }, { 484, 0x01 }, { 484, 0x02 },
        { 484, 0x04 }, { 484, 0x08 }, { 484, 0x80 }, { 499, 0x01 }, { 499, 0x02 }, { 499, 0x04 } };
    for (const auto& bit : bits) {
        QVERIFY2(some([&bit](const QByteArray& r) { return byteAt(r, bit.first) & bit.second; }),
            qPrintable(QStringLiteral("bit %1 of %2 on").arg(bit.second).arg(bit.first)));
        QVERIFY2(some([&bit](const QByteArray& r) { return !(byteAt(r, bit.first) & bit.second); }),
            qPrintable(QStringLiteral("bit %1 of %2 off").arg(bit.second).arg(bit.first)));
    }
    for (int value = 0; value <= 2; ++value) {
        QVERIFY(some([value](const QByteArray& r) { return byteAt(r, 485) == value; }));
        QVERIFY(some([value](const QByteArray& r) { return byteAt(r, 486) == value; }));
    }
    QVERIFY(some([](const QByteArray& r) { return byteAt(r, 459) == 1; }));
    QVERIFY(some([](const QByteArray& r) { return byteAt(r, 459) == 0; }));
    QVERIFY(some([](const QByteArray& r) { return byteAt(r, 436) == 0 && byteAt(r, 437) == 0; }));
    // The sample needs a value inside 2000 to 65535 here and, for the next check, another outside
    // it.
    QVERIFY(some([](const QByteArray& r) { return intAt(r, 520) >= 2000 && intAt(r, 520) <= 65535; }));
    QVERIFY(some([](const QByteArray& r) { return intAt(r, 520) < 2000 || intAt(r, 520) > 65535; }));
    QVERIFY(some([](const QByteArray& r) { return intAt(r, 120) > 1; }));
    QVERIFY(some([](const QByteArray& r) { return byteAt(r, 496) != 0; }));
    // Offset 59 is the last byte of the serial field; a nonzero value there means a serial that
    // fills the field without a terminator.
    QVERIFY(some([](const QByteArray& r) { return r.at(12 + 47) != '\0'; }));
    for (const QByteArray& r : records) {
        const QByteArray ipv4 = textAt(r, 80, 16);
        const QByteArray ipv6 = textAt(r, 340, 46);
        // Only address ranges reserved for documentation are accepted, so the sample cannot point
        // at a real host. An IPv6 address may be missing, an IPv4 address may not.
        QVERIFY2(ipv4.startsWith("192.0.2.") || ipv4.startsWith("198.51.100."), ipv4.constData());
        QVERIFY2(ipv6.isEmpty() || ipv6.startsWith("2001:db8:"), ipv6.constData());
    }
}

void tst_VessaDiscovery::faultyDeviceTextIsRefused_data()
{
    // Apart from its one fault each text is acceptable, short mac included, as the last check of
    // faultyDeviceTextIsRefused() shows. The refusal can therefore be put down to that fault.
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("unknown key") << QByteArray("[device]\nserial = X1\nmac = m1\ncolour = red\n");
    QTest::newRow("key outside a block") << QByteArray("serial = X1\n[device]\nserial = X2\nmac = m2\n");
    QTest::newRow("device without mac") << QByteArray("[device]\nserial = X1\n");
    QTest::newRow("activated without password") << QByteArray("[device]\nserial = X1\nmac = m1\nactivated = yes\n");
    QTest::newRow("unknown capability") << QByteArray("[device]\nserial = X1\nmac = m1\ncapabilities = ipv6, teleport\n");
    // 19 characters for a field of 16 bytes.
    QTest::newRow("text longer than its field") << QByteArray("[device]\nserial = X1\nmac = m1\nipv4 = 192.0.2.100.100.100\n");
    QTest::newRow("port out of range") << QByteArray("[device]\nserial = X1\nmac = m1\nhttpPort = 65536\n");
    // The first block is correct on its own, so this row also shows that one bad block refuses the
    // whole text.
    QTest::newRow("two devices with one serial") << QByteArray("[device]\nserial = X1\nmac = m1\n[device]\nserial = X1\nmac = m2\n");
    QTest::newRow("serial already on the network") << QByteArray("[device]\nserial = CAM-A\nmac = m1\n");
    // Devices are looked up by serial or mac alike, so a serial equal to CAM-B's mac, ignoring
    // case, would name two devices.
    QTest::newRow("serial naming a device's mac") << QByteArray("[device]\nserial = 00-00-5E-00-53-B2\nmac = m1\n");
    QTest::newRow("mac already on the network, other case") << QByteArray("[device]\nserial = X1\nmac = 00-00-5E-00-53-A1\n");
}

void tst_VessaDiscovery::faultyDeviceTextIsRefused()
{
    QFETCH(QByteArray, text);

    QCOMPARE(VESSA_Test_AddDevices(text.constData()), -1);

    // -1 means no such device: nothing from the refused text was kept.
    QCOMPARE(VESSA_Test_GetDeviceValue("X1", "activated"), -1);
    // The same serial and mac can now be added, so the refusal did not reserve them. A key with a
    // dot, such as other.reader, is accepted, while the plain unknown key colour is refused.
    QCOMPARE(VESSA_Test_AddDevices("[device]\nserial = X1\nmac = m1\nother.reader = kept apart\n"), 1);
}

void tst_VessaDiscovery::largeDeviceFileLoadsEveryDevice()
{
    constexpr int Count = 100000;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Devices.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text;
    for (int i = 0; i < Count; ++i) {
        // The index fills the last four mac bytes in hex, which makes each mac unique; 99999 is
        // 0x01869f and gives 02-00-00-01-86-9f. The IPv4 addresses repeat after 250 devices, which
        // the loader must accept.
        text += QStringLiteral("[device]\nserial = LAN-%1\nmac = 02-00-%2-%3-%4-%5\nipv4 = 198.51.100.%6\nactivated = no\n\n")
                    .arg(i)
                    .arg(i >> 24 & 0xff, 2, 16, QLatin1Char('0'))
                    .arg(i >> 16 & 0xff, 2, 16, QLatin1Char('0'))
                    .arg(i >> 8 & 0xff, 2, 16, QLatin1Char('0'))
                    .arg(i & 0xff, 2, 16, QLatin1Char('0'))
                    .arg(i % 250 + 1)
                    .toLatin1();
    }
    QVERIFY(file.write(text) == text.size());
    // Writes out what is still buffered, so the library finds the complete file.
    file.close();

    // Loads in about a second of CPU time; a reader comparing every device with every other one
    // takes minutes. CPU time of this thread, so a loaded machine does not count.
    const qint64 start = threadCpuMilliseconds();
    QCOMPARE(VESSA_Test_LoadDeviceFile(QFile::encodeName(path).constData()), Count);
    const qint64 spent = threadCpuMilliseconds() - start;
    QVERIFY2(spent < 20000, qPrintable(QStringLiteral("%1 ms").arg(spent)));
    // Looks up the first device by serial and the last, number 99999, by its mac in upper case. 0
    // means known but not activated.
    QCOMPARE(VESSA_Test_GetDeviceValue("LAN-0", "activated"), 0);
    QCOMPARE(VESSA_Test_GetDeviceValue("02-00-00-01-86-9F", "activated"), 0);
}

// The rows come from a shared helper; the test fetches a kind of file and whether the library is
// expected to read it.
void tst_VessaDiscovery::deviceFileIsRegularAndWithinItsCap_data() { addSpecialFileRows(); }

void tst_VessaDiscovery::deviceFileIsRegularAndWithinItsCap()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Devices.ini"));
    // Given the library's own size limit, so the size rows follow the limit if it changes.
    const SpecialFileAt file(kind, path, "[device]\nserial = CAM-C\nmac = 00-00-5e-00-53-c3\n", qint64(platformcommon::deviceFileLimit));
    QVERIFY(file.isMade());

    QCOMPARE(VESSA_Test_LoadDeviceFile(QFile::encodeName(path).constData()), read ? 1 : -1);
    // A refused file leaves the network as it was.
    QCOMPARE(VESSA_Test_GetDeviceValue("CAM-A", "activated"), read ? -1 : 0);
    QCOMPARE(VESSA_Test_GetDeviceValue("CAM-C", "activated"), read ? 0 : -1);
}

void tst_VessaDiscovery::fifoNamedAtFirstUseLeavesNetworkEmpty()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Devices.ini"));
    const SpecialFileAt fifo(SpecialFile::Fifo, path);
    QVERIFY(fifo.isMade());

    ChildProcess child;
    // Copies this process's environment and adds one variable, so the child keeps everything else
    // it needs to run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VESSA_DEVICE_FILE"), path);
    child.setProcessEnvironment(environment);
    // Runs this same program again, because this process had its first use of the library in
    // initTestCase(). The option makes main() call countDevicesAtFirstUse().
    child.start(QCoreApplication::applicationFilePath(), { QLatin1String(firstUseOption) });
    // A deadline, not a pause: the child ends as soon as it has counted; one that does not has
    // not returned from the library's first use with a FIFO as its device file.
    VERIFY_CHILD(child.finish(60000), child);
    VERIFY_CHILD_EXIT(child, 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("0"));
    // An empty network alone could have other causes, so the message must also show that the file
    // was refused for not being regular.
    VERIFY_CHILD(child.errors().contains("vessa: " + QFile::encodeName(path) + ": is not a regular file\n"), child);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Checked before any test code runs, because initTestCase() would use the library first and
    // QtTest does not know this option. Other arguments go on to QtTest.
    if (argc == 2 && qstrcmp(argv[1], firstUseOption) == 0)
        return countDevicesAtFirstUse();
    tst_VessaDiscovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_VessaDiscovery.moc"
