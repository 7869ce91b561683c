/*
 * These tests drive the single shared device store through its public calls and check what it
 * holds, in which order, how lookups by serial number and MAC answer, and whether its lock and
 * memory are given back. Qt Test calls init before each test function and before each data row, so
 * a case starts from the same two records whatever the last one left. Small operations are checked
 * one at a time or as short scripts run by apply; the last test compares the store with a plain
 * list through thousands of random steps. Indexes count in arrival order from 0, and -1 means not
 * found.
 */
#include "VessaDeviceInfoManager.h"

#include <QtTest>

#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's count of the bytes handed out; GCC ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

namespace {
// The bytes the program holds on the heap now; the address sanitizer keeps a heap of its own.
std::size_t heapBytesInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // The fields of mallinfo2 are size_t, so the count does not wrap at 2 GB as the int fields of
    // mallinfo can.
    return mallinfo2().uordblks;
#endif
}
}

namespace {
// Builds a record from its two keys and its address. Each text must fit its field with the
// terminating zero, since strcpy checks no length.
VessaDeviceInfo device(const char* serial, const char* mac, const char* address)
{
    VessaDeviceInfo record;
    // Fields not set below read as 0; duplicatesActOnTheFirst relies on this when it expects a
    // cloudStatus of 0 in the untouched copy.
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.serialNumber, serial);
    std::strcpy(record.mac, mac);
    std::strcpy(record.ipv4Address, address);
    return record;
}

QString address(const VessaDeviceInfo& record) { return QString::fromLatin1(fixedFieldBytes(record.ipv4Address)); }

// True when a thread other than this one can take the store's lock. A lock left held fails it
// after a deadline that a loaded machine does not reach: the thread may wait long to run at all.
bool otherThreadCanLock(VessaDeviceInfoManager* store)
{
    // The flag is shared with the thread rather than kept on this stack: a thread that is detached
    // below may get the lock, and write the flag, long after this function has returned.
    auto locked = std::make_shared<std::atomic<bool>>(false);
    KOLT_MUTEX_STORAGE* mutex = store->m_mutex;
    std::thread other([locked, mutex] {
        KOLT_MutexLock(mutex);
        *locked = true;
        KOLT_MutexUnlock(mutex);
    });
    QDeadlineTimer deadline(20000);
    while (!*locked && !deadline.hasExpired())
        QThread::msleep(1);
    // Read once, so that the choice between join and detach agrees with the value returned even if
    // the thread gets the lock just after the deadline.
    const bool result = *locked;
    // Joining a thread that still waits for the lock would hang the whole run, and destroying a
    // joinable std::thread ends the program, so the failing case detaches it.
    if (!result)
        other.detach();
    else
        other.join();
    return result;
}
}

class tst_VessaDeviceInfoManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void findsBySerialAndMac_data();
    void findsBySerialAndMac();
    void duplicatesActOnTheFirst();
    void absentDeviceChangesNothing();
    void lockIsReleasedOnEveryPath();
    void lockNests();
    void netParamRoundTrip();
    void portIsZeroExtended();
    void updateAndRemoveFollowTheKeys();
    void bitHelpers_data();
    void bitHelpers();
    void lookupsFollowEveryChange_data();
    void lookupsFollowEveryChange();
    void clearGivesTheRecordsBack();
    void devicesLeavingGiveTheirRecordsBack();
    void departuresLeaveNoRecord();

private:
    void apply(const QString& operation);

    // The tests do not own the store, and it outlives each of them; its contents carry over until
    // init clears them.
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
};

// Leaves SN-A at index 0 and SN-B at index 1, the places that the expected indexes in the tests
// are counted from.
void tst_VessaDeviceInfoManager::init()
{
    store->clear();
    store->addDeviceInfo(device("SN-A", "00-00-00-00-00-0A", "192.0.2.1"));
    store->addDeviceInfo(device("SN-B", "00-00-00-00-00-0B", "192.0.2.2"));
}

void tst_VessaDeviceInfoManager::findsBySerialAndMac_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<int>("index");

    QTest::newRow("first") << "SN-A"
                           << "00-00-00-00-00-0A" << 0;
    QTest::newRow("second") << "SN-B"
                            << "00-00-00-00-00-0B" << 1;
    // Both keys are in the store here, but in different records; a lookup that matched either key
    // alone, or each key separately, would wrongly find one.
    QTest::newRow("serial matches, MAC differs") << "SN-A"
                                                 << "00-00-00-00-00-0B" << -1;
    QTest::newRow("MAC matches, serial differs") << "SN-X"
                                                 << "00-00-00-00-00-0A" << -1;
    // The stored serial number must equal the whole text asked for: "SN" is not found although
    // "SN-A" starts with it.
    QTest::newRow("prefix of the serial") << "SN"
                                          << "00-00-00-00-00-0A" << -1;
}

void tst_VessaDeviceInfoManager::findsBySerialAndMac()
{
    QFETCH(QString, serial);
    QFETCH(QString, mac);
    QFETCH(int, index);
    QCOMPARE(store->findDeviceInfo(serial, mac), index);
}

void tst_VessaDeviceInfoManager::duplicatesActOnTheFirst()
{
    // Adding does not replace a record with the same keys: this one becomes the third, at index 2,
    // behind SN-A at 0 and SN-B at 1.
    store->addDeviceInfo(device("SN-A", "00-00-00-00-00-0A", "192.0.2.9"));
    QCOMPARE(store->findDeviceInfo(QStringLiteral("SN-A"), QStringLiteral("00-00-00-00-00-0A")), 0);
    QVERIFY(store->setCloudStatus(QStringLiteral("SN-A"), QStringLiteral("00-00-00-00-00-0A"), 1));

    QVector<VessaDeviceInfo> all;
    store->getAllDeviceInfo(all);
    QCOMPARE(all.size(), 3);
    QCOMPARE(int(all.at(0).cloudStatus), 1);
    // Only the first of the two equal records took the new status.
    QCOMPARE(int(all.at(2).cloudStatus), 0);
}

void tst_VessaDeviceInfoManager::absentDeviceChangesNothing()
{
    const QString serial = QStringLiteral("SN-X");
    const QString mac = QStringLiteral("00-00-00-00-00-0X");
    VessaDeviceInfo out;
    // Filled with a pattern rather than zeros, so that a failed lookup that cleared the output
    // would be noticed as well as one that copied something into it.
    std::memset(&out, 0xab, sizeof out);
    const VessaDeviceInfo before = out;
    VessaNetParam param {};

    QVERIFY(!store->getDeviceInfo(serial, mac, &out));
    QCOMPARE(std::memcmp(&out, &before, sizeof out), 0);
    QVERIFY(!store->getNetParam(serial, mac, param));
    QVERIFY(!store->setNetParam(serial, mac, param));
    QVERIFY(!store->setActivateStatus(serial, mac, 0));
    QVERIFY(!store->setCloudStatus(serial, mac, 1));
    // The result for an absent device is 0, which a stored device can have too, so this call alone
    // cannot tell the two apart.
    QCOMPARE(store->getCloudStatus(serial, mac), 0);
    QVERIFY(!store->contains(mac));
    // Removal reports nothing here, so the count of two records below is what shows that no other
    // device was taken out.
    store->removeDeviceInfo(device("SN-X", "00-00-00-00-00-0X", "192.0.2.3"));

    QVector<VessaDeviceInfo> all;
    store->getAllDeviceInfo(all);
    QCOMPARE(all.size(), 2);
}

// Runs lookups that fail and lookups that succeed, since each may leave its method by a different
// return. The check comes from another thread because the lock nests: this thread could take it
// again even if a call had kept it.
void tst_VessaDeviceInfoManager::lockIsReleasedOnEveryPath()
{
    VessaDeviceInfo out {};
    VessaNetParam param {};
    const QString absent = QStringLiteral("none");
    store->getDeviceInfo(absent, absent, &out);
    store->getNetParam(absent, absent, param);
    store->setNetParam(absent, absent, param);
    store->getCloudStatus(absent, absent);
    store->getDeviceInfo(QStringLiteral("SN-A"), QStringLiteral("00-00-00-00-00-0A"), &out);
    store->getCloudStatus(QStringLiteral("SN-A"), QStringLiteral("00-00-00-00-00-0A"));
    QVERIFY(otherThreadCanLock(store));
}

void tst_VessaDeviceInfoManager::lockNests()
{
    // The store's methods take the same lock themselves; with a mutex that does not nest, the next
    // call would wait for this thread forever.
    KOLT_MutexLock(store->m_mutex);
    QVERIFY(store->contains(QStringLiteral("00-00-00-00-00-0B")));
    QCOMPARE(store->findDeviceInfo(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B")), 1);
    KOLT_MutexUnlock(store->m_mutex);
    // Each nested lock must be matched by an unlock: one left over would still keep other threads
    // out after the outer unlock.
    QVERIFY(otherThreadCanLock(store));
}

void tst_VessaDeviceInfoManager::netParamRoundTrip()
{
    const QString serial = QStringLiteral("SN-A");
    const QString mac = QStringLiteral("00-00-00-00-00-0A");
    VessaNetParam param;
    // The structure is compared byte by byte at the end, so padding between its fields has to have
    // a known value too.
    std::memset(&param, 0, sizeof param);
    std::strcpy(param.ipv4Address, "198.51.100.7");
    std::strcpy(param.ipv4Mask, "255.255.255.0");
    std::strcpy(param.ipv4Gateway, "198.51.100.1");
    std::strcpy(param.ipv6Address, "2001:db8::7");
    // 60 bytes are more than the record keeps, so this covers the cut: 46 are stored and 14 are
    // dropped. The stored field then has no terminating zero, and reading it must stop at the
    // field's end.
    std::memset(param.ipv6Gateway, 'g', 60);
    param.devicePort = 8000;
    param.ipv6PrefixLength = 64;
    param.dhcpEnabled = 1;
    param.httpPort = 8080;
    param.sdkServicePort = 8443;
    QVERIFY(store->setNetParam(serial, mac, param));

    VessaDeviceInfo record;
    QVERIFY(store->getDeviceInfo(serial, mac, &record));
    QCOMPARE(address(record), QStringLiteral("198.51.100.7"));
    QCOMPARE(fixedFieldBytes(record.ipv6Address), QByteArray("2001:db8::7"));
    // Only 46 bytes of the 128-byte IPv6 fields belong to the record.
    QCOMPARE(fixedFieldBytes(record.ipv6Gateway), QByteArray(46, 'g'));
    // The 14 dropped bytes must not turn up in this field.
    QCOMPARE(fixedFieldBytes(record.reserved300), QByteArray());
    QCOMPARE(record.devicePort, 8000);
    QCOMPARE(int(record.httpPort), 8080);
    QCOMPARE(record.sdkServicePort, 8443);

    VessaNetParam back;
    // Bytes that getNetParam does not write stay 0, as they are in param.
    std::memset(&back, 0, sizeof back);
    QVERIFY(store->getNetParam(serial, mac, back));
    QCOMPARE(fixedFieldBytes(back.ipv6Gateway), QByteArray(46, 'g'));
    // Makes the expected value match what can come back: the gateway's first 46 bytes stay and the
    // other 82 become 0.
    std::memset(param.ipv6Gateway + 46, 0, sizeof param.ipv6Gateway - 46);
    // Comparing the whole structure also covers the mask, the IPv4 gateway, the prefix length and
    // the DHCP flag, which are not checked one by one above. In hex a mismatch can be read in the
    // test output.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&back), sizeof back).toHex(), QByteArray(reinterpret_cast<const char*>(&param), sizeof param).toHex());
}

void tst_VessaDeviceInfoManager::portIsZeroExtended()
{
    VessaNetParam param {};
    // 65535 has all 16 bits set, so widening it as a signed number would give -1; a small port
    // such as 8000 would not show the difference.
    param.devicePort = 65535;
    QVERIFY(store->setNetParam(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B"), param));
    VessaDeviceInfo record;
    QVERIFY(store->getDeviceInfo(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B"), &record));
    QCOMPARE(record.devicePort, 65535);
}

void tst_VessaDeviceInfoManager::updateAndRemoveFollowTheKeys()
{
    // Only the serial number and the MAC select the record to replace; the address and
    // notActivated are new content.
    VessaDeviceInfo changed = device("SN-B", "00-00-00-00-00-0B", "192.0.2.77");
    changed.notActivated = 1;
    store->updateDeviceInfo(changed);
    // The update set notActivated to 1, so the 0 read back below can only come from this call.
    QVERIFY(store->setActivateStatus(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B"), 0));

    VessaDeviceInfo record;
    QVERIFY(store->getDeviceInfo(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B"), &record));
    QCOMPARE(address(record), QStringLiteral("192.0.2.77"));
    QCOMPARE(int(record.notActivated), 0);

    store->removeDeviceInfo(device("SN-A", "00-00-00-00-00-0A", ""));
    QCOMPARE(store->findDeviceInfo(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B")), 0);
    QVERIFY(!store->contains(QStringLiteral("00-00-00-00-00-0A")));
}

// "+", "-" and "=" add, remove and update the record "serial mac address"; "net" sets the address
// through setNetParam; "clear" empties the store.
void tst_VessaDeviceInfoManager::apply(const QString& operation)
{
    const QStringList words = operation.split(QLatin1Char(' '));
    // "clear" is a single word, so it has to be handled before the second and third words are
    // read; at() requires that they exist.
    if (words.at(0) == QLatin1String("clear")) {
        store->clear();
        return;
    }
    // The byte arrays are kept in named variables so that the pointers from constData stay valid
    // while device copies the text.
    const QByteArray serial = words.at(1).toLatin1();
    const QByteArray mac = words.at(2).toLatin1();
    // A removal is written without an address, as in "- SN-A mac"; value(3) then gives an empty
    // string where at(3) would be out of range.
    const QByteArray addressText = words.value(3).toLatin1();
    const VessaDeviceInfo record = device(serial.constData(), mac.constData(), addressText.constData());
    if (words.at(0) == QLatin1String("+")) {
        store->addDeviceInfo(record);
    } else if (words.at(0) == QLatin1String("-")) {
        store->removeDeviceInfo(record);
    } else if (words.at(0) == QLatin1String("=")) {
        store->updateDeviceInfo(record);
    } else {
        // The other parameters are zero, so "net" also resets the device's ports, mask and
        // gateways, not just its address.
        VessaNetParam param {};
        std::strcpy(param.ipv4Address, addressText.constData());
        QVERIFY(store->setNetParam(words.at(1), words.at(2), param));
    }
}

// A row is a script for apply, run on the two records from init, followed by the keys to look up
// and what is expected. Where index is -1 the expected address is empty; contained concerns the
// MAC alone, whatever the serial number.
void tst_VessaDeviceInfoManager::lookupsFollowEveryChange_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("contained");

    const QString a = QStringLiteral("00-00-00-00-00-0A");
    const QString b = QStringLiteral("00-00-00-00-00-0B");
    const QString d = QStringLiteral("00-00-00-00-00-0D");
    QTest::newRow("removing the first moves the second up") << QStringList { "- SN-A " + a } << "SN-B" << b << 0 << "192.0.2.2" << true;
    QTest::newRow("a removed device is gone") << QStringList { "- SN-A " + a } << "SN-A" << a << -1 << "" << false;
    QTest::newRow("added after a removal") << QStringList { "- SN-A " + a, "+ SN-D " + d + " 192.0.2.4" } << "SN-D" << d << 1 << "192.0.2.4" << true;
    // The order is A, B, C, D at 0 to 3 before the removal; taking out B moves D from 3 to 2.
    QTest::newRow("removal in the middle") << QStringList { "+ SN-C 00-00-00-00-00-0C 192.0.2.3", "+ SN-D " + d + " 192.0.2.4", "- SN-B " + b } << "SN-D" << d
                                           << 2 << "192.0.2.4" << true;
    // A, B, A becomes B, A: the copy left is at index 1, and its address ending in .9 shows that
    // the older one went.
    QTest::newRow("removing the first copy leaves the second")
        << QStringList { "+ SN-A " + a + " 192.0.2.9", "- SN-A " + a } << "SN-A" << a << 1 << "192.0.2.9" << true;
    QTest::newRow("removing both copies") << QStringList { "+ SN-A " + a + " 192.0.2.9", "- SN-A " + a, "- SN-A " + a } << "SN-A" << a << -1 << "" << false;
    QTest::newRow("two serial numbers under one MAC") << QStringList { "+ SN-C " + a + " 192.0.2.3" } << "SN-C" << a << 2 << "192.0.2.3" << true;
    // The MAC must stay listed while any record has it. B, C remain, so SN-C is at 1.
    QTest::newRow("removing one serial number keeps the other")
        << QStringList { "+ SN-C " + a + " 192.0.2.3", "- SN-A " + a } << "SN-C" << a << 1 << "192.0.2.3" << true;
    // The MAC leads to a record, but its serial number differs, so nothing may be removed.
    QTest::newRow("removing an absent serial number under a listed MAC") << QStringList { "- SN-X " + a } << "SN-A" << a << 0 << "192.0.2.1" << true;
    QTest::newRow("MAC compared exactly") << QStringList() << "SN-A"
                                          << "00-00-00-00-00-0a" << -1 << "" << false;
    QTest::newRow("an update keeps the place") << QStringList { "= SN-A " + a + " 192.0.2.50" } << "SN-A" << a << 0 << "192.0.2.50" << true;
    // SN-B must still be at 1 after its parameters change, so that removing SN-A brings it to 0
    // with the new address.
    QTest::newRow("new network parameters keep the place")
        << QStringList { "net SN-B " + b + " 198.51.100.9", "- SN-A " + a } << "SN-B" << b << 0 << "198.51.100.9" << true;
    QTest::newRow("clear") << QStringList { "clear" } << "SN-A" << a << -1 << "" << false;
    QTest::newRow("added after clear") << QStringList { "clear", "+ SN-B " + b + " 192.0.2.7" } << "SN-B" << b << 0 << "192.0.2.7" << true;
}

void tst_VessaDeviceInfoManager::lookupsFollowEveryChange()
{
    QFETCH(QStringList, operations);
    QFETCH(QString, serial);
    QFETCH(QString, mac);
    QFETCH(int, index);
    QFETCH(QString, address);
    QFETCH(bool, contained);

    for (const QString& operation : operations)
        apply(operation);

    QCOMPARE(store->findDeviceInfo(serial, mac), index);
    QCOMPARE(store->contains(mac), contained);
    VessaDeviceInfo record;
    // A failed lookup leaves the record as it was, so its address reads as empty, which is what
    // the rows with index -1 expect.
    std::memset(&record, 0, sizeof record);
    QCOMPARE(store->getDeviceInfo(serial, mac, &record), index >= 0);
    // The fetched column named address hides the helper function, hence the leading colons.
    QCOMPARE(::address(record), address);
    if (index >= 0) {
        QVector<VessaDeviceInfo> all;
        store->getAllDeviceInfo(all);
        // The index returned by a lookup must also be the record's position in the full list.
        QCOMPARE(::address(all.at(index)), address);
    }
}

// A refresh clears the store before the network answers again: 100,000 records kept their 54 MB
// after it. The heap's bytes in use show what the store gave back.
void tst_VessaDeviceInfoManager::clearGivesTheRecordsBack()
{
    constexpr int Count = 1000;
    for (int n = 0; n < Count; ++n) {
        const QByteArray key = QByteArray::number(n);
        store->addDeviceInfo(device(("SN-" + key).constData(), ("02-00-00-00-" + key).constData(), "192.0.2.3"));
    }
    QVector<VessaDeviceInfo> all;
    store->getAllDeviceInfo(all);
    // The two extra records are those from init.
    QCOMPARE(all.size(), Count + 2);

    const std::size_t inUse = heapBytesInUse();
    store->clear();
    // The count is unsigned: if the heap had grown instead, a plain subtraction would wrap to a
    // huge number and pass the check below. Capping the second reading at the first gives 0 in
    // that case.
    const std::size_t given = inUse - std::min(inUse, heapBytesInUse());
    QVERIFY2(given >= Count * sizeof(VessaDeviceInfo), qPrintable(QString::number(given)));
    store->getAllDeviceInfo(all);
    QCOMPARE(all.size(), 0);
    // The vector held 1002 records before this call; a capacity of 0 shows that fetching from the
    // cleared store leaves it without their room.
    QCOMPARE(all.capacity(), 0);
    QVERIFY(otherThreadCanLock(store));

    // The store must work as before after giving its memory back, with places counted from 0
    // again.
    store->addDeviceInfo(device("SN-B", "00-00-00-00-00-0B", "192.0.2.2"));
    QCOMPARE(store->findDeviceInfo(QStringLiteral("SN-B"), QStringLiteral("00-00-00-00-00-0B")), 0);
}

// Removes most devices one at a time, without clear, and checks that the room kept shrinks with
// them and that lookups follow the records as they move.
void tst_VessaDeviceInfoManager::devicesLeavingGiveTheirRecordsBack()
{
    QVector<VessaDeviceInfo> records;
    for (int n = 0; n < 1000; ++n) {
        const QByteArray key = QByteArray::number(n);
        records.append(device(("SN-" + key).constData(), ("02-00-00-00-" + key).constData(), "192.0.2.3"));
        store->addDeviceInfo(records.last());
    }
    for (int n = 0; n < 990; ++n)
        store->removeDeviceInfo(records.at(n));

    QVector<VessaDeviceInfo> all;
    store->getAllDeviceInfo(all);
    // The two records from init and the ten from SN-990 to SN-999.
    QCOMPARE(all.size(), 12);
    // With 12 records, room for at most 48 may remain, far below the 1002 that were stored.
    QVERIFY2(all.capacity() <= 4 * all.size(), qPrintable(QString::number(all.capacity())));
    // The records that stayed are still found where they now are.
    QCOMPARE(store->findDeviceInfo(QStringLiteral("SN-995"), QStringLiteral("02-00-00-00-995")), 7);
}

void tst_VessaDeviceInfoManager::bitHelpers_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QList<int>>("bits");

    // Bits 0, 1, 2, 5 and 6, in that order.
    QTest::newRow("none") << 0x00 << QList<int> { 0, 0, 0, 0, 0 };
    QTest::newRow("all") << 0xff << QList<int> { 1, 1, 1, 1, 1 };
    // 0x67 is 0110 0111 in binary: exactly bits 0, 1, 2, 5 and 6. The next row, 0x98, is its
    // complement with bits 3, 4 and 7, none of which may leak into a result.
    QTest::newRow("only the bits asked for") << 0x67 << QList<int> { 1, 1, 1, 1, 1 };
    QTest::newRow("only the others") << 0x98 << QList<int> { 0, 0, 0, 0, 0 };
    QTest::newRow("bit 1 alone") << 0x02 << QList<int> { 0, 1, 0, 0, 0 };
    QTest::newRow("bit 5 alone") << 0x20 << QList<int> { 0, 0, 0, 1, 0 };
    QTest::newRow("bit 6 alone") << 0x40 << QList<int> { 0, 0, 0, 0, 1 };
}

void tst_VessaDeviceInfoManager::bitHelpers()
{
    QFETCH(int, byte);
    QFETCH(QList<int>, bits);
    const auto value = static_cast<unsigned char>(byte);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QList<int> { getBit0(value), getBit1(value), getBit2(value), getBit5(value), getBit6(value) }), bits);
}

// Arrivals (twice for some), updates and departures (of devices not stored too) in a random
// mixture, over enough records that the gaps of removed ones are closed up several times: the
// records keep their arrival order, each is found where a scan from the first finds it, and a
// departed device is found nowhere.
void tst_VessaDeviceInfoManager::departuresLeaveNoRecord()
{
    // One entry of the plain list that stands beside the store. Each step changes both, and the
    // list's simple scans give the expected answers.
    struct Stored {
        QByteArray serial;
        QByteArray mac;
        QByteArray address;
    };
    store->clear();
    QVector<Stored> reference;
    // Returns the first match, so that for records with equal keys it names the one the store must
    // act on.
    const auto referenceFind = [&reference](const QByteArray& serial, const QByteArray& mac) {
        for (int index = 0; index < reference.size(); ++index) {
            if (reference.at(index).serial == serial && reference.at(index).mac == mac)
                return index;
        }
        return -1;
    };
    // Checks the count, then the order and addresses, then the lookup of each record. For a second
    // copy the expected index is that of the first, not its own.
    const auto compareAll = [&] {
        QVector<VessaDeviceInfo> all;
        store->getAllDeviceInfo(all);
        QCOMPARE(all.size(), reference.size());
        for (int index = 0; index < reference.size(); ++index) {
            const Stored& expected = reference.at(index);
            QCOMPARE(fixedFieldBytes(all.at(index).serialNumber) + ' ' + fixedFieldBytes(all.at(index).ipv4Address), expected.serial + ' ' + expected.address);
            QCOMPARE(
                store->findDeviceInfo(QString::fromLatin1(expected.serial), QString::fromLatin1(expected.mac)), referenceFind(expected.serial, expected.mac));
        }
    };
    // A fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
    std::mt19937 random(49);
    // The range must be above 0, since it is a divisor.
    const auto pick = [&random](int range) { return int(random() % unsigned(range)); };
    int next = 0;
    QVector<QByteArray> departed;
    for (int step = 0; step < 6000; ++step) {
        const int action = pick(100);
        // About 45 of 100 steps add, 45 remove and 10 update. An empty list forces an addition, so
        // the other branches never pick from zero records.
        if (action < 45 || reference.isEmpty()) {
            Stored record;
            // About one addition in 20 repeats the keys of a stored record, with an address of its
            // own drawn below.
            if (!reference.isEmpty() && pick(20) == 0) {
                record = reference.at(pick(reference.size()));
            } else {
                record.serial = "SN-" + QByteArray::number(next);
                // The number rises only here, after the serial number has used it, so a new device
                // gets keys that no earlier one had.
                record.mac = "02-00-" + QByteArray::number(next++);
            }
            record.address = "198.18.0." + QByteArray::number(pick(254) + 1);
            store->addDeviceInfo(device(record.serial.constData(), record.mac.constData(), record.address.constData()));
            reference.append(record);
        } else if (action < 90) {
            // About one removal in ten names a device that was never added, and must change
            // nothing. The entry is copied because the list is changed while its keys are still
            // needed.
            Stored leaving = pick(10) ? reference.at(pick(reference.size())) : Stored { "SN-absent", "02-ff", "" };
            store->removeDeviceInfo(device(leaving.serial.constData(), leaving.mac.constData(), ""));
            // The entry picked may be a later copy; the store removes the first one with these
            // keys, so the list must do the same.
            const int index = referenceFind(leaving.serial, leaving.mac);
            if (index >= 0)
                reference.remove(index);
            // Another copy may still have the MAC, and then the store must go on listing it.
            bool macLeft = false;
            for (const Stored& record : qAsConst(reference))
                macLeft = macLeft || record.mac == leaving.mac;
            if (!macLeft)
                departed.append(leaving.mac);
            QCOMPARE(store->contains(QString::fromLatin1(leaving.mac)), macLeft);
        } else {
            Stored& changed = reference[pick(reference.size())];
            // An update also goes to the first copy, which may stand before the entry picked.
            const int index = referenceFind(changed.serial, changed.mac);
            reference[index].address = "203.0.113." + QByteArray::number(pick(254) + 1);
            store->updateDeviceInfo(device(changed.serial.constData(), changed.mac.constData(), reference.at(index).address.constData()));
        }
        // The full comparison scans the list for each record, so it runs only at every 200th step.
        if (step % 200 == 0)
            compareAll();
    }
    compareAll();
    // MACs that left early are asked for again after many later changes, so an entry that came
    // back when records moved would be noticed.
    for (const QByteArray& mac : qAsConst(departed)) {
        bool listed = false;
        for (const Stored& record : qAsConst(reference))
            listed = listed || record.mac == mac;
        QCOMPARE(store->contains(QString::fromLatin1(mac)), listed);
    }
    while (!reference.isEmpty()) {
        // The list drops its last entry while the store removes the first with those keys. With
        // copies the two may differ in between, but both lose one record for each key and end
        // empty, so they are compared only after the loop.
        const Stored leaving = reference.takeLast();
        store->removeDeviceInfo(device(leaving.serial.constData(), leaving.mac.constData(), ""));
    }
    compareAll();
    QVERIFY(otherThreadCanLock(store));
}

// The tests need no window system, so this main creates a QCoreApplication without GUI support.
QTEST_GUILESS_MAIN(tst_VessaDeviceInfoManager)
#include "tst_VessaDeviceInfoManager.moc"
