/*
 * Drives the VESSA_ device calls against four devices described in text and checks their answers,
 * error codes and changed state. Small builders lay out the binary records by byte offset, and
 * thin wrappers pass them to the calls. Most cases are rows of one table: each row stores a call
 * and a check as functions, which run later, after init() has restored the devices. The remaining
 * tests cover sequences that one call cannot show: password lockout, forced results and replies,
 * the recorded call arguments, and where and how the log file is written.
 */
#include "vessa/VessaTestControl.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// init() expects four devices. CAM-NEW is not activated, CAM-ON has nearly every capability,
// CAM-BARE is activated but has no capabilities line, and CAM-LOCK allows two attempts. CAM-ON
// sets neither retries nor lockMinutes, so the five attempts and thirty minutes tested on it are
// the defaults. Many rows compare with values written here, so a change in this text usually needs
// one there.
const char* const Devices = R"(
[device]
serial = CAM-NEW
mac = 00-00-5e-00-53-11
capabilities = dhcp, wifi-ssid
activated = no

[device]
serial = CAM-ON
mac = 00-00-5e-00-53-12
ipv4 = 192.0.2.50
mask = 255.255.255.0
gateway = 192.0.2.1
ipv6 = 2001:db8::50
ipv6Prefix = 64
devicePort = 8000
httpPort = 80
sdkServicePort = 8443
capabilities = ipv6, ipv6-modifiable, dhcp, new-reset, key-qr, guid, questions, wifi-enhancement, channel-password, reserved-email, wifi-ssid
cloudSupport = yes
cloudStatus = off
cloudCodeState = 1
wifiRegionMask = 0x15
wifiRegion = 0
wifiNetwork = Lab Net : lab-net-pass
activated = yes
password = Right#Pass1
question = 2 : Hedda
question = 8 : Rally
question = 15 : Lisbon
guid = 0a9b8c7d6e5f40312233445566778899
reservedEmail = installer@example.com
serviceMailbox = service@example.org
emailQrText = VRESET:CAM-ON:1701
emailCode = 735102
keyData = VKEY-CAM-ON-4f2c
resetKey = VRESET-CAM-ON-8b51
securityCode = SC-774120
defaultPassword = Default#12345

[device]
serial = CAM-BARE
mac = 00-00-5e-00-53-13
ipv4 = 192.0.2.51
mask = 255.255.255.0
devicePort = 8000
cloudSupport = no
activated = yes
password = Bare#Pass1
securityCode = SC-1
defaultPassword = Default#1

[device]
serial = CAM-LOCK
mac = 00-00-5e-00-53-14
capabilities = dhcp
activated = yes
password = Lock#Pass1
retries = 2
lockMinutes = 0
)";

// Must equal CAM-ON's password line; the record builders below put it in as the default.
const char* const RightPassword = "Right#Pass1";

// Writes the lowest byte first whatever the host's byte order. The size 13076 is 0x3314 and
// becomes 14 33 00 00.
void putU32(QByteArray& bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
}

quint32 u32At(const QByteArray& bytes, int offset)
{
    // Works from the highest byte down. The cast matters because char may be signed, and a byte
    // such as 0xff would otherwise set all the higher bits of the result.
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

// Overwrites as many bytes as the text has, so the record keeps its length. No terminator is
// written: the zeros from record() provide it, and a text longer than its field would spill into
// the next one.
void putText(QByteArray& bytes, int offset, const QByteArray& text) { bytes.replace(offset, text.size(), text); }

// Takes the whole width when no zero byte is found, so a field filled to its last byte reads
// correctly.
QByteArray textAt(const QByteArray& bytes, int offset, int width)
{
    const QByteArray field = bytes.mid(offset, width);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

// Starts from zeros, which the text fields rely on for their ends. Records whose first bytes hold
// something else, such as the address in netParam, leave sizeField at -1 so that nothing is
// written at offset 0.
QByteArray record(int size, int sizeField = -1)
{
    QByteArray bytes(size, '\0');
    if (sizeField >= 0)
        putU32(bytes, 0, quint32(sizeField));
    return bytes;
}

// Builds the 316-byte network record. The addresses are text at 0, 16, 32 and 48. The default IPv6
// address is the one CAM-ON already has, so a row changes it only by passing another.
QByteArray netParam(const QByteArray& ipv4, const QByteArray& mask, int dhcp, const QByteArray& ipv6 = "2001:db8::50")
{
    QByteArray bytes = record(316);
    putText(bytes, 0, ipv4);
    putText(bytes, 16, mask);
    putText(bytes, 32, "192.0.2.1");
    putText(bytes, 48, ipv6);
    // The two 16-bit ports are stored low byte first: 8001 is 0x1f41 and gives 41 1f, and 8080 is
    // 0x1f90 and gives 90 1f. The third port, at 312, takes four bytes.
    bytes[304] = char(8001 & 0xff);
    bytes[305] = char(8001 >> 8);
    bytes[306] = 64;
    bytes[307] = char(dhcp);
    bytes[308] = char(8080 & 0xff);
    bytes[309] = char(8080 >> 8);
    putU32(bytes, 312, 9000);
    return bytes;
}

// State 1 switches the cloud on and 2 switches it off. The size field is a parameter so that a row
// can make it disagree with the record's real 152 bytes.
QByteArray cloudSwitch(int state, const QByteArray& password = RightPassword, int sizeField = 152)
{
    QByteArray bytes = record(152, sizeField);
    bytes[4] = char(state);
    putText(bytes, 8, password);
    return bytes;
}

QByteArray verificationCode(const QByteArray& code)
{
    // The code has the 12 bytes from 4 to 15, because the password starts at 16.
    QByteArray bytes = record(160, 160);
    putText(bytes, 4, code);
    putText(bytes, 16, RightPassword);
    return bytes;
}

QByteArray wifiSetting(int type, int value)
{
    QByteArray bytes = record(148);
    bytes[0] = char(type);
    // The type decides which byte carries the value: type 1, the region, uses byte 1, and the
    // other types use byte 2. The unused byte stays zero.
    bytes[type == 1 ? 1 : 2] = char(value);
    putText(bytes, 4, RightPassword);
    return bytes;
}

QByteArray channelPassword(const QByteArray& channel)
{
    // Two passwords travel in this record: the device's own at 0, which authorises the change, and
    // the new channel password at 16.
    QByteArray bytes = record(160);
    putText(bytes, 0, RightPassword);
    putText(bytes, 16, channel);
    return bytes;
}

QByteArray reservedEmail(const QByteArray& email, int sizeField = 276)
{
    QByteArray bytes = record(276, sizeField);
    putText(bytes, 4, RightPassword);
    putText(bytes, 20, email);
    return bytes;
}

// The questions as the security setup writes them: question k at position k.
QByteArray securityQuestions(const QMap<int, QByteArray>& answers)
{
    QByteArray bytes = record(13076, 13076);
    putText(bytes, 12548, RightPassword);
    // Entries are 392 bytes apart. For question 3 the number goes to 1184, the answer to 1188 and
    // the in-use flag to 1444. Key and position are the same here; a row that needs them to differ
    // patches the bytes afterwards.
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
        putU32(bytes, 8 + 392 * answer.key(), quint32(answer.key()));
        putText(bytes, 12 + 392 * answer.key(), answer.value());
        bytes[268 + 392 * answer.key()] = 1;
    }
    return bytes;
}

QByteArray guidExportInput(const QByteArray& password)
{
    QByteArray bytes = record(144);
    putText(bytes, 0, password);
    return bytes;
}

// Common part of the reset records: the way of resetting in byte 4 and the new password at 8. The
// rows use 2 for a key file, 3 for a typed key, 4 for a GUID, 5 for answers and 6 for an e-mail
// code.
QByteArray resetRequest(int type, int sizeField = 14256)
{
    QByteArray bytes = record(14256, sizeField);
    bytes[4] = char(type);
    putText(bytes, 8, "Fresh#Pass9");
    return bytes;
}

// The offset has to suit the type: 24 for a typed key or e-mail code, 280 for a key file's path
// and 540 for a GUID.
QByteArray resetByText(int type, int offset, const QByteArray& text)
{
    QByteArray bytes = resetRequest(type);
    putText(bytes, offset, text);
    return bytes;
}

QByteArray resetByAnswers(const QMap<int, QByteArray>& answers)
{
    QByteArray bytes = resetRequest(5);
    // Same 392-byte spacing as in securityQuestions, but starting further in. Question 15 has its
    // number at 6556, its answer at 6560 and its flag at 6816.
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
        putU32(bytes, 676 + 392 * answer.key(), quint32(answer.key()));
        putText(bytes, 680 + 392 * answer.key(), answer.value());
        bytes[936 + 392 * answer.key()] = 1;
    }
    return bytes;
}

// A null QByteArray becomes a null pointer with size 0, which is how the rows ask for a command
// that takes no input. The answer lands directly in the caller's out buffer, whose size is the
// limit passed on.
int getConfig(const char* device, unsigned command, const QByteArray& in, QByteArray& out)
{
    return VESSA_GetDeviceConfig(device, command, in.isNull() ? nullptr : in.constData(), unsigned(in.size()), out.data(), unsigned(out.size()));
}

int setConfig(const char* device, unsigned command, const QByteArray& in, QByteArray& out)
{
    return VESSA_SetDeviceConfig(device, command, in.constData(), unsigned(in.size()), out.data(), unsigned(out.size()));
}

// Lays the raw bytes over VessaNetParam, so the offsets in netParam must match that struct.
// Despite its name, the first argument may also be a serial number; several rows pass one.
int modify(const char* mac, const char* password, const QByteArray& param, QByteArray& out)
{
    return VESSA_ModifyDeviceNetParam_V40(mac, password, reinterpret_cast<const VessaNetParam*>(param.constData()), out.data(), unsigned(out.size()));
}

bool valueIs(const char* device, const char* name, int value) { return VESSA_Test_GetDeviceValue(device, name) == value; }

// True only for an exact return of 1. A negated check is therefore weaker: it also holds if the
// lookup itself fails.
bool secretIs(const char* device, const char* name, const char* value) { return VESSA_Test_CheckSecret(device, name, value) == 1; }

QByteArray deviceText(const char* device, const char* name)
{
    // Starts zeroed, so if the call writes nothing the function returns an empty text.
    char buffer[256] = {};
    VESSA_Test_GetDeviceText(device, name, buffer, sizeof buffer);
    return buffer;
}

using Request = std::function<int(QByteArray& out)>;
using Check = std::function<bool(const QByteArray& out)>;

// For rows whose return value and error code already say everything.
const Check nothingMore = [](const QByteArray&) { return true; };

}

// Qt Test keeps column values by meta type, so addColumn and QFETCH need both function types
// declared. The macro has to stand outside any namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Check)

class tst_VessaCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void devicesAnswerRequests_data();
    void devicesAnswerRequests();
    void wrongPasswordsCountDownThenLock_data();
    void wrongPasswordsCountDownThenLock();
    void forcedResultAnswersWithoutActing();
    void hostileReplyFillsTheCallersAreaWithoutActing();
    void callLogKeepsArgumentBytesAsTheCallBegan();
    void resetRequestIsReadNoFurtherThanItsSizeField();
    void logFileHoldsNoSecretAndIsOwnerOnly();
    void logRefusesAFifoWithoutWaiting_data();
    void logRefusesAFifoWithoutWaiting();
    void logLeavesAFileWithAnotherNameAlone_data();
    void logLeavesAFileWithAnotherNameAlone();
    void logWithoutFolderGoesToTheStateFolder();

private:
    // Holds the key files that reset rows read when they run, long after the table function that
    // made them has returned. It lasts as long as the test object, and the log test uses it as
    // well.
    QTemporaryDir m_folder;
};

// Runs before each row too, so a row may change passwords, use up attempts or add devices without
// affecting the next one.
void tst_VessaCommands::init()
{
    VESSA_Test_Reset();
    QCOMPARE(VESSA_Test_AddDevices(Devices), 4);
}

// Fills the table only; no device call happens here. Each request is a closure that
// devicesAnswerRequests() runs later against fresh devices, so anything a closure needs must be
// captured by value or outlive this function. Files for the key-file rows are the exception and
// are created right here.
void tst_VessaCommands::devicesAnswerRequests_data()
{
    QTest::addColumn<int>("outSize");
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    QTest::addColumn<Check>("check");

    const auto row = [](const char* name, int outSize, Request request, int result, int error, Check check) {
        QTest::newRow(name) << outSize << request << result << error << check;
    };
    // Derives the return value from the error: 1 when error is 0, otherwise 0. The inner closure
    // copies device, command and record because it runs after these locals are gone; the reference
    // to row is used only while the table is being filled.
    const auto setRow = [&row](const char* name, const char* device, unsigned command, const QByteArray& in, int error, Check check) {
        row(
            name, 128, [=](QByteArray& out) { return setConfig(device, command, in, out); }, error ? 0 : 1, error, check);
    };
    // Same rule for the result as in setRow, with a 256-byte reply area whose first byte the retry
    // checks read.
    const auto resetRow = [&row](const char* name, const char* device, const QByteArray& request, int error, Check check) {
        row(
            name, 256, [=](QByteArray& out) { return VESSA_ResetPasswd_V40(device, request.constData(), out.data()); }, error ? 0 : 1, error, check);
    };
    // The first set repeats CAM-ON's question lines. The second shares no question number with it,
    // so a check can tell replaced questions from ones merely added.
    const QMap<int, QByteArray> answers = { { 2, "Hedda" }, { 8, "Rally" }, { 15, "Lisbon" } };
    const QMap<int, QByteArray> otherAnswers = { { 3, "Ulm" }, { 7, "Vessel" }, { 9, "Go" } };

    row(
        "activation sets the first password", 0, [](QByteArray&) { return VESSA_ActivateDevice("CAM-NEW", "New#Pass1"); }, 1, 0,
        [](const QByteArray&) { return valueIs("CAM-NEW", "activated", 1) && secretIs("CAM-NEW", "password", "New#Pass1"); });
    // The hex digits are in upper case here and in lower case in the device text, so the match
    // must ignore case.
    row(
        "activation by MAC", 0, [](QByteArray&) { return VESSA_ActivateDevice("00-00-5E-00-53-11", "New#Pass1"); }, 1, 0, nothingMore);
    row(
        "second activation", 0, [](QByteArray&) { return VESSA_ActivateDevice("CAM-ON", "New#Pass1"); }, 0, VESSA_ERR_ALREADY_ACTIVATED,
        [](const QByteArray&) { return secretIs("CAM-ON", "password", RightPassword); });
    row(
        "activation of an unknown device", 0, [](QByteArray&) { return VESSA_ActivateDevice("CAM-GONE", "New#Pass1"); }, 0, VESSA_ERR_NO_DEVICE, nothingMore);
    // The password is 17 bytes long, one more than is accepted.
    row(
        "activation with a password past 16 bytes", 0, [](QByteArray&) { return VESSA_ActivateDevice("CAM-NEW", "New#Pass1-toolong"); }, 0, VESSA_ERR_PARAMETER,
        [](const QByteArray&) { return valueIs("CAM-NEW", "activated", 0); });

    // Every value differs from what CAM-ON starts with, apart from DHCP, so the check shows that
    // the mask and all three ports were taken over along with the address.
    row(
        "static address", 128, [](QByteArray& out) { return modify("00-00-5e-00-53-12", RightPassword, netParam("192.0.2.77", "255.255.0.0", 0), out); }, 1, 0,
        [](const QByteArray&) {
            return deviceText("CAM-ON", "ipv4") == "192.0.2.77" && deviceText("CAM-ON", "mask") == "255.255.0.0" && valueIs("CAM-ON", "devicePort", 8001)
                && valueIs("CAM-ON", "httpPort", 8080) && valueIs("CAM-ON", "sdkServicePort", 9000) && valueIs("CAM-ON", "dhcp", 0);
        });
    row(
        "new IPv6 address where it may change", 128,
        [](QByteArray& out) { return modify("00-00-5e-00-53-12", RightPassword, netParam("192.0.2.50", "255.255.255.0", 0, "2001:db8::99"), out); }, 1, 0,
        [](const QByteArray&) { return deviceText("CAM-ON", "ipv6") == "2001:db8::99"; });
    // With DHCP requested, an empty address and mask are acceptable, and the device goes on
    // reporting the address it had.
    row(
        "DHCP keeps the leased address", 128, [](QByteArray& out) { return modify("00-00-5e-00-53-12", RightPassword, netParam("", "", 1), out); }, 1, 0,
        [](const QByteArray&) { return deviceText("CAM-ON", "ipv4") == "192.0.2.50" && valueIs("CAM-ON", "dhcp", 1); });
    // Uses the call variant without a reply area. The byte array is a named local so that the
    // struct pointer stays valid throughout the call.
    row(
        "modification without the out area", 0,
        [](QByteArray&) {
            const QByteArray param = netParam("192.0.2.78", "255.255.255.0", 0);
            return VESSA_ModifyDeviceNetParam("CAM-ON", RightPassword, reinterpret_cast<const VessaNetParam*>(param.constData()));
        },
        1, 0, [](const QByteArray&) { return deviceText("CAM-ON", "ipv4") == "192.0.2.78"; });
    row(
        "DHCP on a device without DHCP", 128, [](QByteArray& out) { return modify("00-00-5e-00-53-13", "Bare#Pass1", netParam("", "", 1), out); }, 0,
        VESSA_ERR_PARAMETER, [](const QByteArray&) { return valueIs("CAM-BARE", "dhcp", 0); });
    row(
        "a mask that is none", 128, [](QByteArray& out) { return modify("00-00-5e-00-53-12", RightPassword, netParam("192.0.2.77", "255.0.255.0", 0), out); },
        0, VESSA_ERR_PARAMETER, [](const QByteArray&) { return deviceText("CAM-ON", "ipv4") == "192.0.2.50"; });
    row(
        "modification of a device not activated", 128, [](QByteArray& out) { return modify("CAM-NEW", "", netParam("192.0.2.77", "255.255.255.0", 0), out); },
        0, VESSA_ERR_DEVICE_DENY, nothingMore);
    // The reply's first byte is the number of attempts left, 5 - 1 = 4, and the second is the lock
    // time, zero while the device is not locked.
    row(
        "modification with a wrong password", 128,
        [](QByteArray& out) { return modify("CAM-ON", "Wrong#Pass", netParam("192.0.2.77", "255.255.255.0", 0), out); }, 0, VESSA_ERR_PASSWORD,
        [](const QByteArray& out) { return out.at(0) == 4 && out.at(1) == 0 && deviceText("CAM-ON", "ipv4") == "192.0.2.50"; });

    // CAM-ON starts with cloudCodeState 1 and needs a verification code before it can be switched
    // on. The status stays 2, which is how "off" reads back.
    setRow("cloud switched on without a verification code", "CAM-ON", 8, cloudSwitch(1), VESSA_ERR_VERIFY_CODE,
        [](const QByteArray&) { return valueIs("CAM-ON", "cloudStatus", 2); });
    // Needs two commands in order: 9 stores the code, then 8 switches on. If the first fails, the
    // closure returns -1, which can never match the expected 1, so the row does not blame the
    // second command.
    row(
        "cloud switched on after its verification code", 128,
        [](QByteArray& out) { return setConfig("CAM-ON", 9, verificationCode("cloud246"), out) == 1 ? setConfig("CAM-ON", 8, cloudSwitch(1), out) : -1; }, 1, 0,
        [](const QByteArray&) {
            return valueIs("CAM-ON", "cloudStatus", 1) && valueIs("CAM-ON", "cloudCodeState", 2) && secretIs("CAM-ON", "verificationCode", "cloud246");
        });
    setRow("cloud switched off", "CAM-ON", 8, cloudSwitch(2), 0, [](const QByteArray&) { return valueIs("CAM-ON", "cloudStatus", 2); });
    setRow("cloud switch of an unknown state", "CAM-ON", 8, cloudSwitch(3), VESSA_ERR_PARAMETER, nothingMore);
    // This row and the next separate two checks: here 152 bytes arrive but the size field says
    // 151; next the field is right but one byte is missing.
    setRow("cloud switch with a wrong size field", "CAM-ON", 8, cloudSwitch(2, RightPassword, 151), VESSA_ERR_PARAMETER, nothingMore);
    setRow("cloud switch one byte short", "CAM-ON", 8, cloudSwitch(2).left(151), VESSA_ERR_PARAMETER, nothingMore);
    setRow("cloud switch on a device without cloud", "CAM-BARE", 8, cloudSwitch(2), VESSA_ERR_DEVICE_DENY, nothingMore);
    setRow("verification code shorter than six", "CAM-ON", 9, verificationCode("12345"), VESSA_ERR_PARAMETER, nothingMore);
    // The region is a bit number in wifiRegionMask. 0x15 is binary 10101, so bits 0, 2 and 4 are
    // set: region 2 is offered, and region 1 in the next row is not.
    setRow("Wi-Fi region the device offers", "CAM-ON", 15, wifiSetting(1, 2), 0, [](const QByteArray&) { return valueIs("CAM-ON", "wifiRegion", 2); });
    setRow("Wi-Fi region the device does not offer", "CAM-ON", 15, wifiSetting(1, 1), VESSA_ERR_PARAMETER,
        [](const QByteArray&) { return valueIs("CAM-ON", "wifiRegion", 0); });
    setRow("Wi-Fi enhancement on", "CAM-ON", 15, wifiSetting(2, 1), 0, [](const QByteArray&) { return valueIs("CAM-ON", "wifiEnhancement", 1); });
    setRow("Wi-Fi record of an unknown type", "CAM-ON", 15, wifiSetting(3, 1), VESSA_ERR_PARAMETER, nothingMore);
    setRow("Wi-Fi enhancement on a device without it", "CAM-BARE", 15, wifiSetting(2, 1), VESSA_ERR_DEVICE_DENY, nothingMore);
    setRow("channel default password", "CAM-ON", 16, channelPassword("Channel#Pass1"), 0,
        [](const QByteArray&) { return secretIs("CAM-ON", "channelPassword", "Channel#Pass1"); });
    setRow("channel default password unsupported", "CAM-BARE", 16, channelPassword("Channel#Pass1"), VESSA_ERR_DEVICE_DENY, nothingMore);
    setRow("reserved e-mail", "CAM-ON", 20, reservedEmail("new@example.com"), 0,
        [](const QByteArray&) { return deviceText("CAM-ON", "reservedEmail") == "new@example.com"; });
    setRow("reserved e-mail with a wrong size field", "CAM-ON", 20, reservedEmail("new@example.com", 0), VESSA_ERR_PARAMETER, nothingMore);
    // New questions replace the old set as a whole. Question 8 was not sent again, so its former
    // answer must no longer match.
    setRow("three security questions", "CAM-ON", 7, securityQuestions(otherAnswers), 0,
        [](const QByteArray&) { return secretIs("CAM-ON", "answer7", "Vessel") && !secretIs("CAM-ON", "answer8", "Rally"); });
    setRow("two security questions", "CAM-ON", 7, securityQuestions({ { 3, "Ulm" }, { 7, "Vessel" } }), VESSA_ERR_QUESTION_COUNT,
        [](const QByteArray&) { return secretIs("CAM-ON", "answer8", "Rally"); });
    // Position 7 now claims to be question 4. The check looks at both sides: the old answers
    // remain and nothing was stored under number 4.
    QByteArray misnumbered = securityQuestions(otherAnswers);
    putU32(misnumbered, 8 + 392 * 7, 4);
    setRow("a question numbered apart from its position", "CAM-ON", 7, misnumbered, VESSA_ERR_QUESTION_COUNT,
        [](const QByteArray&) { return secretIs("CAM-ON", "answer8", "Rally") && !secretIs("CAM-ON", "answer4", "Vessel"); });
    // A record the device cannot read is refused before the password is tried: it costs no attempt.
    QByteArray pastFifteen = securityQuestions({ { 3, "Ulm" }, { 7, "Vessel" }, { 16, "Go" } });
    // Has the same length as the right password, so it covers it completely. With both a bad
    // record and a bad password, the error and the untouched count of 5 show which was looked at
    // first.
    putText(pastFifteen, 12548, "Wrong#Pass1");
    setRow("a question past fifteen with a wrong password", "CAM-ON", 7, pastFifteen, VESSA_ERR_QUESTION_COUNT,
        [](const QByteArray&) { return valueIs("CAM-ON", "retriesLeft", 5) && secretIs("CAM-ON", "answer8", "Rally"); });
    // Command 6 reads the questions. Sent through the setting call it is refused even though the
    // record has the right size.
    setRow("a reading command sent as a setting", "CAM-ON", 6, record(13076, 13076), VESSA_ERR_PARAMETER, nothingMore);
    setRow("an unknown command", "CAM-ON", 99, record(16), VESSA_ERR_PARAMETER, nothingMore);
    setRow("a setting for an unknown device", "CAM-GONE", 8, cloudSwitch(2), VESSA_ERR_NO_DEVICE, nothingMore);

    // The 260 bytes are a 4-byte length and a 256-byte text field. The key has 16 characters, and
    // that is the number expected in front.
    row(
        "key export", 260, [](QByteArray& out) { return getConfig("CAM-ON", 1, QByteArray(), out); }, 1, 0,
        [](const QByteArray& out) { return u32At(out, 0) == 16 && textAt(out, 4, 256) == "VKEY-CAM-ON-4f2c"; });
    row(
        "key export for the QR code", 388, [](QByteArray& out) { return getConfig("CAM-ON", 2, QByteArray(), out); }, 1, 0,
        [](const QByteArray& out) { return textAt(out, 4, 384) == "VKEY-CAM-ON-4f2c"; });
    // A 300-byte key cannot fit the 256-byte field. It must be refused rather than cut, and the
    // area must stay all zeros so that no part of the key gets out. The device is added inside the
    // closure because init() clears the list before the row runs.
    row(
        "key export of a key longer than its field", 260,
        [](QByteArray& out) {
            const QByteArray device = "[device]\nserial = CAM-KEY\nmac = 00-00-5e-00-53-15\ncapabilities = new-reset, key-qr\nactivated = yes\n"
                                      "password = Key#Pass1\nkeyData = "
                + QByteArray(300, 'k') + "\n";
            return VESSA_Test_AddDevices(device.constData()) == 1 ? getConfig("CAM-KEY", 1, QByteArray(), out) : -1;
        },
        0, VESSA_ERR_PARAMETER, [](const QByteArray& out) { return out == QByteArray(260, '\0'); });
    // A key that fills its field is handed out whole, the length field naming every byte.
    for (const int width : { 256, 384 }) {
        const QByteArray name = "key export of a key that fills its " + QByteArray::number(width) + " bytes";
        row(
            name.constData(), width + 4,
            [width](QByteArray& out) {
                // The key is exactly as long as its field, leaving no room for a terminator. The
                // reader must go by the length, and the check compares every byte after it.
                const QByteArray device = "[device]\nserial = CAM-FULL\nmac = 00-00-5e-00-53-16\ncapabilities = new-reset, key-qr\nactivated = yes\n"
                                          "password = Key#Pass1\nkeyData = "
                    + QByteArray(width, 'f') + "\n";
                // Command 1 has the 256-byte field and command 2 the 384-byte one; -1 marks a
                // device that could not be added.
                return VESSA_Test_AddDevices(device.constData()) == 1 ? getConfig("CAM-FULL", width == 256 ? 1 : 2, QByteArray(), out) : -1;
            },
            1, 0, [width](const QByteArray& out) { return u32At(out, 0) == unsigned(width) && out.mid(4) == QByteArray(width, 'f'); });
    }
    // One byte less than the 260 that command 1 needs.
    row(
        "key export into a short area", 259, [](QByteArray& out) { return getConfig("CAM-ON", 1, QByteArray(), out); }, 0, VESSA_ERR_PARAMETER, nothingMore);
    row(
        "GUID export", 388,
        [](QByteArray& out) {
            // The caller has to put the area's size into its first four bytes before asking. The
            // row further down that leaves it zero gets a parameter error.
            putU32(out, 0, 388);
            return getConfig("CAM-ON", 5, guidExportInput(RightPassword), out);
        },
        1, 0, [](const QByteArray& out) { return out.mid(4, 128) == QByteArray("0a1b1fee8f9dce5483cb3ab08d83dcbb").leftJustified(128, '\0'); });
    // After a refusal the 384 bytes behind the size field must still be zero, so nothing of the
    // GUID is given away.
    row(
        "GUID export with a wrong password", 388,
        [](QByteArray& out) {
            putU32(out, 0, 388);
            return getConfig("CAM-ON", 5, guidExportInput("Wrong#Pass"), out);
        },
        0, VESSA_ERR_PASSWORD, [](const QByteArray& out) { return out.mid(4) == QByteArray(384, '\0'); });
    row(
        "GUID export without the size field", 388, [](QByteArray& out) { return getConfig("CAM-ON", 5, guidExportInput(RightPassword), out); }, 0,
        VESSA_ERR_PARAMETER, nothingMore);
    // Reading packs the questions together: numbers 2, 8 and 15 come back at positions 0, 1 and 2,
    // unlike the setting record, where question k sits at position k. The flag at 268 + 3 * 392 =
    // 1444 is zero, which marks the end of the used entries.
    row(
        "security questions read without their answers", 13076,
        [](QByteArray& out) {
            putU32(out, 0, 13076);
            return getConfig("CAM-ON", 6, QByteArray(), out);
        },
        1, 0,
        [](const QByteArray& out) {
            const QByteArray hedda("Hedda");
            return u32At(out, 8) == 2 && out.at(268) == 1 && u32At(out, 8 + 392) == 8 && u32At(out, 8 + 2 * 392) == 15 && out.at(268 + 2 * 392) == 1
                && out.at(268 + 3 * 392) == 0 && !out.contains(hedda);
        });
    // The fields follow each other without gaps: QR text from 12 for 256 bytes, the reserved
    // address from 268 for 128, the service mailbox from 396 for 256, ending at the full 652.
    row(
        "e-mail reset request", 652, [](QByteArray& out) { return getConfig("CAM-ON", 21, QByteArray(), out); }, 1, 0,
        [](const QByteArray& out) {
            return textAt(out, 12, 256) == "VRESET:CAM-ON:1701" && textAt(out, 268, 128) == "installer@example.com"
                && textAt(out, 396, 256) == "service@example.org";
        });
    row(
        "e-mail reset request on a device without e-mail", 652, [](QByteArray& out) { return getConfig("CAM-BARE", 21, QByteArray(), out); }, 0,
        VESSA_ERR_DEVICE_DENY, nothingMore);

    // Produces the check for a successful reset. It also compares lastResetType, so a reset that
    // worked by some other way than the one requested would fail.
    const auto passwordIsFresh = [](const char* device, int type) {
        return [=](const QByteArray&) { return secretIs(device, "password", "Fresh#Pass9") && valueIs(device, "lastResetType", type); };
    };
    // For a refused secret: one attempt is gone, as the reply's first byte shows, and the password
    // is still the old one.
    const auto retriesAre
        = [](int retries) { return [=](const QByteArray& out) { return out.at(0) == retries && secretIs("CAM-ON", "password", RightPassword); }; };
    resetRow("reset by the typed secret key", "CAM-ON", resetByText(3, 24, "VRESET-CAM-ON-8b51"), 0, passwordIsFresh("CAM-ON", 3));
    // A wrong key costs an attempt and reports an expired file, while a missing key in the next
    // row gets an error code of its own.
    resetRow("reset by a wrong secret key", "CAM-ON", resetByText(3, 24, "VRESET-CAM-ON-0000"), VESSA_ERR_EXPIRED_FILE, retriesAre(4));
    resetRow("reset without a secret key", "CAM-ON", resetRequest(3), VESSA_ERR_ENCRYPTED_STRING, nothingMore);
    QFile keyFile(m_folder.filePath(QStringLiteral("answer.xml")));
    // The key is followed by two line ends, yet the reset must succeed, so trailing line breaks
    // may not count as part of the key.
    QVERIFY(keyFile.open(QIODevice::WriteOnly) && keyFile.write("VRESET-CAM-ON-8b51\r\n\r\n") > 0);
    // Closing writes the buffered bytes out; the library opens the file by its path later.
    keyFile.close();
    const QByteArray keyPath = QFile::encodeName(keyFile.fileName());
    resetRow("reset by the key file", "CAM-ON", resetByText(2, 280, keyPath), 0, passwordIsFresh("CAM-ON", 2));
    resetRow("reset by a key file that is not there", "CAM-ON", resetByText(2, 280, keyPath + ".gone"), VESSA_ERR_PARAMETER, nothingMore);
    // Only a regular file is read, and never past its limit: the device never ends, and nobody writes to the FIFO.
    resetRow("reset by a key file that is a device", "CAM-ON", resetByText(2, 280, "/dev/zero"), VESSA_ERR_PARAMETER, nothingMore);
    const QByteArray fifoPath = QFile::encodeName(m_folder.filePath(QStringLiteral("answer.fifo")));
    // mkfifo fails when the name is taken, so an existing FIFO is accepted and the table can be
    // built again in the same folder.
    QVERIFY(QFile::exists(QFile::decodeName(fifoPath)) || ::mkfifo(fifoPath.constData(), 0600) == 0);
    resetRow("reset by a key file that is a FIFO", "CAM-ON", resetByText(2, 280, fifoPath), VESSA_ERR_PARAMETER, nothingMore);
    QFile longKey(m_folder.filePath(QStringLiteral("long-answer.xml")));
    // One byte more than 65536. The write result is compared as well, because a shorter file might
    // not be refused for its length.
    QVERIFY(longKey.open(QIODevice::WriteOnly | QIODevice::Truncate) && longKey.write(QByteArray(65537, 'k')) == 65537);
    longKey.close();
    resetRow("reset by a key file past its limit", "CAM-ON", resetByText(2, 280, QFile::encodeName(longKey.fileName())), VESSA_ERR_PARAMETER, nothingMore);
    resetRow("reset by GUID", "CAM-ON", resetByText(4, 540, "0a1b1fee8f9dce5483cb3ab08d83dcbb"), 0, passwordIsFresh("CAM-ON", 4));
    resetRow("reset by a wrong GUID", "CAM-ON", resetByText(4, 540, "ffffffffffffffffffffffffffffffff"), VESSA_ERR_GUID, retriesAre(4));
    resetRow("reset by answers", "CAM-ON", resetByAnswers(answers), 0, passwordIsFresh("CAM-ON", 5));
    resetRow("reset by a wrong answer", "CAM-ON", resetByAnswers({ { 2, "Hedda" }, { 8, "Rally" }, { 15, "Porto" } }), VESSA_ERR_ANSWER, retriesAre(4));
    // Used for answers that are malformed rather than wrong: bad positions or a count other than
    // three. These are refused before being compared, so all five attempts remain.
    const auto noAttemptSpent = [](const QByteArray&) { return valueIs("CAM-ON", "retriesLeft", 5) && secretIs("CAM-ON", "password", RightPassword); };
    resetRow("reset by an answer at position 0", "CAM-ON", resetByAnswers({ { 0, "Hedda" }, { 8, "Rally" }, { 15, "Lisbon" } }), VESSA_ERR_PARAMETER,
        noAttemptSpent);
    resetRow("reset by an answer past question fifteen", "CAM-ON", resetByAnswers({ { 2, "Hedda" }, { 8, "Rally" }, { 16, "Lisbon" } }), VESSA_ERR_PARAMETER,
        noAttemptSpent);
    resetRow("reset by two answers", "CAM-ON", resetByAnswers({ { 2, "Hedda" }, { 8, "Rally" } }), VESSA_ERR_PARAMETER, noAttemptSpent);
    // Three of the four answers are the right ones, so it is the number of answers that is
    // refused.
    resetRow("reset by four answers", "CAM-ON", resetByAnswers({ { 2, "Hedda" }, { 8, "Rally" }, { 15, "Lisbon" }, { 3, "Ulm" } }), VESSA_ERR_PARAMETER,
        noAttemptSpent);
    resetRow("reset by the e-mail verification code", "CAM-ON", resetByText(6, 24, "735102"), 0, passwordIsFresh("CAM-ON", 6));
    resetRow("reset by a wrong e-mail verification code", "CAM-ON", resetByText(6, 24, "000000"), VESSA_ERR_VERIFY_CODE, retriesAre(4));
    resetRow("reset with a wrong size field", "CAM-ON", resetRequest(3, 14255), VESSA_ERR_PARAMETER, nothingMore);
    resetRow("reset of an unknown way", "CAM-ON", resetRequest(9), VESSA_ERR_PARAMETER, nothingMore);
    // CAM-BARE lists no capabilities, so it turns the request down as a whole; the key itself
    // plays no part.
    resetRow("reset of a device without the newer ways", "CAM-BARE", resetByText(3, 24, "VRESET-CAM-ON-8b51"), VESSA_ERR_DEVICE_DENY, nothingMore);
    // The temporary request lives until the call has returned, so passing its constData() is sound
    // here.
    row(
        "reset without a reply area", 0,
        [](QByteArray&) { return VESSA_ResetPasswd("CAM-ON", resetByText(4, 540, "0a1b1fee8f9dce5483cb3ab08d83dcbb").constData()); }, 1, 0,
        passwordIsFresh("CAM-ON", 4));

    row(
        "default password restored", 0, [](QByteArray&) { return VESSA_ResetDefaultPasswd("CAM-ON", "SC-774120"); }, 1, 0,
        [](const QByteArray&) { return secretIs("CAM-ON", "password", "Default#12345"); });
    // Wrong security codes draw on the same counter as wrong passwords: 5 drops to 4.
    row(
        "default password with a wrong security code", 0, [](QByteArray&) { return VESSA_ResetDefaultPasswd("CAM-ON", "SC-000000"); }, 0, VESSA_ERR_VERIFY_CODE,
        [](const QByteArray&) { return secretIs("CAM-ON", "password", RightPassword) && valueIs("CAM-ON", "retriesLeft", 4); });

    // The network and its password come from CAM-ON's wifiNetwork line. A listed network with a
    // wrong password gives a password error, whereas an unlisted one gives a timeout two rows
    // further on.
    row(
        "Wi-Fi check reaches the network", 0, [](QByteArray&) { return VESSA_WifiParamCheck("CAM-ON", "Lab Net", "lab-net-pass"); }, 1, 0, nothingMore);
    row(
        "Wi-Fi check with a wrong password", 0, [](QByteArray&) { return VESSA_WifiParamCheck("CAM-ON", "Lab Net", "lab-net-wrong"); }, 0, VESSA_ERR_PASSWORD,
        nothingMore);
    row(
        "Wi-Fi check of a network out of range", 0, [](QByteArray&) { return VESSA_WifiParamCheck("CAM-ON", "Far Net", "far-net-pass"); }, 0, VESSA_ERR_TIMEOUT,
        nothingMore);
    // CAM-NEW is not activated, and no device password is passed: setting the Wi-Fi network has to
    // work before activation.
    row(
        "Wi-Fi network set", 0, [](QByteArray&) { return VESSA_WifiParamCfg("00-00-5e-00-53-11", "Lab Net", "lab-net-pass"); }, 1, 0,
        [](const QByteArray&) { return deviceText("CAM-NEW", "wifiSsid") == "Lab Net" && secretIs("CAM-NEW", "wifiPassword", "lab-net-pass"); });
    // Five characters, below the minimum of eight. The network name must not be stored either, so
    // the call changes both or neither.
    row(
        "Wi-Fi password shorter than eight", 0, [](QByteArray&) { return VESSA_WifiParamCfg("CAM-NEW", "Lab Net", "short"); }, 0, VESSA_ERR_PARAMETER,
        [](const QByteArray&) { return deviceText("CAM-NEW", "wifiSsid").isEmpty(); });
    row(
        "Wi-Fi network on a device that cannot take one", 0, [](QByteArray&) { return VESSA_WifiParamCfg("CAM-BARE", "Lab Net", "lab-net-pass"); }, 0,
        VESSA_ERR_DEVICE_DENY, nothingMore);
}

// Runs one row. The zeroed area is passed by reference, so a closure can write a size field into
// it before the call and the check sees the result. The error is read straight after the request,
// before the check makes further calls into the library.
void tst_VessaCommands::devicesAnswerRequests()
{
    QFETCH(int, outSize);
    QFETCH(Request, request);
    QFETCH(int, result);
    QFETCH(int, error);
    QFETCH(Check, check);
    QByteArray out(outSize, '\0');

    QCOMPARE(request(out), result);
    QCOMPARE(VESSA_GetLastError(), error);
    QVERIFY(check(out));
}

// CAM-ON uses the default limits and CAM-LOCK its own. A lock time of 0 means that the lock does
// not run out by itself.
void tst_VessaCommands::wrongPasswordsCountDownThenLock_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("lockMinutes");

    QTest::newRow("five attempts, thirty minutes") << QByteArray("CAM-ON") << QByteArray(RightPassword) << 5 << 30;
    QTest::newRow("two attempts, locked until lifted") << QByteArray("CAM-LOCK") << QByteArray("Lock#Pass1") << 2 << 0;
}

// Checks the counter from start to lock. One failure followed by a success must restore the full
// count. Then, with five attempts, the failures report 4, 3, 2 and 1 left, and the fifth one
// locks; with two, the second one does.
void tst_VessaCommands::wrongPasswordsCountDownThenLock()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, password);
    QFETCH(int, retries);
    QFETCH(int, lockMinutes);
    // Asks for DHCP, which both devices support, so the password alone decides whether an attempt
    // succeeds.
    const QByteArray param = netParam("192.0.2.60", "255.255.255.0", 1);
    QByteArray out(128, '\0');
    const auto attempt = [&](const QByteArray& given) {
        // Clears the counters of the previous attempt, so old numbers cannot satisfy the next
        // comparison.
        out.fill('\0');
        return modify(device.constData(), given.constData(), param, out);
    };

    QCOMPARE(attempt("Wrong#Pass"), 0);
    QCOMPARE(int(out.at(0)), retries - 1);
    QCOMPARE(attempt(password), 1);
    for (int left = retries - 1; left > 0; --left) {
        QCOMPARE(attempt("Wrong#Pass"), 0);
        QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PASSWORD));
        QCOMPARE(int(out.at(0)), left);
    }
    QCOMPARE(attempt("Wrong#Pass"), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_LOCKED));
    QCOMPARE(int(out.at(1)), lockMinutes);

    // While the device is locked, even the right password is refused, with the same error and lock
    // time. It works again only after the explicit unlock below.
    QCOMPARE(attempt(password), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_LOCKED));
    QCOMPARE(int(out.at(1)), lockMinutes);

    QCOMPARE(VESSA_Test_UnlockDevice(device.constData()), 1);
    QCOMPARE(attempt(password), 1);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_NOERROR));
}

// Forced results wait for their call and device, and are used up once. The one for CAM-BARE is
// queued first but must not answer the call to CAM-NEW; it is still there when CAM-BARE is called
// at the end.
void tst_VessaCommands::forcedResultAnswersWithoutActing()
{
    VESSA_Test_ForceNextResult("VESSA_ActivateDevice", "CAM-BARE", 5, VESSA_ERR_TIMEOUT);
    VESSA_Test_ForceNextResult("VESSA_ActivateDevice", "CAM-NEW", 7, VESSA_ERR_DEVICE_DENY);
    VESSA_Test_ForceNextResult("VESSA_SendInquiry", nullptr, 3, VESSA_ERR_SEND);

    // The result was registered under the serial number and the call uses the MAC, so both must
    // lead to the same device. The device itself does nothing, as its activated value of 0 shows.
    QCOMPARE(VESSA_ActivateDevice("00-00-5e-00-53-11", "New#Pass1"), 7);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_DEVICE_DENY));
    QCOMPARE(VESSA_Test_GetDeviceValue("CAM-NEW", "activated"), 0);
    QCOMPARE(VESSA_SendInquiry(), 3);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_SEND));

    // The forced result has been spent, so this identical request reaches the device and activates
    // it.
    QCOMPARE(VESSA_ActivateDevice("CAM-NEW", "New#Pass1"), 1);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_NOERROR));
    QCOMPARE(VESSA_Test_CheckPassword("CAM-NEW", "New#Pass1"), 1);
    QCOMPARE(VESSA_ActivateDevice("CAM-BARE", "New#Pass1"), 5);

    // A forced reply answers only the named command, once, cut to the caller's buffer.
    const QByteArray reply = "forced reply";
    VESSA_Test_SetHostileReply("VESSA_GetDeviceConfig", "CAM-ON", 21, reply.constData(), unsigned(reply.size()), 1, 0);
    QByteArray questions = record(13076, 13076);
    QCOMPARE(VESSA_GetDeviceConfig("CAM-ON", 6, nullptr, 0, questions.data(), unsigned(questions.size())), 1);
    QVERIFY(!questions.contains(reply));
    // Eight bytes for a twelve-byte reply: the copy must stop at "forced r" and still report
    // success.
    QByteArray out(8, 'o');
    QCOMPARE(VESSA_GetDeviceConfig("CAM-ON", 21, nullptr, 0, out.data(), unsigned(out.size())), 1);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_NOERROR));
    QCOMPARE(out, reply.left(8));
    // The reply is gone after one use, so the same command now brings the device's own text.
    out = record(652);
    QCOMPARE(VESSA_GetDeviceConfig("CAM-ON", 21, nullptr, 0, out.data(), unsigned(out.size())), 1);
    QCOMPARE(textAt(out, 12, 256), QByteArray("VRESET:CAM-ON:1701"));
}

// A prepared reply is copied over the caller's area in place of the device's answer. The test pins
// its limits: only the named command, only once, no more bytes than the area takes, and no effect
// on the device.
void tst_VessaCommands::hostileReplyFillsTheCallersAreaWithoutActing()
{
    const QByteArray reply(20, '\xff');
    VESSA_Test_SetHostileReply("VESSA_GetDeviceConfig", "CAM-ON", 6, reply.constData(), unsigned(reply.size()), 1, VESSA_NOERROR);

    // Another command to the same device is the device's to answer.
    QByteArray key(260, '\0');
    QCOMPARE(VESSA_GetDeviceConfig("CAM-ON", 1, nullptr, 0, key.data(), unsigned(key.size())), 1);
    // 17 bytes are the 16 of the key and a terminating zero.
    QCOMPARE(key.mid(4, 17), QByteArray("VKEY-CAM-ON-4f2c", 17));

    // No size field: the device itself would refuse this area.
    QByteArray questions(13076, 'q');
    QCOMPARE(VESSA_GetDeviceConfig("00-00-5e-00-53-12", 6, nullptr, 0, questions.data(), unsigned(questions.size())), 1);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_NOERROR));
    // Only the 20 reply bytes are written; the other 13056 keep their 'q', so the area is neither
    // cleared nor padded.
    QCOMPARE(questions, reply + QByteArray(13076 - reply.size(), 'q'));
    // Now the device answers for itself. The area starts with the 0xff bytes left by the reply,
    // which are no valid size field, so it is refused.
    QCOMPARE(VESSA_GetDeviceConfig("CAM-ON", 6, nullptr, 0, questions.data(), unsigned(questions.size())), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PARAMETER));

    // Cut to the caller's area; a wrong password the device never saw costs no attempt.
    const int retries = VESSA_Test_GetDeviceValue("CAM-ON", "retriesLeft");
    const QByteArray counters("\x07\x2a beyond the area");
    // No device is named here, and the reply is still used for the call to CAM-ON.
    VESSA_Test_SetHostileReply("VESSA_ModifyDeviceNetParam_V40", nullptr, 0, counters.constData(), unsigned(counters.size()), 0, VESSA_ERR_LOCKED);
    const QByteArray param = netParam("192.0.2.70", "255.255.255.0", 0);
    QByteArray out(4, 'o');
    // The stated size is 2 although the buffer has 4 bytes, so the last two must keep their 'o'. A
    // write past the stated size would show up without leaving the buffer.
    QCOMPARE(VESSA_ModifyDeviceNetParam_V40("CAM-ON", "Wrong#Pass1", reinterpret_cast<const VessaNetParam*>(param.constData()), out.data(), 2), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_LOCKED));
    QCOMPARE(out, QByteArray("\x07\x2aoo"));
    QCOMPARE(VESSA_Test_GetDeviceValue("CAM-ON", "retriesLeft"), retries);
}

// Checks that the record of a call holds copies of the argument bytes taken on entry. The first
// call fails on its password and is recorded all the same.
void tst_VessaCommands::callLogKeepsArgumentBytesAsTheCallBegan()
{
    const QByteArray param = netParam("192.0.2.70", "255.255.255.0", 0);
    QByteArray out(128, 'o');
    VESSA_Test_ClearCalls();

    QCOMPARE(modify("00-00-5e-00-53-12", "Wrong#Pass", param, out), 0);
    QCOMPARE(VESSA_SetDeviceConfig("CAM-ON", 15, wifiSetting(2, 1).constData(), 148, nullptr, 0), 1);

    QCOMPARE(VESSA_Test_CallCount(), 2);
    char name[64] = {};
    QCOMPARE(VESSA_Test_CallName(0, name, sizeof name), 1);
    QCOMPARE(QByteArray(name), QByteArray("VESSA_ModifyDeviceNetParam_V40"));
    // Gets the length first, then the bytes. A negative length is a code and not a size, so it is
    // returned as text, which lets the lines below compare it like any other argument.
    const auto arg = [](int call, int index) {
        const int length = VESSA_Test_CallArg(call, index, nullptr, 0);
        QByteArray bytes(qMax(length, 0), '\0');
        VESSA_Test_CallArg(call, index, bytes.data(), unsigned(bytes.size()));
        return length < 0 ? QByteArray::number(length) : bytes;
    };
    QCOMPARE(VESSA_Test_CallArgCount(0), 5);
    // Text arguments are kept with their terminator: 17 characters and a zero make 18.
    QCOMPARE(arg(0, 0), QByteArray("00-00-5e-00-53-12", 18));
    QCOMPARE(arg(0, 1), QByteArray("Wrong#Pass", 11));
    QCOMPARE(arg(0, 2), param);
    // The call writes its counters into this buffer, but the log must show the 'o' bytes from
    // before.
    QCOMPARE(arg(0, 3), QByteArray(128, 'o'));
    // Numbers are logged as four bytes, lowest first: 128 is 0x80, and command 15 further down is
    // 0x0f.
    QCOMPARE(arg(0, 4), QByteArray("\x80\0\0\0", 4));
    QCOMPARE(VESSA_Test_CallName(1, name, sizeof name), 1);
    QCOMPARE(QByteArray(name), QByteArray("VESSA_SetDeviceConfig"));
    QCOMPARE(arg(1, 1), QByteArray("\x0f\0\0\0", 4));
    QCOMPARE(arg(1, 2), wifiSetting(2, 1));
    // A null pointer is logged as -1. The call has six arguments, numbered 0 to 5, so asking for
    // index 6 gives -2.
    QCOMPARE(arg(1, 4), QByteArray("-1"));
    QCOMPARE(arg(1, 6), QByteArray("-2"));
}

void tst_VessaCommands::resetRequestIsReadNoFurtherThanItsSizeField()
{
    // A request whose size field is not the record's may be no longer than that field: neither
    // the log nor the device may read past it.
    const QByteArray shortRequest = record(8, 8);
    QByteArray out(256, '\0');
    VESSA_Test_ClearCalls();

    QCOMPARE(VESSA_ResetPasswd_V40("CAM-ON", shortRequest.constData(), out.data()), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PARAMETER));
    QCOMPARE(VESSA_ResetPasswd("CAM-ON", shortRequest.constData()), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PARAMETER));

    // The second reset is call 2, because the VESSA_GetLastError between the two is recorded as
    // call 1.
    for (int call : { 0, 2 }) {
        QByteArray logged(4, '\0');
        // Just the 4 bytes of the size field are logged, not all 8 of the buffer: once the size is
        // found wrong, nothing behind it is read.
        QCOMPARE(VESSA_Test_CallArg(call, 1, logged.data(), unsigned(logged.size())), 4);
        QCOMPARE(logged, shortRequest.left(4));
    }
    QVERIFY(valueIs("CAM-ON", "retriesLeft", 5));
}

// Passes every kind of secret through the calls with logging on, then searches the file for each.
// The order matters little to the devices, because the second reset uses the GUID and the default
// password needs only the security code.
void tst_VessaCommands::logFileHoldsNoSecretAndIsOwnerOnly()
{
    QVERIFY(m_folder.isValid());
    const QString path = m_folder.filePath(QStringLiteral("VessaLibrary.log"));
    {
        // A log that others may read already exists. Setting the mode only when a file is created
        // would leave it as it is, so the 0600 expected at the end requires the library to narrow
        // it.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QCOMPARE(VESSA_SetLogToFile(3, QFile::encodeName(m_folder.path()).constData(), 1), 1);

    QByteArray out(256, '\0');
    QCOMPARE(VESSA_ActivateDevice("CAM-NEW", "New#Pass1"), 1);
    QCOMPARE(modify("CAM-ON", "Wrong#Pass", netParam("192.0.2.70", "255.255.255.0", 0), out), 0);
    QCOMPARE(setConfig("CAM-ON", 9, verificationCode("cloud246"), out), 1);
    QCOMPARE(setConfig("CAM-ON", 16, channelPassword("Channel#Pass1"), out), 1);
    QCOMPARE(VESSA_ResetPasswd_V40("CAM-ON", resetByAnswers({ { 2, "Hedda" }, { 8, "Rally" }, { 15, "Lisbon" } }).constData(), out.data()), 1);
    QCOMPARE(VESSA_ResetPasswd_V40("CAM-ON", resetByText(4, 540, "0a1b1fee8f9dce5483cb3ab08d83dcbb").constData(), out.data()), 1);
    QCOMPARE(VESSA_ResetDefaultPasswd("CAM-ON", "SC-774120"), 1);
    // Level 0 ends logging, so the file is complete when it is read and later tests do not write
    // to it.
    QCOMPARE(VESSA_SetLogToFile(0, nullptr, 0), 1);

    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    // Without these two checks, an empty log would pass the search for secrets.
    QVERIFY(content.contains("VESSA_ActivateDevice"));
    QVERIFY(content.contains("VESSA_ResetDefaultPasswd"));
    // The GUID is given by its first twelve digits only, so a shortened GUID in the log would be
    // found too.
    const QList<QByteArray> secrets = { "New#Pass1", "Wrong#Pass", RightPassword, "Fresh#Pass9", "cloud246", "Channel#Pass1", "Hedda", "Lisbon", "0a9b8c7d6e5f",
        "SC-774120", "Default#12345" };
    for (const QByteArray& secret : secrets)
        QVERIFY2(!content.contains(secret), secret.constData());
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also contains.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
}

void tst_VessaCommands::logRefusesAFifoWithoutWaiting_data()
{
    QTest::addColumn<bool>("read");
    // With a reader, a writer that waits is let go at once and fails here instead of hanging.
    QTest::newRow("a FIFO that another process reads") << true;
    QTest::newRow("a FIFO that nobody reads") << false;
}

void tst_VessaCommands::logRefusesAFifoWithoutWaiting()
{
    QFETCH(bool, read);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("VessaLibrary.log")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // O_NONBLOCK lets the reading end open at once although nobody has the writing end open.
    const int reader = read ? ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    QCOMPARE(reader >= 0, read);

    // A FIFO under the log's name must be refused straight away. Opening one for writing normally
    // blocks until a reader appears, which would hang the calling program.
    QCOMPARE(VESSA_SetLogToFile(3, QFile::encodeName(folder.path()).constData(), 1), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PARAMETER));
    // No log is kept: the next calls write nowhere.
    QCOMPARE(VESSA_ActivateDevice("CAM-NEW", "New#Pass1"), 1);
    if (reader >= 0) {
        char byte = 0;
        // A result of 0 means that no bytes are waiting and no writer has the FIFO open. A writer
        // still holding it would give -1 instead on this non-blocking descriptor.
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
        ::close(reader);
    }
    struct stat status;
    // lstat looks at the name itself, showing that the FIFO was not removed and replaced by a
    // regular file.
    QCOMPARE(::lstat(fifo.constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// Both modes are needed: one would empty the file at the start and the other would append to it.
void tst_VessaCommands::logLeavesAFileWithAnotherNameAlone_data()
{
    QTest::addColumn<int>("autoDelete");
    QTest::newRow("a log emptied at the start") << 1;
    QTest::newRow("a log kept") << 0;
}

void tst_VessaCommands::logLeavesAFileWithAnotherNameAlone()
{
    // A second name planted as the log's: emptying the log or narrowing its permissions would do
    // that to the file behind the other name.
    QFETCH(int, autoDelete);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray other = QFile::encodeName(folder.filePath(QStringLiteral("elsewhere.txt")));
    QFile usersFile(QFile::decodeName(other));
    QVERIFY(usersFile.open(QIODevice::WriteOnly));
    QCOMPARE(usersFile.write("the user's own"), qint64(14));
    usersFile.close();
    // Set explicitly because the mode of a newly created file depends on the umask, and the test
    // compares with exactly 0644 at the end.
    QCOMPARE(::chmod(other.constData(), 0644), 0);
    // A hard link makes both names refer to one file, so whatever is done to the log is visible
    // through the other name.
    QCOMPARE(::link(other.constData(), QFile::encodeName(folder.filePath(QStringLiteral("VessaLibrary.log"))).constData()), 0);

    QCOMPARE(VESSA_SetLogToFile(3, QFile::encodeName(folder.path()).constData(), autoDelete), 0);
    QCOMPARE(VESSA_GetLastError(), int(VESSA_ERR_PARAMETER));
    // Makes a call that would be logged. The content check below then also shows that the refused
    // log was not kept open for writing.
    QCOMPARE(VESSA_ActivateDevice("CAM-NEW", "New#Pass1"), 1);
    QVERIFY(usersFile.open(QIODevice::ReadOnly));
    QCOMPARE(usersFile.readAll(), QByteArray("the user's own"));
    struct stat status;
    QCOMPARE(::stat(other.constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0644));
}

void tst_VessaCommands::logWithoutFolderGoesToTheStateFolder()
{
    // Asked for without a folder, the log was written, and emptied at every start, in whatever
    // folder the program was started from.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString working = folder.filePath(QStringLiteral("working"));
    const QString state = folder.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(working));
    // Sits in the working folder under the log's own name, so a log started there would empty or
    // extend it.
    QFile usersFile(working + QStringLiteral("/VessaLibrary.log"));
    QVERIFY(usersFile.open(QIODevice::WriteOnly));
    QCOMPARE(usersFile.write("the user's own"), qint64(14));
    usersFile.close();
    // The working folder and the environment variable belong to the whole process, so both are
    // saved and put back for the tests that follow.
    const QString previous = QDir::currentPath();
    const QByteArray previousState = qgetenv("XDG_STATE_HOME");
    QVERIFY(QDir::setCurrent(working));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));

    // The three results are stored and compared only after the restore. QCOMPARE returns from the
    // function on failure, which would leave later tests in a deleted folder with a changed
    // environment.
    const int started = VESSA_SetLogToFile(3, nullptr, 1);
    const int activated = VESSA_ActivateDevice("CAM-NEW", "New#Pass1");
    const int ended = VESSA_SetLogToFile(0, nullptr, 0);
    QDir::setCurrent(previous);
    // A null value means that the variable was not set, which differs from set but empty, so it is
    // removed again rather than set to nothing.
    if (previousState.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", previousState);

    QCOMPARE(started, 1);
    QCOMPARE(activated, 1);
    QCOMPARE(ended, 1);
    QVERIFY(usersFile.open(QIODevice::ReadOnly));
    QCOMPARE(usersFile.readAll(), QByteArray("the user's own"));
    // The test never created the state folder, so the library must have made it together with its
    // vessa subfolder, which the last check wants open to the owner alone.
    QFile log(state + QStringLiteral("/vessa/VessaLibrary.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("VESSA_ActivateDevice"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(state + QStringLiteral("/vessa")).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
}

// Runs without a display. The .moc include below is needed because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(tst_VessaCommands)
#include "tst_VessaCommands.moc"
