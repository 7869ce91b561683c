/*
 * Boils device records down to the fields a selection's summary needs and adds them up one device
 * at a time. DeviceFacts::of copies the fields, add() updates the counters, and ofStored() does
 * both for a list after reading each record from the store. An empty selection leaves the counts
 * at zero and both "alike" flags true; a flag that has turned false stays false.
 */
#include "SelectionSummary.h"

#include "VessaDeviceInfoManager.h"

namespace VessaTool {

namespace {

    // The regions the pane's list can name; a bit beyond them offers nothing.
    constexpr int namedRegions = 0x3f;
    // Tested in recoveryCapability; the two bits below are tested in extraCapability.
    constexpr unsigned char enhancementSupport = 0x80;
    constexpr unsigned char channelPasswordSupport = 0x01;
    constexpr unsigned char wifiNetworkSupport = 0x04;

}

DeviceFacts DeviceFacts::of(const VessaDeviceInfo& record)
{
    DeviceFacts facts;
    facts.deviceTypeCode = record.deviceTypeCode;
    facts.devicePort = record.devicePort;
    facts.httpPort = record.httpPort;
    facts.notActivated = record.notActivated;
    facts.detailsPresent = record.detailsPresent;
    facts.recoveryCapability = record.recoveryCapability;
    facts.cloudSupported = record.cloudSupported;
    facts.cloudStatus = record.cloudStatus;
    facts.wifiRegionMask = record.wifiRegionMask;
    facts.wifiEnhancement = record.wifiEnhancement;
    facts.wifiRegion = record.wifiRegion;
    facts.extraCapability = record.extraCapability;
    return facts;
}

void SelectionSummary::add(const DeviceFacts& facts)
{
    // Must run before the increment: the first device sets the port that it and later ones are
    // compared with.
    if (devices == 0)
        firstDevicePort = facts.devicePort;
    ++devices;
    // Each comparison adds 0 or 1. A value other than 0 and 1 counts in neither, so the two sums
    // can stay below devices.
    activated += facts.notActivated == 0;
    notActivated += facts.notActivated == 1;

    sameDevicePort = sameDevicePort && facts.devicePort == firstDevicePort;
    // Devices of the 0x9D00-0x9FFF family take their addresses from elsewhere.
    addressEditable += facts.deviceTypeCode < 0x9D00 || facts.deviceTypeCode > 0x9FFF;
    gatewayReported += facts.detailsPresent == 1;
    withoutHttpPort += facts.httpPort == 0;

    channelPassword += (facts.extraCapability & channelPasswordSupport) != 0;
    wifiNetwork += (facts.extraCapability & wifiNetworkSupport) != 0;
    const bool supported = facts.cloudSupported == 1;
    const bool on = facts.cloudStatus == 1;
    cloudSupported += supported;
    cloudOn += on;
    cloudSupportedAndOn += supported && on;
    const bool enhancement = (facts.recoveryCapability & enhancementSupport) != 0;
    enhancementSupported += enhancement;
    enhancementOn += enhancement && facts.wifiEnhancement == 1;
    // Keeps the low six bits: 0xC1 becomes 0x01, while 0xC0 becomes 0 and leaves the device out of
    // the region counts.
    const int regions = facts.wifiRegionMask & namedRegions;
    if (regions != 0) {
        // The reference is the first device that offers a region, which need not be the first one
        // selected.
        if (regionsOffered == 0) {
            firstOfferedRegion = facts.wifiRegion;
            firstOfferedRegions = regions;
        }
        ++regionsOffered;
        offeredRegionsAlike = offeredRegionsAlike && regions == firstOfferedRegions;
    }
}

SelectionSummary SelectionSummary::ofStored(const QVector<DeviceInfo>& devices)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    SelectionSummary summary;
    for (const DeviceInfo& device : devices) {
        VessaDeviceInfo record {};
        store->getDeviceInfo(device[3], device[4], &record);
        summary.add(DeviceFacts::of(record));
    }
    return summary;
}

}
