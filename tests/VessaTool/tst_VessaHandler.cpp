/*
 * Drives Vessa::VessaHandler against a simulated device library and checks the traffic in both
 * directions. Injected records pass the handler's checks, wait in its queue and come out as
 * online, update or offline signals, in time-limited slices of the event loop. Wrapper calls go
 * the other way and are judged by their return value and by the calls the library logged. The
 * simulated library is state shared by all tests, so init resets it, and a test that counts later
 * calls clears the log after building the handler, because construction itself calls the library.
 */
#include "ReportDelivery.h"
#include "SliceTakingReceiver.h"
#include "VessaCallLog.h"
#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include "vessa/VessaTestControl.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {
VessaLibraryDeviceInfo validRecord(int kind)
{
    VessaLibraryDeviceInfo record;
    // Zeroing the whole record ends each text with a terminator and leaves the validity at 0, a
    // value the handler accepts. A test can then spoil one property at a time.
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.serialNumber, "DS-TEST-0001");
    std::strcpy(record.mac, "00-11-22-33-44-55");
    std::strcpy(record.ipv4Address, "192.0.2.10");
    record.reportKind = kind;
    return record;
}

// The probe reads 64 bytes from a field's start: fill them all so it finds no terminator.
void fillWithoutTerminator(VessaLibraryDeviceInfo& record, std::size_t offset) { std::memset(reinterpret_cast<char*>(&record) + offset, 'x', 64); }

// One emitted signal: the kind is the name of the signal that fired, not the library's number, and
// the thread is the one the receiving lambda ran on.
struct Report {
    QString kind;
    VessaDeviceInfo device;
    QThread* thread;
};

// Reports as pairs of a device number and a report kind, in the library's order.
using Reports = QVector<QPair<int, int>>;

// The library record of a numbered device's report of @p kind.
VessaLibraryDeviceInfo numberedRecord(int number, int kind)
{
    VessaLibraryDeviceInfo record = validRecord(kind);
    // The number's text is shorter than the serial already there and is copied without a
    // terminator. Without this clearing, device 1 would read "SN-1EST-0001" instead of "SN-1".
    std::memset(record.serialNumber, 0, sizeof record.serialNumber);
    const QByteArray serial = "SN-" + QByteArray::number(number);
    std::memcpy(record.serialNumber, serial.constData(), std::size_t(serial.size()));
    return record;
}

// Mirrors how the handler maps kinds to signals: 2 is an update, 3 is offline, and both 1 and 4
// are online. Kinds 0 and 5, which the handler ignores, would also be named online here, so pass
// in only kinds that get delivered.
QString kindName(int kind) { return kind == 2 ? QStringLiteral("update") : kind == 3 ? QStringLiteral("offline") : QStringLiteral("online"); }

// Hides exactly the devices whose serial number is HIDDEN. The serial is read through
// fixedFieldBytes, because a text that fills its field has no terminator.
class HidingFilter : public Vessa::DeviceFilter {
public:
    bool isFiltered(VessaDeviceInfo* device) override { return fixedFieldBytes(device->serialNumber) == "HIDDEN"; }
};
}

class tst_VessaHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these slots as tests in the order of their declaration and pairs each with the
    // slot of the same name plus _data. The helpers further down are ordinary private functions,
    // so that they are not run as tests.
    void initTestCase();
    void init();
    void callbackChecksReports_data();
    void callbackChecksReports();
    void recordTailIsPackedBehindTheHead();
    void filterHidesOnlineReports();
    void startsAndStopsTheLibraryOnce();
    void destroyingAStartedHandlerStopsOnce();
    void constructionAsksForTheLibraryLog();
    void successRules_data();
    void successRules();
    void commandRecordsAreExact_data();
    void commandRecordsAreExact();
    void textTooLongForItsFieldIsRefused_data();
    void textTooLongForItsFieldIsRefused();
    void filterRuleArguments();
    void errorMessages_data();
    void errorMessages();
    void deliverySliceBudget_data();
    void deliverySliceBudget();
    void deliverySliceEnds_data();
    void deliverySliceEnds();
    void reportsKeepTheirOrderAcrossSlices_data();
    void reportsKeepTheirOrderAcrossSlices();
    void postedEventsRunBetweenSlices();
    void slicesFollowTheTimeTheReportsTake_data();
    void slicesFollowTheTimeTheReportsTake();
    void reportsQueuedWhenDiscoveryStopsAreStillDelivered();
    void destroyedHandlerDeliversNoMore_data();
    void destroyedHandlerDeliversNoMore();

private:
    // Injects the reports and waits until the library has queued every one with the handler.
    static void queueReports(Vessa::VessaHandler& handler, const Reports& numbersAndKinds);
    static QStringList reportTexts(const Reports& numbersAndKinds);
    QList<Report> collectReports(Vessa::VessaHandler& handler, const QByteArray& raw);
};

void tst_VessaHandler::initTestCase() { registerDeviceMetaTypes(); }

// QtTest calls this before each test function and again before each data row, so the reset also
// separates the rows of one table.
void tst_VessaHandler::init() { VESSA_Test_Reset(); }

QList<Report> tst_VessaHandler::collectReports(Vessa::VessaHandler& handler, const QByteArray& raw)
{
    // The lambdas keep a reference to this local list, and the connections last as long as the
    // handler. Call this once per handler, and inject nothing into that handler afterwards; the
    // callers each build a fresh one.
    QList<Report> reports;
    auto record = [&reports](const QString& kind) {
        return [&reports, kind](const VessaDeviceInfo& device) { reports.append({ kind, device, QThread::currentThread() }); };
    };
    connect(&handler, &Vessa::VessaHandler::signalDeviceOnline, this, record(QStringLiteral("online")));
    connect(&handler, &Vessa::VessaHandler::signalDeviceUpdate, this, record(QStringLiteral("update")));
    connect(&handler, &Vessa::VessaHandler::signalDeviceOffline, this, record(QStringLiteral("offline")));
    // The conditions run from left to right: start, inject, then wait for delivery. An empty list
    // therefore means that the handler dropped the record, not that the test looked too early.
    // QVERIFY can't be used here, as it returns without a value from a function that must return a
    // list, so a failure ends the program.
    if (!handler.start() || VESSA_Test_InjectRecord(raw.constData(), unsigned(raw.size())) != 1 || !reportsDelivered(handler))
        qFatal("the simulated library did not deliver the record");
    return reports;
}

void tst_VessaHandler::callbackChecksReports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("validity");
    // The sign selects the end from which fields are filled. With 7, the fills start at 224 and
    // work back to 12, so only bytes 0 to 11 keep what validRecord put there. With -7 they start
    // at 0 and go up to 176, and the start time is filled separately.
    QTest::addColumn<int>("fieldsWithoutTerminator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("online") << 1 << 0 << 0 << "online";
    QTest::newRow("online reply") << 4 << 0 << 0 << "online";
    QTest::newRow("updated") << 2 << 0 << 0 << "update";
    QTest::newRow("offline") << 3 << 0 << 0 << "offline";
    QTest::newRow("kind 0 ignored") << 0 << 0 << 0 << "";
    QTest::newRow("kind 5 ignored") << 5 << 0 << 0 << "";
    QTest::newRow("validity 1 kept") << 1 << 1 << 0 << "online";
    QTest::newRow("validity 2 dropped") << 1 << 2 << 0 << "";
    QTest::newRow("validity -1 dropped") << 2 << -1 << 0 << "";
    QTest::newRow("only the first text terminated") << 1 << 0 << 7 << "online";
    // The probe of the start time at 224 runs into the report kind, whose high bytes are zero.
    QTest::newRow("only the start time terminated, by the report kind") << 1 << 0 << -7 << "online";
}

void tst_VessaHandler::callbackChecksReports()
{
    QFETCH(int, kind);
    QFETCH(int, validity);
    QFETCH(int, fieldsWithoutTerminator);
    QFETCH(QString, expected);

    VessaLibraryDeviceInfo record = validRecord(kind);
    record.validity = validity;
    // A positive count fills fields from the last one back, a negative one from the first one on.
    const std::size_t offsets[] = { 224, 176, 128, 96, 80, 60, 12, 0 };
    // For a negative count the index is mirrored: -7 visits entries 7 down to 1, which are the
    // offsets 0 to 176. Each fill is 64 bytes long and so runs into the fields after it.
    for (int i = 0; i < qAbs(fieldsWithoutTerminator); ++i)
        fillWithoutTerminator(record, offsets[fieldsWithoutTerminator > 0 ? i : 7 - i]);
    // The fill at 176 ends at byte 239 and may cover only part of the start time. Filling the
    // whole field makes sure that the first zero byte the probe meets lies in the report kind
    // behind it.
    if (fieldsWithoutTerminator < 0)
        std::memset(record.startTime, 'x', sizeof record.startTime);
    // The fill at 224 runs over the report kind and the validity.
    record.reportKind = kind;
    // Without this, a fill at 224 would leave a validity made of 'x' bytes, and the row would test
    // the validity check instead of the terminator probe.
    record.validity = validity;

    Vessa::VessaHandler handler;
    const QList<Report> reports = collectReports(handler, QByteArray(reinterpret_cast<const char*>(&record), sizeof record));

    if (expected.isEmpty()) {
        QVERIFY(reports.isEmpty());
        return;
    }
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().kind, expected);
    // The signal has to arrive on the thread that runs the test, whichever thread the library
    // reports from.
    QCOMPARE(reports.first().thread, QThread::currentThread());
}

void tst_VessaHandler::recordTailIsPackedBehindTheHead()
{
    // The handler hands out a shorter record than it gets: the first 500 bytes are kept as they
    // are, and selected fields of the tail are moved up behind them. Each tail field gets its own
    // value here, so that a swapped or shifted field shows up.
    VessaLibraryDeviceInfo record = validRecord(1);
    std::memset(record.serialNumber, 'S', sizeof record.serialNumber);
    record.tailByte519 = 2;
    record.sdkServicePort = 8000;
    record.tailByte524 = 3;
    std::memset(record.tailText527, 'u', sizeof record.tailText527);
    // These bytes must not reach the receiver. If the tail were copied straight on, 0x7f would
    // appear from byte 500, where the service port is expected.
    std::memset(record.reserved500, 0x7f, sizeof record.reserved500);

    Vessa::VessaHandler handler;
    const QList<Report> reports = collectReports(handler, QByteArray(reinterpret_cast<const char*>(&record), sizeof record));

    QCOMPARE(reports.size(), 1);
    const VessaDeviceInfo& device = reports.first().device;
    QCOMPARE(std::memcmp(&device, &record, 500), 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&device);
    // The packed tail starts with the port in four bytes, followed by the single bytes 2 and 3 at
    // 504 and 505. The 33 characters fill 506 to 538, and the zero at 539 ends them.
    QCOMPARE(qFromLittleEndian<qint32>(bytes + 500), 8000);
    QCOMPARE(int(bytes[504]), 2);
    QCOMPARE(int(bytes[505]), 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes + 506), 33), QByteArray(33, 'u'));
    QCOMPARE(int(bytes[539]), 0);
    // The serial fills its 48 bytes and has no terminator, so the reader has to stop at the width
    // of the field instead of running into the next one.
    QCOMPARE(fixedFieldBytes(device.serialNumber), QByteArray(48, 'S'));
    QCOMPARE(fixedFieldBytes(device.userName), QByteArray(33, 'u'));
}

void tst_VessaHandler::filterHidesOnlineReports()
{
    VessaLibraryDeviceInfo record = validRecord(1);
    std::strcpy(record.serialNumber, "HIDDEN");
    // Declared before the handler so that it is destroyed after it: the handler is given only a
    // pointer to the filter.
    HidingFilter filter;
    Vessa::VessaHandler handler;
    handler.addFilter(&filter);
    handler.addFilter(nullptr);

    QVERIFY(collectReports(handler, QByteArray(reinterpret_cast<const char*>(&record), sizeof record)).isEmpty());
    // Passing the library's record as the packed type works because both begin with the same 500
    // bytes and the filter reads only the serial number in that part.
    QVERIFY(handler.isFiltered(reinterpret_cast<VessaDeviceInfo*>(&record)));
}

void tst_VessaHandler::startsAndStopsTheLibraryOnce()
{
    Vessa::VessaHandler handler;
    VESSA_Test_ClearCalls();

    // Stopping a handler that was never started succeeds without a library call. A second start
    // likewise returns true while the log still holds a single VESSA_Start_V40.
    QVERIFY(handler.stop());
    QVERIFY(loggedCallsNamed(QStringLiteral("VESSA_Stop")).isEmpty());
    QVERIFY(handler.start());
    QVERIFY(handler.start());
    QCOMPARE(loggedCallsNamed(QStringLiteral("VESSA_Start_V40")).size(), 1);
    QCOMPARE(loggedCallsNamed(QStringLiteral("VESSA_Start_V40")).first().args.at(1), le32(1));

    // The forced failure applies to the next stop only. After it the handler must still count as
    // started, as otherwise the following stop would return true without reaching the library and
    // leave discovery running.
    VESSA_Test_ForceNextResult("VESSA_Stop", nullptr, 0, 2001);
    QVERIFY(!handler.stop());
    QVERIFY(handler.isStarted());
    QVERIFY(handler.stop());
    QVERIFY(!handler.isStarted());
}

void tst_VessaHandler::destroyingAStartedHandlerStopsOnce()
{
    {
        Vessa::VessaHandler handler;
        QVERIFY(handler.start());
        // Clearing after the start leaves only what the destructor does. The total of one call
        // further down shows that destruction makes no other library call besides the stop.
        VESSA_Test_ClearCalls();
    }
    QCOMPARE(loggedCallsNamed(QStringLiteral("VESSA_Stop")).size(), 1);
    QCOMPARE(loggedCalls().size(), 1);
}

void tst_VessaHandler::constructionAsksForTheLibraryLog()
{
    // Cleared before the handler is built, unlike in the other tests, since here the call made by
    // the constructor is the one under test.
    VESSA_Test_ClearCalls();
    Vessa::VessaHandler handler;
    const QList<LoggedCall> calls = loggedCallsNamed(QStringLiteral("VESSA_SetLogToFile"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args, (QList<QByteArray> { le32(3), QByteArray(), le32(1) }));
}

using Wrapper = std::function<bool(Vessa::VessaHandler&)>;
// QtTest stores table cells as meta types, and a std::function is not one by itself. Without this
// declaration neither addColumn nor QFETCH compiles for Wrapper. The Reports and QVector<int>
// columns need none, as Qt covers its own containers of built-in types.
Q_DECLARE_METATYPE(Wrapper)

void tst_VessaHandler::successRules_data()
{
    QTest::addColumn<Wrapper>("wrapper");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("expected");

    // Static because the lambdas are stored in the table and run in successRules, after this
    // function has returned. They use these buffers without capturing them; the id is a pointer to
    // a literal, which lives as long, and the password is captured by value.
    static char out[128];
    static VessaNetParam param;
    static char resetRequest[14256];
    static char resetOut[256];
    const char* id = "DS-TEST-0001";
    const QString password = QStringLiteral("Abc12345");

    struct Row {
        const char* name;
        Wrapper wrapper;
        const char* function;
    };
    const Row rows[] = {
        { "sendInquiry", [](Vessa::VessaHandler& h) { return h.sendInquiry(); }, "VESSA_SendInquiry" },
        { "clearup", [](Vessa::VessaHandler& h) { return h.clearup(); }, "VESSA_Clearup" },
        { "resetDefaultPasswd", [id](Vessa::VessaHandler& h) { return h.resetDefaultPasswd(id, "code"); }, "VESSA_ResetDefaultPasswd" },
        { "modifyDeviceNetParam_V40", [](Vessa::VessaHandler& h) { return h.modifyDeviceNetParam_V40("00-11-22-33-44-55", "pw", &param, out, 128); },
            "VESSA_ModifyDeviceNetParam_V40" },
        { "resetPasswd_V40", [id](Vessa::VessaHandler& h) { return h.resetPasswd_V40(id, resetRequest, resetOut); }, "VESSA_ResetPasswd_V40" },
        { "getDeviceConfig", [id](Vessa::VessaHandler& h) { return h.getDeviceConfig(id, 5, nullptr, 0, out, 128); }, "VESSA_GetDeviceConfig" },
        { "setDeviceConfig", [id](Vessa::VessaHandler& h) { return h.setDeviceConfig(id, 7, out, 128, nullptr, 0); }, "VESSA_SetDeviceConfig" },
        { "activateDevice", [id](Vessa::VessaHandler& h) { return h.activateDevice(id, "Abc12345"); }, "VESSA_ActivateDevice" },
        { "setOrvantConnectEnable", [id, password](Vessa::VessaHandler& h) { return h.setOrvantConnectEnable(id, 1, password, out); },
            "VESSA_SetDeviceConfig" },
        { "setOrvantConnectVerifyCode",
            [id, password](Vessa::VessaHandler& h) { return h.setOrvantConnectVerifyCode(id, QStringLiteral("ABCDEF"), password, out); },
            "VESSA_SetDeviceConfig" },
        { "setWifiEnhancement", [id, password](Vessa::VessaHandler& h) { return h.setWifiEnhancement(id, true, password, out); }, "VESSA_SetDeviceConfig" },
        { "setWifiRegion", [id, password](Vessa::VessaHandler& h) { return h.setWifiRegion(id, 2, password, out); }, "VESSA_SetDeviceConfig" },
        { "setChannelDefaultPassword", [id, password](Vessa::VessaHandler& h) { return h.setChannelDefaultPassword(id, password, password); },
            "VESSA_SetDeviceConfig" },
        { "setDeviceFilterRule", [](Vessa::VessaHandler& h) { return h.setDeviceFilterRule(true); }, "VESSA_SetDeviceFilterRule" },
    };
    // At least one: most calls. Exactly one: the cloud and enhancement writes. Non-zero: region,
    // channel password and filter rule.
    const QByteArray exactlyOne[] = { "setOrvantConnectEnable", "setOrvantConnectVerifyCode", "setWifiEnhancement" };
    // The lists hold names of wrappers, not of library functions, because six wrappers share
    // VESSA_SetDeviceConfig and still judge its result by different rules.
    const QByteArray nonZero[] = { "setWifiRegion", "setChannelDefaultPassword", "setDeviceFilterRule" };
    for (const Row& row : rows) {
        const QByteArray name(row.name);
        const bool isExactlyOne = std::find(std::begin(exactlyOne), std::end(exactlyOne), name) != std::end(exactlyOne);
        const bool isNonZero = std::find(std::begin(nonZero), std::end(nonZero), name) != std::end(nonZero);
        for (int result : { -1, 0, 1, 2 }) {
            // The four results tell the three rules apart. -1 counts as success only under the
            // non-zero rule, 2 fails only under the exactly-one rule, 0 fails under all of them
            // and 1 passes under all of them.
            const bool expected = isNonZero ? result != 0 : isExactlyOne ? result == 1 : result >= 1;
            QTest::addRow("%s returns %d", row.name, result) << row.wrapper << QByteArray(row.function) << result << expected;
        }
    }
}

void tst_VessaHandler::successRules()
{
    QFETCH(Wrapper, wrapper);
    QFETCH(QByteArray, function);
    QFETCH(int, result);
    QFETCH(bool, expected);

    Vessa::VessaHandler handler;
    VESSA_Test_ClearCalls();
    VESSA_Test_ForceNextResult(function.constData(), nullptr, result, 2009);
    QCOMPARE(wrapper(handler), expected);
    // Exactly one call is expected whatever the result, so a wrapper must not retry after a
    // failure. For the wrappers that share a function, this also shows which one they go through.
    QCOMPARE(loggedCallsNamed(QString::fromLatin1(function)).size(), 1);
}

void tst_VessaHandler::commandRecordsAreExact_data()
{
    QTest::addColumn<Wrapper>("wrapper");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("record");

    static char out[128];
    const char* id = "DS-TEST-0001";
    const QString password = QStringLiteral("Abc12345");
    // Overwrites bytes in place: as many bytes are removed as are put in, so the record keeps its
    // size and later offsets stay valid, provided that the text ends within the record.
    auto text = [](QByteArray& record, int offset, const QByteArray& bytes) { record.replace(offset, bytes.size(), bytes); };

    // Layout of 152 bytes: the record's own size in the first four, the enable value at 4 and the
    // password from 8. That leaves 144 bytes for the password, the same width as in the other
    // records.
    QByteArray enable(152, '\0');
    text(enable, 0, le32(152));
    enable[4] = 2;
    text(enable, 8, "Abc12345");
    QTest::newRow("cloud enable, command 8") << Wrapper([=](Vessa::VessaHandler& h) { return h.setOrvantConnectEnable(id, 2, password, out); }) << 8 << enable;

    // The code has the 12 bytes from 4 to 15 and the password the 144 from 16 to 159. The record
    // starts with its own size, unlike the Wi-Fi and channel records below.
    QByteArray code(160, '\0');
    text(code, 0, le32(160));
    text(code, 4, "ABCDEF");
    text(code, 16, "Abc12345");
    QTest::newRow("verification code, command 9") << Wrapper([=](Vessa::VessaHandler& h) {
        return h.setOrvantConnectVerifyCode(id, QStringLiteral("ABCDEF"), password, out);
    }) << 9 << code;

    // Command 15 serves two settings, and byte 0 says which one. Type 1 puts its value, here
    // region 4, in byte 1; type 2 puts its switch in byte 2 and leaves byte 1 zero. Both keep the
    // password at 4, so 4 + 144 gives 148 bytes.
    QByteArray region(148, '\0');
    region[0] = 1;
    region[1] = 4;
    text(region, 4, "Abc12345");
    QTest::newRow("Wi-Fi region, command 15 type 1") << Wrapper([=](Vessa::VessaHandler& h) { return h.setWifiRegion(id, 4, password, out); }) << 15 << region;

    QByteArray enhancement(148, '\0');
    enhancement[0] = 2;
    enhancement[2] = 1;
    text(enhancement, 4, "Abc12345");
    QTest::newRow("Wi-Fi enhancement, command 15 type 2")
        << Wrapper([=](Vessa::VessaHandler& h) { return h.setWifiEnhancement(id, true, password, out); }) << 15 << enhancement;

    // Two texts and no size in front: the device password has 16 bytes here, not 144, and the
    // channel password has the 144 behind it. This is why the two have different limits in the
    // refusal test.
    QByteArray channel(160, '\0');
    text(channel, 0, "Abc12345");
    text(channel, 16, "Chan5678");
    QTest::newRow("channel password, command 16") << Wrapper([=](Vessa::VessaHandler& h) {
        return h.setChannelDefaultPassword(id, password, QStringLiteral("Chan5678"));
    }) << 16 << channel;

    // The longest texts that are still accepted: 4 + 12 reaches 16 and 16 + 144 reaches 160, so
    // neither field has room for a terminator. One character more in either is refused.
    QByteArray fullWidth(160, '\0');
    text(fullWidth, 0, le32(160));
    text(fullWidth, 4, QByteArray(12, 'C'));
    text(fullWidth, 16, QByteArray(144, 'p'));
    QTest::newRow("texts filling their fields") << Wrapper([=](Vessa::VessaHandler& h) {
        return h.setOrvantConnectVerifyCode(id, QString(12, QLatin1Char('C')), QString(144, QLatin1Char('p')), out);
    }) << 9 << fullWidth;
}

void tst_VessaHandler::commandRecordsAreExact()
{
    QFETCH(Wrapper, wrapper);
    QFETCH(int, command);
    QFETCH(QByteArray, record);

    Vessa::VessaHandler handler;
    VESSA_Test_ClearCalls();
    // A result of 1 passes under each of the success rules, so one forced value fits all the rows.
    VESSA_Test_ForceNextResult("VESSA_SetDeviceConfig", nullptr, 1, 0);
    QVERIFY(wrapper(handler));

    const QList<LoggedCall> calls = loggedCallsNamed(QStringLiteral("VESSA_SetDeviceConfig"));
    QCOMPARE(calls.size(), 1);
    const QList<QByteArray>& args = calls.first().args;
    QCOMPARE(args.size(), 6);
    // The id is logged with its terminator, hence 13 bytes for 12 characters.
    QCOMPARE(args.at(0), QByteArray("DS-TEST-0001", 13));
    QCOMPARE(args.at(1), le32(command));
    // Compared as hex so that a mismatch prints readable bytes, since the records are mostly
    // zeros.
    QCOMPARE(args.at(2).toHex(), record.toHex());
    QCOMPARE(args.at(3), le32(record.size()));
    // The wrappers that take an output buffer are not told its size, yet the library hears 128. A
    // caller's buffer must therefore hold at least 128 bytes. The channel password wrapper takes
    // no buffer and still has to announce the same size.
    QCOMPARE(args.at(5), le32(128));
}

void tst_VessaHandler::textTooLongForItsFieldIsRefused_data()
{
    QTest::addColumn<Wrapper>("wrapper");

    static char out[128];
    const char* id = "DS-TEST-0001";
    // One character more than the 144 bytes a password field holds. The rows with 13 and 17
    // characters do the same for the fields of 12 and 16 bytes.
    const QString longPassword(145, QLatin1Char('p'));
    QTest::newRow("cloud enable password") << Wrapper([=](Vessa::VessaHandler& h) { return h.setOrvantConnectEnable(id, 1, longPassword, out); });
    QTest::newRow("verification code of 13") << Wrapper(
        [=](Vessa::VessaHandler& h) { return h.setOrvantConnectVerifyCode(id, QString(13, QLatin1Char('C')), QStringLiteral("pw"), out); });
    QTest::newRow("verification-code password") << Wrapper(
        [=](Vessa::VessaHandler& h) { return h.setOrvantConnectVerifyCode(id, QStringLiteral("ABCDEF"), longPassword, out); });
    QTest::newRow("region password") << Wrapper([=](Vessa::VessaHandler& h) { return h.setWifiRegion(id, 1, longPassword, out); });
    QTest::newRow("enhancement password") << Wrapper([=](Vessa::VessaHandler& h) { return h.setWifiEnhancement(id, true, longPassword, out); });
    QTest::newRow("channel second text of 145") << Wrapper(
        [=](Vessa::VessaHandler& h) { return h.setChannelDefaultPassword(id, QStringLiteral("a"), QString(145, QLatin1Char('b'))); });
    // Five characters would fit the field, so this text is refused for its encoding and not for
    // its length: the euro sign has no Latin-1 code. It must not be sent with a substitute
    // character, which would set a different password.
    QTest::newRow("channel second text outside Latin-1")
        << Wrapper([=](Vessa::VessaHandler& h) { return h.setChannelDefaultPassword(id, QStringLiteral("a"), QStringLiteral("pass\u20ac")); });
    QTest::newRow("channel first text of 17") << Wrapper(
        [=](Vessa::VessaHandler& h) { return h.setChannelDefaultPassword(id, QString(17, QLatin1Char('a')), QStringLiteral("b")); });
    QTest::newRow("channel text outside Latin-1") << Wrapper(
        [=](Vessa::VessaHandler& h) { return h.setChannelDefaultPassword(id, QStringLiteral("pass\u4e2d"), QStringLiteral("b")); });
}

void tst_VessaHandler::textTooLongForItsFieldIsRefused()
{
    QFETCH(Wrapper, wrapper);

    Vessa::VessaHandler handler;
    VESSA_Test_ClearCalls();
    // The refusal has to come before the library is called, so that no cut-off text reaches a
    // device. The handler then reports 2005 itself, the code whose message is "Incorrect
    // parameters."
    QVERIFY(!wrapper(handler));
    QVERIFY(loggedCallsNamed(QStringLiteral("VESSA_SetDeviceConfig")).isEmpty());
    QCOMPARE(handler.getLastError(), 2005);
}

void tst_VessaHandler::filterRuleArguments()
{
    Vessa::VessaHandler handler;
    VESSA_Test_ClearCalls();
    handler.setDeviceFilterRule(true);
    handler.setDeviceFilterRule(false);
    const QList<LoggedCall> calls = loggedCallsNamed(QStringLiteral("VESSA_SetDeviceFilterRule"));
    QCOMPARE(calls.size(), 2);
    // Only the first argument depends on the flag: 3 when it is on, 0 when it is off. The return
    // values are ignored here because successRules checks them.
    QCOMPARE(calls.at(0).args, (QList<QByteArray> { le32(3), le32(0), le32(0) }));
    QCOMPARE(calls.at(1).args, (QList<QByteArray> { le32(0), le32(0), le32(0) }));
}

void tst_VessaHandler::errorMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("2005") << 2005 << "Incorrect parameters.";
    QTest::newRow("2007") << 2007 << "Sending the data failed.";
    QTest::newRow("2009") << 2009 << "Device rejected.";
    QTest::newRow("2011") << 2011 << "Time out.";
    QTest::newRow("2015") << 2015 << "Sending failed.";
    QTest::newRow("2016") << 2016 << "Receiving failed.";
    QTest::newRow("2018") << 2018 << "Device is locked.";
    QTest::newRow("2022") << 2022 << "The encrypted string is required.";
    QTest::newRow("2023") << 2023 << "The exported file is expired.";
    QTest::newRow("2024") << 2024 << "Wrong password.";
    QTest::newRow("2026") << 2026 << "Invalid GUID.";
    QTest::newRow("2027") << 2027 << "Incorrect answer.";
    QTest::newRow("2028") << 2028 << "Setting the number of security questions failed.";
    QTest::newRow("2033") << 2033 << "Invalid verification code.";
    // A code without a text of its own gets a fallback that contains the number, even when its
    // neighbours are known. 0 is treated the same way and has no text for success.
    QTest::newRow("unknown 2006") << 2006 << "Error2006:others";
    QTest::newRow("unknown 0") << 0 << "Error0:others";
}

void tst_VessaHandler::errorMessages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    Vessa::VessaHandler handler;
    QCOMPARE(handler.getErrorMessage(code), text);
}

void tst_VessaHandler::deliverySliceBudget_data()
{
    // Both columns are in nanoseconds. The budget is the larger of 16 ms and the time spent away:
    // 10 ms away still gives 16, while 20 ms away gives 20.
    QTest::addColumn<qint64>("away");
    QTest::addColumn<qint64>("budget");
    constexpr qint64 ms = 1000 * 1000;
    QTest::newRow("first slice of a burst") << qint64(0) << 16 * ms;
    QTest::newRow("a quick repaint") << 10 * ms << 16 * ms;
    QTest::newRow("away as long as a slice") << 16 * ms << 16 * ms;
    QTest::newRow("a slow repaint") << 20 * ms << 20 * ms;
    QTest::newRow("a large table laid out again") << 100 * ms << 100 * ms;
}

void tst_VessaHandler::deliverySliceBudget()
{
    QFETCH(qint64, away);
    QFETCH(qint64, budget);
    QCOMPARE(Vessa::VessaHandler::deliverySliceBudget(away), budget);
}

void tst_VessaHandler::deliverySliceEnds_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("delivered");
    QTest::addColumn<bool>("ends");
    constexpr qint64 slice = Vessa::VessaHandler::DeliverySliceNanoseconds;
    // A slice may end only after it has delivered something. Otherwise a slice that begins late
    // could end empty each time, and the queue would never drain.
    QTest::newRow("nothing emitted yet, slice long over") << 10 * slice << 0 << false;
    QTest::newRow("one report at once") << qint64(0) << 1 << false;
    QTest::newRow("many reports just inside") << slice - 1 << 5000 << false;
    // Reaching the budget exactly is enough to end the slice. With reports of 1 ms, a 16 ms slice
    // thus stops after the 16th and not after the 17th.
    QTest::newRow("one report taking the slice") << slice << 1 << true;
    QTest::newRow("many reports past the slice") << slice + 1 << 5000 << true;
}

void tst_VessaHandler::deliverySliceEnds()
{
    QFETCH(qint64, elapsed);
    QFETCH(int, delivered);
    QFETCH(bool, ends);
    QCOMPARE(Vessa::VessaHandler::deliverySliceEnds(elapsed, delivered, Vessa::VessaHandler::DeliverySliceNanoseconds), ends);
}

void tst_VessaHandler::queueReports(Vessa::VessaHandler& handler, const Reports& numbersAndKinds)
{
    // Starting a handler that already runs returns true without a second library call, so a test
    // may queue several batches on one handler.
    if (!handler.start())
        qFatal("the handler does not start");
    for (const QPair<int, int>& report : numbersAndKinds) {
        const VessaLibraryDeviceInfo record = numberedRecord(report.first, report.second);
        if (VESSA_Test_InjectRecord(&record, sizeof record) != 1)
            qFatal("the simulated library refused a record");
    }
    // Waits for the library only. The signals need a turn of the event loop, so when this returns
    // the reports are queued but none has been emitted, which lets a test control when delivery
    // begins.
    if (VESSA_Test_WaitIdle(20000) != 1)
        qFatal("the simulated library did not deliver the records");
}

QStringList tst_VessaHandler::reportTexts(const Reports& numbersAndKinds)
{
    QStringList texts;
    for (const QPair<int, int>& report : numbersAndKinds)
        texts.append(kindName(report.second) + QStringLiteral(" SN-") + QString::number(report.first));
    return texts;
}

void tst_VessaHandler::reportsKeepTheirOrderAcrossSlices_data()
{
    QTest::addColumn<Reports>("reports");
    // Kind 4 stands beside kind 1 on purpose: both are delivered as online and must keep their
    // place among the others.
    QTest::newRow("online, update and offline of several devices") << Reports { { 1, 1 }, { 2, 4 }, { 1, 2 }, { 2, 3 }, { 3, 1 }, { 1, 3 }, { 3, 2 } };
    // The page then lists nothing: the online report comes first, however the slices fall.
    QTest::newRow("an offline report queued behind its online one") << Reports { { 7, 1 }, { 7, 3 } };
    QTest::newRow("a device leaving and coming back") << Reports { { 8, 1 }, { 8, 3 }, { 8, 4 }, { 8, 2 } };
}

// Every report in its own slice: each once, in the library's order. Until the last one leaves the
// queue, the handler says that reports wait.
void tst_VessaHandler::reportsKeepTheirOrderAcrossSlices()
{
    QFETCH(Reports, reports);
    Vessa::VessaHandler handler;
    SliceTakingReceiver receiver(handler);
    QVector<bool> waitingAtEachReport;
    receiver.onReport = [&](int) { waitingAtEachReport.append(handler.hasReportsWaiting()); };
    QVERIFY(!handler.hasReportsWaiting());
    queueReports(handler, reports);
    QVERIFY(receiver.reports.isEmpty());
    QVERIFY(handler.hasReportsWaiting());

    VERIFY_REPORTS_DELIVERED(handler);
    QCOMPARE(receiver.reports, reportTexts(reports));
    // A report leaves the queue before its signal goes out, so a receiver sees only what is behind
    // it. For seven reports the answers are six times true and then false, during the last one.
    QVector<bool> waitingExpected(reports.size() - 1, true);
    waitingExpected.append(false);
    QCOMPARE(waitingAtEachReport, waitingExpected);
}

// What is posted during a slice, such as a repaint or a click, runs before the next slice.
void tst_VessaHandler::postedEventsRunBetweenSlices()
{
    Vessa::VessaHandler handler;
    SliceTakingReceiver receiver(handler);
    // Stays at -1 if the posted call never runs, which the comparison at the end then catches.
    int reportsBeforeThePostedCall = -1;
    QObject target;
    receiver.onReport = [&](int received) {
        if (received == 1)
            QMetaObject::invokeMethod(
                &target, [&] { reportsBeforeThePostedCall = receiver.reports.size(); }, Qt::QueuedConnection);
    };
    // The call is posted during report 1, and the next slice is queued behind it. It must
    // therefore find one report received, not two or three.
    queueReports(handler, { { 1, 1 }, { 2, 1 }, { 3, 1 } });

    QTRY_COMPARE(receiver.reports.size(), 3);
    QCOMPARE(reportsBeforeThePostedCall, 1);
}

void tst_VessaHandler::slicesFollowTheTimeTheReportsTake_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<qint64>("idle");
    QTest::addColumn<int>("reports");
    QTest::addColumn<qint64>("away");
    QTest::addColumn<QVector<int>>("slices");
    constexpr qint64 ms = 1000 * 1000;
    // Reports of a millisecond each: a slice takes 16 of them, since it ends once it has run its 16 ms.
    QTest::newRow("a burst") << 0 << qint64(0) << 40 << qint64(0) << QVector<int> { 16, 16, 8 };
    // Half a second without reports: the burst after them begins with the shortest slice again.
    QTest::newRow("a burst after half a second of quiet") << 20 << 500 * ms << 400 << qint64(0) << QVector<int>(25, 16);
    // The thread away from the reports between slices, painting or laying out: the next slice runs
    // as long as it was away, so that the reports keep half of the thread.
    QTest::newRow("40 ms away between slices") << 0 << qint64(0) << 40 << 40 * ms << QVector<int> { 16, 24 };
    // Five milliseconds are below the shortest slice and don't change the budget, so the counts
    // equal those of the plain burst. In the row with 40 ms, the first slice has no absence before
    // it and takes 16; the second may run 40 ms and takes the 24 that are left.
    QTest::newRow("5 ms away between slices") << 0 << qint64(0) << 40 << 5 * ms << QVector<int> { 16, 16, 8 };
}

// On a clock of the test's own, each report taking a millisecond: how many reports each turn of
// the event loop delivers.
void tst_VessaHandler::slicesFollowTheTimeTheReportsTake()
{
    QFETCH(int, before);
    QFETCH(qint64, idle);
    QFETCH(int, reports);
    QFETCH(qint64, away);
    QFETCH(QVector<int>, slices);
    Vessa::VessaHandler handler;
    // Shared ownership keeps the time alive for as long as the handler holds the clock function.
    // The test advances it by hand, so the expected counts don't depend on the speed of the
    // machine.
    auto now = std::make_shared<qint64>(1000 * 1000 * 1000);
    handler.setDeliveryClock([now] { return *now; });
    int received = 0;
    // The receiver moves the clock while the slice is running. Without that no time would pass
    // inside a slice, and the first one would deliver the whole queue.
    const auto take = [&received, now](const VessaDeviceInfo&) {
        ++received;
        *now += 1000 * 1000;
    };
    connect(&handler, &Vessa::VessaHandler::signalDeviceOnline, this, take);
    // One turn of the loop is one slice: the slice asks for the next behind what was posted before.
    const auto deliverAll = [&] {
        QVector<int> delivered;
        for (int turn = 0; turn < 1000; ++turn) {
            const int had = received;
            // Events posted while this call runs wait for the next call, so the slice that the
            // handler asks for during delivery counts as a new turn. The loop ends at the first
            // turn without a report; the limit of 1000 only keeps a faulty handler from looping
            // forever.
            QCoreApplication::sendPostedEvents(&handler, 0);
            if (received == had)
                break;
            delivered << received - had;
            *now += away;
        }
        return delivered;
    };
    const auto numbered = [](int from, int count) {
        Reports online;
        for (int number = from; number < from + count; ++number)
            online << qMakePair(number, 1);
        return online;
    };
    if (before > 0) {
        queueReports(handler, numbered(1, before));
        deliverAll();
    }
    QCOMPARE(received, before);
    *now += idle;
    // The time moved on while the queue was empty, and this must not count as time away. If the
    // 500 ms did, the budget would cover all 400 reports in one slice instead of 25 slices of 16.
    queueReports(handler, numbered(before + 1, reports));
    QCOMPARE(deliverAll(), slices);
}

// Stopping discovery from a receiver, mid-delivery, loses none of the reports queued before and
// sends none twice; reports after a new start follow them.
void tst_VessaHandler::reportsQueuedWhenDiscoveryStopsAreStillDelivered()
{
    Vessa::VessaHandler handler;
    SliceTakingReceiver receiver(handler);
    // Stops the handler from inside its own signal, with three of the five reports still queued. A
    // failing QVERIFY here marks the test as failed but returns only from the lambda.
    receiver.onReport = [&](int received) {
        if (received == 2)
            QVERIFY(handler.stop());
    };
    const Reports first { { 1, 1 }, { 2, 1 }, { 1, 2 }, { 3, 1 }, { 2, 3 } };
    queueReports(handler, first);
    QTRY_COMPARE(receiver.reports.size(), first.size());
    QVERIFY(!handler.isStarted());

    const Reports second { { 4, 1 }, { 3, 3 } };
    // Starts the stopped handler again. The texts compared at the end cover both batches, so a
    // report from the first one that was lost, repeated or moved behind the second would show.
    queueReports(handler, second);
    VERIFY_REPORTS_DELIVERED(handler);
    QCOMPARE(receiver.reports, reportTexts(first + second));
}

void tst_VessaHandler::destroyedHandlerDeliversNoMore_data()
{
    QTest::addColumn<int>("deliveredFirst");
    QTest::newRow("before any slice") << 0;
    QTest::newRow("between slices") << 2;
}

void tst_VessaHandler::destroyedHandlerDeliversNoMore()
{
    QFETCH(int, deliveredFirst);
    // Held by pointer so that the handler can be destroyed while the receiver is still there to
    // notice a late signal.
    auto handler = std::make_unique<Vessa::VessaHandler>();
    SliceTakingReceiver receiver(*handler);
    queueReports(*handler, { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } });
    // A report a slice, and a slice a turn of the event loop: the next is asked for during it, behind it.
    QVERIFY(turnUntil([&] { return receiver.reports.size() >= deliveredFirst; }));
    // Exact equality matters here: after two reports, three are still queued and a further slice
    // has been asked for, which is the state the destructor has to deal with.
    QCOMPARE(receiver.reports.size(), deliveredFirst);

    handler.reset();
    // The delivery asked for before is gone with the handler: nothing is left to wait for, and
    // the posted events and a turn of the event loop show that nothing more arrives.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(receiver.reports.size(), deliveredFirst);
}

// Creates a QCoreApplication, which the event loop and the posted slices need, without requiring a
// display. The moc output is included after it because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_VessaHandler)
#include "tst_VessaHandler.moc"
