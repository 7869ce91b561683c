#ifndef TESTS_SUPPORT_STOREDDEVICES_H
#define TESTS_SUPPORT_STOREDDEVICES_H

#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"

#include "vessa/VessaTestControl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Devices of the simulated network put into the device store as discovery puts them there: the
// library's record of each device, converted by the program's own conversion.
inline int storeSimulatedDevices(const QByteArray& deviceText)
{
    const int added = VESSA_Test_AddDevices(deviceText.constData());
    if (added < 0)
        return added;
    int stored = 0;
    for (const QByteArray& line : deviceText.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (!entry.startsWith("serial"))
            continue;
        const QByteArray serial = entry.mid(entry.indexOf('=') + 1).trimmed();
        VessaLibraryDeviceInfo libraryRecord {};
        if (VESSA_Test_GetDeviceRecord(serial.constData(), &libraryRecord) != 1)
            return -1;
        VessaDeviceInfoManager::Instance()->addDeviceInfo(deviceInfoFromLibraryRecord(libraryRecord));
        ++stored;
    }
    return stored;
}

// The table page's description of a stored device, as it hands it to the right-hand pane.
inline DeviceInfo selectedDevice(const QString& serial)
{
    QVector<VessaDeviceInfo> records;
    VessaDeviceInfoManager::Instance()->getAllDeviceInfo(records);
    DeviceInfo device;
    for (int row = 0; row < records.size(); ++row) {
        const VessaDeviceInfo& record = records.at(row);
        if (QString::fromLatin1(fixedFieldBytes(record.serialNumber)) != serial)
            continue;
        device[0] = QString::number(row + 1);
        device[1] = QString::fromLatin1(fixedFieldBytes(record.deviceType));
        device[2] = QString::fromLatin1(fixedFieldBytes(record.ipv4Address));
        device[3] = serial;
        device[4] = QString::fromLatin1(fixedFieldBytes(record.mac));
    }
    return device;
}

inline QVector<DeviceInfo> selectedDevices(const QStringList& serials)
{
    QVector<DeviceInfo> devices;
    for (const QString& serial : serials)
        devices.append(selectedDevice(serial));
    return devices;
}

#endif
