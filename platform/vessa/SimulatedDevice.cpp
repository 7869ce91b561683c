/*
 * Works out what one simulated device shows of itself: whether an id names it, how long its lock
 * lasts and the record discovery reports. The record is built afresh from the current fields on
 * each call, so two records taken around a request show whether it changed anything visible. The
 * assertions pin the record's size and offsets at compile time, so a changed field in the SDK
 * header stops the build instead of shifting the bytes a caller reads.
 */
#include "SimulatedDevice.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>

namespace vessa {

static_assert(sizeof(VessaLibraryDeviceInfo) == 560, "the discovery record is 560 bytes");
static_assert(offsetof(VessaLibraryDeviceInfo, serialNumber) == 12, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, mac) == 60, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, ipv4Address) == 80, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, devicePort) == 116, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, softwareVersion) == 128, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, reportKind) == 272, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, deviceType) == 276, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, ipv4Gateway) == 324, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, ipv6Address) == 340, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, ipv6Gateway) == 386, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, ipv6PrefixLength) == 432, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, capability) == 433, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, httpPort) == 436, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, notActivated) == 459, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, recoveryCapability) == 484, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, cloudStatus) == 486, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, validity) == 488, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, reserved492) == 492, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, wifiRegionMask) == 496, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, extraCapability) == 499, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, tailByte519) == 519, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, sdkServicePort) == 520, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, tailByte524) == 524, "record layout");
static_assert(offsetof(VessaLibraryDeviceInfo, tailText527) == 527, "record layout");

namespace {

    // Copies at most Width bytes and writes no terminator: a text as long as the field leaves no
    // zero behind it, and after a shorter one the rest keeps what it held. With a field of 4,
    // "abc" leaves the fourth byte untouched, so the record must be zeroed first.
    template <std::size_t Width> void putText(char (&field)[Width], const std::string& text) { std::memcpy(field, text.data(), std::min(Width, text.size())); }

}

bool sameMac(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads b as far as a goes. Separators count,
    // so "aa:bb" equals "AA:BB" but not "aa-bb". The casts are needed because std::tolower is
    // undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An empty id is turned away first, or it would match a device that has no serial or no MAC.
bool SimulatedDevice::isNamedBy(const std::string& id) const { return !id.empty() && (id == serial || sameMac(id, mac)); }

int SimulatedDevice::remainingLockMinutes(Clock::time_point now) const
{
    // Zero stands both for an unlocked device and for a lock without an end, so a caller that must
    // tell them apart has to look at locked as well.
    if (!locked || lockMinutes == 0 || now >= lockedUntil)
        return 0;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(lockedUntil - now).count();
    // Adding 59 before the division rounds up: 60 seconds give 119 / 60 = 1 minute, 61 seconds
    // give 120 / 60 = 2.
    return static_cast<int>((seconds + 59) / 60);
}

VessaLibraryDeviceInfo SimulatedDevice::record(int reportKind) const
{
    VessaLibraryDeviceInfo r;
    // Clears the padding along with the fields, as SimulatedNetwork::onDevice() compares two
    // records with memcmp and stray bytes would pass for a change.
    std::memset(&r, 0, sizeof r);
    putText(r.serialNumber, serial);
    putText(r.mac, mac);
    putText(r.ipv4Address, ipv4);
    putText(r.ipv4Mask, mask);
    r.reserved112 = typeCode;
    r.devicePort = devicePort;
    r.channelCount = channels;
    putText(r.softwareVersion, softwareVersion);
    putText(r.dspVersion, dspVersion);
    putText(r.startTime, startTime);
    r.reportKind = reportKind;
    putText(r.deviceType, deviceType);
    putText(r.ipv4Gateway, gateway);
    putText(r.ipv6Address, ipv6);
    putText(r.ipv6Gateway, ipv6Gateway);
    // Here and in the other casts to unsigned char below, the low eight bits are kept, so a
    // setting of 256 would go out as 0.
    r.ipv6PrefixLength = static_cast<unsigned char>(ipv6Prefix);
    r.capability = capability;
    r.dhcpEnabled = dhcp ? 1 : 0;
    r.detailsPresent = detailsPresent ? 1 : 0;
    r.httpPort = static_cast<unsigned short>(httpPort);
    // The record states the opposite of the field: an activated device sends 0.
    r.notActivated = activated ? 0 : 1;
    r.recoveryCapability = recovery;
    r.cloudSupported = static_cast<unsigned char>(cloudSupported);
    r.cloudStatus = static_cast<unsigned char>(cloudStatus);
    r.validity = 0;
    r.reserved492 = static_cast<unsigned char>(cloudCodeState); // the cloud verification-code state
    r.wifiRegionMask = static_cast<unsigned char>(wifiRegionMask);
    r.wifiEnhancement = static_cast<unsigned char>(wifiEnhancement);
    r.wifiRegion = static_cast<unsigned char>(wifiRegion);
    r.extraCapability = extra;
    r.tailByte519 = static_cast<unsigned char>(emailResetType);
    r.sdkServicePort = sdkServicePort;
    r.tailByte524 = static_cast<unsigned char>(passwordRule);
    putText(r.tailText527, userName);
    return r;
}

}
