/*
 * Turns the library's discovery record into the program's own one and supplies the helpers for
 * fixed-width text, codec checks and MAC keys. The compile-time checks tie the conversion to the
 * library's offsets, so a changed SDK layout stops the build instead of shifting fields. Both
 * macKey() overloads run one hash, because records are indexed from their raw field and looked up
 * from a QString.
 */
#include "VessaDeviceInfo.h"

#include "vessa/VessaSdk.h"

#include "InitGuiModule.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>

static_assert(sizeof(VessaLibraryDeviceInfo) >= 560, "library record reaches offset 559");
static_assert(offsetof(VessaLibraryDeviceInfo, tailByte519) == 519 && offsetof(VessaLibraryDeviceInfo, sdkServicePort) == 520, "library tail");
static_assert(offsetof(VessaLibraryDeviceInfo, tailByte524) == 524 && offsetof(VessaLibraryDeviceInfo, tailText527) == 527, "library tail text");
static_assert(offsetof(VessaLibraryDeviceInfo, validity) == offsetof(VessaDeviceInfo, validity), "shared head");

VessaDeviceInfo deviceInfoFromLibraryRecord(const VessaLibraryDeviceInfo& libraryRecord)
{
    VessaDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    // The first 500 bytes share one layout; the tail is packed from fields further out.
    std::memcpy(&info, &libraryRecord, offsetof(VessaDeviceInfo, sdkServicePort));
    // Offset 520 in the library's record but 500 here, so the block copy above has to stop before
    // it.
    info.sdkServicePort = libraryRecord.sdkServicePort;
    info.emailResetType = libraryRecord.tailByte519;
    info.passwordRuleType = libraryRecord.tailByte524;
    std::memcpy(info.userName, libraryRecord.tailText527, sizeof info.userName);
    return info;
}

QByteArray fixedFieldBytes(const char* field, int width)
{
    // The search ends at the field's width: a 48-byte serial number without a NUL gives length 48
    // and does not run on into the MAC.
    const void* end = std::memchr(field, '\0', size_t(width));
    const int length = end ? int(static_cast<const char*>(end) - field) : width;
    return QByteArray(field, length);
}

bool setFixedFieldBytes(char* field, int width, const QByteArray& bytes)
{
    if (bytes.size() > width)
        return false;
    // Cleared first, so a shorter text leaves no tail of the longer one it replaces.
    std::memset(field, 0, size_t(width));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

bool isLatin1Text(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() <= 0xff; });
}

bool isGuiCodecText(const QString& text)
{
    QTextCodec* codec = kelui::GetGuiTextCodec();
    return codec->toUnicode(codec->fromUnicode(text)) == text;
}

void registerDeviceMetaTypes()
{
    qRegisterMetaType<VessaDeviceInfo>("VessaDeviceInfo");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    qRegisterMetaType<ModifyPage>("ModifyPage");
}

namespace {

// FNV-1a over the characters' code points: a field's bytes are its Latin-1 characters.
template <typename Character> uint macKeyOf(const Character* characters, int length)
{
    uint key = 2166136261u;
    for (int i = 0; i < length; ++i) {
        key ^= uint(characters[i]);
        key *= 16777619u;
    }
    return key;
}

}

uint macKey(const QString& mac) { return macKeyOf(mac.utf16(), mac.size()); }

// Read as uchar because plain char may be signed: byte 0xE9 would widen to 0xFFFFFFE9 and miss the
// key of the UTF-16 unit 0x00E9.
uint macKey(QLatin1String mac) { return macKeyOf(reinterpret_cast<const uchar*>(mac.data()), mac.size()); }
