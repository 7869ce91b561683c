#ifndef VESSATOOL_VESSADEVICEINFOMANAGER_H
#define VESSATOOL_VESSADEVICEINFOMANAGER_H

#include "LiveSlots.h"
#include "Singleton.h"
#include "VessaDeviceInfo.h"

#include "kolt/Kolt.h"

#include <QMultiHash>
#include <QString>
#include <QVector>

/**
 * The records of the devices currently listed, in arrival order, found by serial number and MAC.
 * One re-entrant mutex guards them; callers may hold m_mutex themselves around several calls.
 * The store does not prevent duplicates: callers check contains() first. Lookups go through an
 * index by MAC and answer the first matching record in arrival order, as a scan would. A removed
 * record leaves a gap that later removals widen until the gaps outnumber the records, when the
 * vector is closed up: removing costs the same whatever the store's size.
 */
class VessaDeviceInfoManager : public Singleton::CSingleton<VessaDeviceInfoManager> {
    friend class Singleton::CSingleton<VessaDeviceInfoManager>;

public:
    ~VessaDeviceInfoManager();

    void addDeviceInfo(const VessaDeviceInfo& record);
    void removeDeviceInfo(const VessaDeviceInfo& record);
    void updateDeviceInfo(const VessaDeviceInfo& record);
    /** Copies the record into @p out; false, and @p out untouched, when absent. */
    bool getDeviceInfo(const QString& serial, const QString& mac, VessaDeviceInfo* out);
    void getAllDeviceInfo(QVector<VessaDeviceInfo>& out);
    bool getNetParam(const QString& serial, const QString& mac, VessaNetParam& out);
    bool setNetParam(const QString& serial, const QString& mac, const VessaNetParam& in);
    bool setActivateStatus(const QString& serial, const QString& mac, int value);
    bool setCloudStatus(const QString& serial, const QString& mac, int value);
    /** Byte 486 of the record: 1 on, 2 off, 0 unknown or absent. */
    int getCloudStatus(const QString& serial, const QString& mac);
    /** Index of the first record with both keys, -1 when absent. */
    int findDeviceInfo(const QString& serial, const QString& mac);
    /** Empties the store and hands back the records' memory. */
    void clear();
    /** Takes no lock: callers hold m_mutex around it. */
    bool contains(const QString& mac) const;

    /** The store lock; the first member, read by pages that lock around several calls. */
    KOLT_MUTEX_STORAGE* m_mutex;

private:
    VessaDeviceInfoManager();

    /** The slot of the first record with both keys, -1 when absent. */
    int findSlot(const QString& serial, const QString& mac) const;
    void closeGaps();

    // The records and the gaps that removed ones left, in arrival order.
    QVector<VessaDeviceInfo> m_deviceInfos;
    VessaTool::LiveSlots m_liveSlots;
    // The slot of every record in m_deviceInfos under its MAC text; no operation changes a stored
    // record's keys, so only adding, removing and clearing touch it.
    QMultiHash<QString, int> m_slotsByMac;
};

/** Bit 0, 1, 2, 5 or 6 of a byte (a record's capability and state bytes), as 0 or 1. */
constexpr int getBit0(unsigned char byte) { return byte & 0x01; }
constexpr int getBit1(unsigned char byte) { return (byte >> 1) & 0x01; }
constexpr int getBit2(unsigned char byte) { return (byte >> 2) & 0x01; }
constexpr int getBit5(unsigned char byte) { return (byte >> 5) & 0x01; }
constexpr int getBit6(unsigned char byte) { return (byte >> 6) & 0x01; }

/** Holds the store's lock for a scope; every early return releases it. */
class DeviceStoreLocker {
public:
    explicit DeviceStoreLocker(VessaDeviceInfoManager* store);
    ~DeviceStoreLocker();
    DeviceStoreLocker(const DeviceStoreLocker&) = delete;
    DeviceStoreLocker& operator=(const DeviceStoreLocker&) = delete;

private:
    KOLT_MUTEX_STORAGE* m_mutex;
};

#endif
