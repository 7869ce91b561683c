#ifndef VESSATOOL_VESSADEVICEINFOMANAGER_H
#define VESSATOOL_VESSADEVICEINFOMANAGER_H

#include "LiveSlots.h"
#include "Singleton.h"
#include "VessaDeviceInfo.h"

#include "kolt/Kolt.h"

#include <QMultiHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

/**
 * The records of the devices currently listed, in arrival order, found by serial number and MAC.
 * One re-entrant mutex guards them; callers may hold m_mutex themselves around several calls.
 * The store does not prevent duplicates: callers check contains() first. Lookups go through an
 * index by MAC and answer the first matching record in arrival order, as a scan would. A removed
 * record leaves a gap that later removals widen until the gaps outnumber the records, when the
 * records are closed up: removing costs the same whatever the store's size. The records are kept
 * in blocks that never move, so that adding one costs the same whatever the store's size too.
 */
class VessaDeviceInfoManager : public Singleton::CSingleton<VessaDeviceInfoManager> {
    friend class Singleton::CSingleton<VessaDeviceInfoManager>;

public:
    ~VessaDeviceInfoManager();

    void addDeviceInfo(const VessaDeviceInfo& record);
    /** Appends the records in order under one lock. */
    void addDeviceInfos(const QVector<VessaDeviceInfo>& records);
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
    // Records in fixed blocks: a vector that grows copies every record so far, which held the GUI
    // thread for 70 ms at 62,000 records, while a large site was answering.
    class RecordBlocks {
    public:
        int size() const { return m_size; }
        const VessaDeviceInfo& at(int slot) const { return m_blocks[std::size_t(slot / BlockSize)][slot % BlockSize]; }
        VessaDeviceInfo& operator[](int slot) { return m_blocks[std::size_t(slot / BlockSize)][slot % BlockSize]; }
        void append(const VessaDeviceInfo& record)
        {
            if (m_size % BlockSize == 0)
                m_blocks.emplace_back(new VessaDeviceInfo[BlockSize]);
            (*this)[m_size++] = record;
        }

    private:
        static constexpr int BlockSize = 256;
        std::vector<std::unique_ptr<VessaDeviceInfo[]>> m_blocks;
        int m_size = 0;
    };

    VessaDeviceInfoManager();

    /** The slot of the first record with both keys, -1 when absent. */
    int findSlot(const QString& serial, const QString& mac) const;
    void closeGaps();

    // The records and the gaps that removed ones left, in arrival order.
    RecordBlocks m_deviceInfos;
    VessaTool::LiveSlots m_liveSlots;
    // The slot of every record in m_deviceInfos under the key of its MAC text (macKey()); no
    // operation changes a stored record's keys, so only adding, removing and clearing touch it. A
    // text in each node took a refresh of 100,000 devices a tenth of a second to free.
    QMultiHash<uint, int> m_slotsByMac;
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
