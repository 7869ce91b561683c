#ifndef VESSATOOL_SELECTIONSUMMARY_H
#define VESSATOOL_SELECTIONSUMMARY_H

#include "VessaDeviceInfo.h"

#include <QVector>

namespace VessaTool {

/** The bytes of a device record that a selection's summary reads: what the table keeps of each row beside its texts. */
struct DeviceFacts {
    int deviceTypeCode = 0;
    int devicePort = 0;
    unsigned short httpPort = 0;
    unsigned char notActivated = 0;
    unsigned char detailsPresent = 0;
    unsigned char recoveryCapability = 0;
    unsigned char cloudSupported = 0;
    unsigned char cloudStatus = 0;
    unsigned char wifiRegionMask = 0;
    unsigned char wifiEnhancement = 0;
    unsigned char wifiRegion = 0;
    unsigned char extraCapability = 0;

    static DeviceFacts of(const VessaDeviceInfo& record);
};

/**
 * What the right-hand pane shows of a selection, and its kind: counts over the selected devices'
 * records, added in the selection's order. The table page adds what its rows keep of their records
 * as it collects the ticked rows, so that the pane is told a selection of any size without reading
 * each device's record from the store again.
 */
struct SelectionSummary {
    /** Adds the next device of the selection. */
    void add(const DeviceFacts& facts);
    /** The summary of @p devices from their stored records; a device the store does not hold reads as all zero. */
    static SelectionSummary ofStored(const QVector<DeviceInfo>& devices);

    int devices = 0;
    int activated = 0;
    int notActivated = 0;

    // The network form of several devices: the first device's port and whether all share it, the
    // devices whose address can be set, those that report their gateway, those without an HTTP port.
    int firstDevicePort = 0;
    bool sameDevicePort = true;
    int addressEditable = 0;
    int gatewayReported = 0;
    int withoutHttpPort = 0;

    // The activation frame: the devices with a channel default password, with a Wi-Fi network to
    // set, supporting the cloud service, with it on, with both, with Wi-Fi enhancement and with it
    // on; those offering Wi-Fi regions, the first of them, and whether all of them offer its regions.
    int channelPassword = 0;
    int wifiNetwork = 0;
    int cloudSupported = 0;
    int cloudOn = 0;
    int cloudSupportedAndOn = 0;
    int enhancementSupported = 0;
    int enhancementOn = 0;
    int regionsOffered = 0;
    int firstOfferedRegion = 0;
    int firstOfferedRegions = 0;
    bool offeredRegionsAlike = true;
};

}

#endif
