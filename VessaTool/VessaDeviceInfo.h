#ifndef VESSATOOL_VESSADEVICEINFO_H
#define VESSATOOL_VESSADEVICEINFO_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstddef>

struct VessaLibraryDeviceInfo;

/**
 * One discovered device as the program keeps it: 540 bytes, little-endian, every text a NUL-padded
 * 8-bit string of fixed width that carries no terminator when it fills its field. The first 500
 * bytes are the library record's; the tail is packed from four of the library's later fields.
 * Subsystems read it by offset, so the layout is a contract (checked below).
 */
struct VessaDeviceInfo {
    char reserved0[12];
    char serialNumber[48];
    char mac[20];
    char ipv4Address[16];
    char ipv4Mask[16];
    int deviceTypeCode;
    int devicePort;
    int channelCount;
    int reserved124;
    char softwareVersion[48];
    char dspVersion[48];
    char startTime[48];
    int reportKind;
    char deviceType[24];
    char reserved300[24];
    char ipv4Gateway[16];
    char ipv6Address[46];
    char ipv6Gateway[46];
    unsigned char ipv6PrefixLength;
    unsigned char capability;
    unsigned char dhcpEnabled;
    unsigned char detailsPresent;
    unsigned short httpPort;
    unsigned short reserved438;
    char reserved440[16];
    unsigned short reserved456;
    unsigned char reserved458;
    unsigned char notActivated;
    char reserved460[24];
    unsigned char recoveryCapability;
    unsigned char cloudSupported;
    unsigned char cloudStatus;
    unsigned char reserved487;
    int validity;
    unsigned char cloudCodeState;
    unsigned char reserved493;
    unsigned short reserved494;
    unsigned char wifiRegionMask;
    unsigned char wifiEnhancement;
    unsigned char wifiRegion;
    unsigned char extraCapability;
    int sdkServicePort;
    unsigned char emailResetType;
    unsigned char passwordRuleType;
    char userName[33];
    char padding539;
};

// Plain bytes: vectors of records grow by reallocating in place instead of copying record by record.
Q_DECLARE_TYPEINFO(VessaDeviceInfo, Q_PRIMITIVE_TYPE);

/** Report kinds at offset 272. */
enum VessaReportKind { ReportOnline = 1, ReportUpdated = 2, ReportOffline = 3, ReportOnlineReply = 4 };

/** Capability bits of offset 433. */
enum VessaCapability : unsigned char {
    CapabilityIpv6 = 0x01,
    CapabilityIpv6Modifiable = 0x02,
    CapabilityDhcp = 0x04,
    CapabilityNewReset = 0x40,
    CapabilityResetFlag = 0x80,
};

/**
 * The network-parameter record of the library's modify call, and what the store reads from and
 * writes into a device record: 316 bytes, little-endian.
 */
struct VessaNetParam {
    char ipv4Address[16];
    char ipv4Mask[16];
    char ipv4Gateway[16];
    char ipv6Address[128];
    char ipv6Gateway[128];
    unsigned short devicePort;
    unsigned char ipv6PrefixLength;
    unsigned char dhcpEnabled;
    unsigned short httpPort;
    unsigned char padding[2];
    int sdkServicePort;
};

static_assert(sizeof(VessaDeviceInfo) == 540, "device record is 540 bytes");
static_assert(offsetof(VessaDeviceInfo, serialNumber) == 12 && offsetof(VessaDeviceInfo, mac) == 60, "record keys");
static_assert(offsetof(VessaDeviceInfo, ipv4Address) == 80 && offsetof(VessaDeviceInfo, ipv4Mask) == 96, "IPv4 fields");
static_assert(offsetof(VessaDeviceInfo, devicePort) == 116 && offsetof(VessaDeviceInfo, softwareVersion) == 128, "ports");
static_assert(offsetof(VessaDeviceInfo, startTime) == 224 && offsetof(VessaDeviceInfo, reportKind) == 272, "report kind");
static_assert(offsetof(VessaDeviceInfo, deviceType) == 276 && offsetof(VessaDeviceInfo, ipv4Gateway) == 324, "type, gateway");
static_assert(offsetof(VessaDeviceInfo, ipv6Address) == 340 && offsetof(VessaDeviceInfo, ipv6Gateway) == 386, "IPv6 fields");
static_assert(offsetof(VessaDeviceInfo, ipv6PrefixLength) == 432 && offsetof(VessaDeviceInfo, httpPort) == 436, "flags");
static_assert(offsetof(VessaDeviceInfo, notActivated) == 459 && offsetof(VessaDeviceInfo, recoveryCapability) == 484, "state");
static_assert(offsetof(VessaDeviceInfo, cloudStatus) == 486 && offsetof(VessaDeviceInfo, validity) == 488, "cloud");
static_assert(offsetof(VessaDeviceInfo, wifiRegionMask) == 496 && offsetof(VessaDeviceInfo, extraCapability) == 499, "Wi-Fi");
static_assert(offsetof(VessaDeviceInfo, sdkServicePort) == 500 && offsetof(VessaDeviceInfo, emailResetType) == 504, "tail");
static_assert(offsetof(VessaDeviceInfo, passwordRuleType) == 505 && offsetof(VessaDeviceInfo, userName) == 506, "tail text");
static_assert(sizeof(VessaNetParam) == 316, "net parameter record is 316 bytes");
static_assert(offsetof(VessaNetParam, ipv6Address) == 48 && offsetof(VessaNetParam, ipv6Gateway) == 176, "IPv6 params");
static_assert(offsetof(VessaNetParam, devicePort) == 304 && offsetof(VessaNetParam, ipv6PrefixLength) == 306, "port params");
static_assert(offsetof(VessaNetParam, dhcpEnabled) == 307 && offsetof(VessaNetParam, httpPort) == 308, "DHCP, HTTP");
static_assert(offsetof(VessaNetParam, sdkServicePort) == 312, "service port param");

/**
 * Ten texts describing one selected device: 0 row ID, 1 device type, 2 IPv4 address, 3 serial
 * number, 4 MAC, 5 modification or activation result, 6 Wi-Fi result, 7 GUID-export status,
 * 8 channel-password result, 9 reserved-e-mail status. A default one holds ten empty strings.
 *
 * Text 5 is translated; what it says is kept beside it as @c result, which is what code compares
 * (the text's translation depends on the class that wrote it).
 */
struct DeviceInfo {
    enum class Result { None, Succeeded, PartlySucceeded, Failed };

    static constexpr int Count = 10;
    QString texts[Count];
    Result result = Result::None;

    /** Sets text 5 and the result it reports. */
    void setResult(Result state, const QString& text)
    {
        result = state;
        texts[5] = text;
    }

    QString& operator[](int index) { return texts[index]; }
    const QString& operator[](int index) const { return texts[index]; }
};

/** The selection kind the table page hands to the right-hand pane. */
enum ModifyPage {
    OneActivated = 0,
    SeveralActivated = 1,
    OneNotActivated = 2,
    SeveralNotActivated = 3,
    MixedActivation = 4,
};

/** The device record built from the library's record: zero-filled, then copied field by field. */
VessaDeviceInfo deviceInfoFromLibraryRecord(const VessaLibraryDeviceInfo& libraryRecord);

/** A fixed-width 8-bit text field, read up to its first NUL but never past @p width. */
QByteArray fixedFieldBytes(const char* field, int width);

template <std::size_t N> QByteArray fixedFieldBytes(const char (&field)[N]) { return fixedFieldBytes(field, int(N)); }

/** The same field as Latin-1 text, as the store compares its keys; made straight from the field. */
template <std::size_t N> QString fixedFieldLatin1(const char (&field)[N]) { return QString::fromLatin1(field, int(qstrnlen(field, N))); }

/** The same field in place, to compare with a text without making one. */
template <std::size_t N> QLatin1String fixedFieldView(const char (&field)[N]) { return QLatin1String(field, int(qstrnlen(field, N))); }

/**
 * The key a MAC text is found by in an index: the same for a text and for a field of the same
 * characters. Kept in place of the text, it leaves the index nothing to free but its nodes.
 */
uint macKey(const QString& mac);
uint macKey(QLatin1String mac);

/**
 * Copies @p bytes into a fixed-width field and zero-fills the rest. Refuses (returns false,
 * field untouched) when the bytes do not fit: cutting a password silently locks the user out.
 * A text of exactly the field's width is stored without a terminator.
 */
bool setFixedFieldBytes(char* field, int width, const QByteArray& bytes);

template <std::size_t N> bool setFixedFieldBytes(char (&field)[N], const QByteArray& bytes) { return setFixedFieldBytes(field, int(N), bytes); }

/** True when toLatin1() keeps every character: a text for a Latin-1 field must not turn into "?". */
bool isLatin1Text(const QString& text);

/**
 * True when the toolkit's codec carries every character there and back: a codec that lacks one
 * (GB2312 has no "\u00df") sends "?" in its place, and a password sent so can never match.
 */
bool isGuiCodecText(const QString& text);

/** Registers "VessaDeviceInfo" and "DeviceInfo" with the meta-type system; safe to call again. */
void registerDeviceMetaTypes();

Q_DECLARE_METATYPE(VessaDeviceInfo)
Q_DECLARE_METATYPE(DeviceInfo)

#endif
