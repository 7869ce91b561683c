/*
 * Describes a device as plain public fields that requests read and change directly. record()
 * copies the visible part into the discovery record, and a change there is what makes the network
 * report the device again; passwords, codes and keys are left out of it, so changing one of those
 * alone reports nothing. Nothing here locks: the devices of the network are guarded by
 * SimulatedNetwork's mutex.
 */
#ifndef VESSA_SIMULATEDDEVICE_H
#define VESSA_SIMULATEDDEVICE_H

#include "vessa/VessaSdk.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vessa {

using Clock = std::chrono::steady_clock;

// Capability bits of the discovery record, by the byte that carries them.
enum : std::uint8_t {
    CapIpv6 = 0x01,
    CapIpv6Modifiable = 0x02,
    CapDhcp = 0x04,
    CapNewReset = 0x40,
    CapResetIpc = 0x80,
};
enum : std::uint8_t {
    RecoveryKeyQr = 0x01,
    RecoveryResetFlag = 0x02,
    RecoveryGuid = 0x04,
    RecoveryQuestions = 0x08,
    RecoveryWifiEnhancement = 0x80,
};
enum : std::uint8_t {
    ExtraChannelPassword = 0x01,
    ExtraReservedEmail = 0x02,
    ExtraWifiSsid = 0x04,
};

struct WifiNetwork {
    std::string ssid;
    std::string password;
};

/* One device of the simulated network: what it reports and what it keeps to itself. */
struct SimulatedDevice {
    std::string serial;
    std::string mac;
    std::string deviceType;
    int typeCode = 0;
    std::string softwareVersion;
    std::string dspVersion;
    std::string startTime;
    int channels = 1;

    std::string ipv4;
    std::string mask;
    std::string gateway;
    std::string ipv6;
    std::string ipv6Gateway;
    int ipv6Prefix = 0;
    int devicePort = 8000;
    int httpPort = 80;
    int sdkServicePort = 0;
    bool dhcp = false;
    bool detailsPresent = true;

    std::uint8_t capability = 0;
    std::uint8_t recovery = 0;
    std::uint8_t extra = 0;

    int cloudSupported = 0;
    int cloudStatus = 0;
    int cloudCodeState = 0;
    int wifiRegionMask = 0;
    int wifiRegion = 0;
    int wifiEnhancement = 0;
    int emailResetType = 0;
    int passwordRule = 0;
    std::string userName;

    bool activated = false;
    std::string password;
    std::string verificationCode;
    std::string channelPassword;
    std::string wifiSsid;
    std::string wifiPassword;
    std::vector<WifiNetwork> wifiNetworks;
    std::map<int, std::string> answers;
    std::string guid;
    std::string reservedEmail;
    std::string serviceMailbox;
    std::string emailQrText;
    std::string emailCode;
    std::string keyData;
    std::string resetKey;
    std::string securityCode;
    std::string defaultPassword;

    int maxRetries = 5;
    int lockMinutes = 30;
    // Nothing here ties this to maxRetries, so code that gives a device another maximum has to set
    // both.
    int retriesLeft = 5;
    bool locked = false;
    // Has a meaning only while locked is set and lockMinutes is not 0. Clock is a steady clock, so
    // setting the system's date neither shortens nor lengthens a lock.
    Clock::time_point lockedUntil;

    // What the discovery side told the callback about this device.
    bool reported = false;
    // Set together with reported when the report is queued, which is before the callback has seen
    // it.
    int lastReportKind = 0;

    int lastResetType = 0;
    int lastResetIpc = 0;

    // The serial must match letter for letter, while the MAC may differ in case.
    bool isNamedBy(const std::string& id) const;
    /* Minutes the lock still lasts, rounded up; 0 when the lock has no end. */
    int remainingLockMinutes(Clock::time_point now) const;
    // The kind comes from the caller and is not read from lastReportKind; onDevice() passes 0 for
    // records it makes just to compare.
    VessaLibraryDeviceInfo record(int reportKind) const;
};

bool sameMac(const std::string& a, const std::string& b);

}

#endif
