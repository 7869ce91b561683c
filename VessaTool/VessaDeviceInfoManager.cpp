#include "VessaDeviceInfoManager.h"

#include "FreedMemory.h"

#include <cstring>
#include <utility>

namespace {
// Gaps are closed once they outnumber the records, and not for fewer than this: a store of a few
// devices is copied in no time, and a few gaps cost nothing.
constexpr int gapsKeptAtLeast = 64;

template <std::size_t To, std::size_t From> void copyField(char (&to)[To], const char (&from)[From])
{
    constexpr std::size_t width = To < From ? To : From;
    std::memcpy(to, from, width);
}
}

DeviceStoreLocker::DeviceStoreLocker(VessaDeviceInfoManager* store)
    : m_mutex(store->m_mutex)
{
    KOLT_MutexLock(m_mutex);
}

DeviceStoreLocker::~DeviceStoreLocker() { KOLT_MutexUnlock(m_mutex); }

VessaDeviceInfoManager::VessaDeviceInfoManager()
    : m_mutex(new KOLT_MUTEX_STORAGE {})
{
    KOLT_MutexCreate(m_mutex, -1);
}

VessaDeviceInfoManager::~VessaDeviceInfoManager()
{
    KOLT_MutexDestroy(m_mutex);
    delete m_mutex;
}

void VessaDeviceInfoManager::addDeviceInfo(const VessaDeviceInfo& record)
{
    DeviceStoreLocker lock(this);
    m_slotsByMac.insert(macKey(fixedFieldView(record.mac)), m_deviceInfos.size());
    m_deviceInfos.append(record);
    m_liveSlots.append();
}

void VessaDeviceInfoManager::addDeviceInfos(const QVector<VessaDeviceInfo>& records)
{
    DeviceStoreLocker lock(this);
    for (const VessaDeviceInfo& record : records) {
        m_slotsByMac.insert(macKey(fixedFieldView(record.mac)), m_deviceInfos.size());
        m_deviceInfos.append(record);
        m_liveSlots.append();
    }
}

void VessaDeviceInfoManager::removeDeviceInfo(const VessaDeviceInfo& record)
{
    DeviceStoreLocker lock(this);
    const QString mac = fixedFieldLatin1(record.mac);
    const int slot = findSlot(fixedFieldLatin1(record.serialNumber), mac);
    if (slot < 0)
        return;
    m_slotsByMac.remove(macKey(mac), slot);
    m_liveSlots.remove(slot);
    // Nothing moves: moving the records behind a removed one made a wave of departures quadratic.
    const int gaps = m_liveSlots.slotCount() - m_liveSlots.liveCount();
    if (gaps >= gapsKeptAtLeast && gaps > m_liveSlots.liveCount())
        closeGaps();
}

void VessaDeviceInfoManager::closeGaps()
{
    // Fresh blocks of exactly the records left: a network whose devices leave one by one would
    // otherwise keep the memory of all of them.
    RecordBlocks records;
    for (int slot = 0; slot < m_deviceInfos.size(); ++slot) {
        if (m_liveSlots.isLive(slot))
            records.append(m_deviceInfos.at(slot));
    }
    m_deviceInfos = std::move(records);
    m_liveSlots.reset(m_deviceInfos.size());
    m_slotsByMac.clear();
    m_slotsByMac.reserve(m_deviceInfos.size());
    for (int slot = 0; slot < m_deviceInfos.size(); ++slot)
        m_slotsByMac.insert(macKey(fixedFieldView(m_deviceInfos.at(slot).mac)), slot);
}

void VessaDeviceInfoManager::updateDeviceInfo(const VessaDeviceInfo& record)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(fixedFieldLatin1(record.serialNumber), fixedFieldLatin1(record.mac));
    if (slot >= 0)
        m_deviceInfos[slot] = record;
}

bool VessaDeviceInfoManager::getDeviceInfo(const QString& serial, const QString& mac, VessaDeviceInfo* out)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    if (slot < 0 || !out)
        return false;
    *out = m_deviceInfos.at(slot);
    return true;
}

void VessaDeviceInfoManager::getAllDeviceInfo(QVector<VessaDeviceInfo>& out)
{
    DeviceStoreLocker lock(this);
    // A fresh vector of the records' size: what the caller's held before stays out of it.
    out = QVector<VessaDeviceInfo>();
    out.reserve(m_liveSlots.liveCount());
    for (int slot = 0; slot < m_deviceInfos.size(); ++slot) {
        if (m_liveSlots.isLive(slot))
            out.append(m_deviceInfos.at(slot));
    }
}

bool VessaDeviceInfoManager::getNetParam(const QString& serial, const QString& mac, VessaNetParam& out)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    if (slot < 0)
        return false;
    const VessaDeviceInfo& record = m_deviceInfos.at(slot);
    copyField(out.ipv4Address, record.ipv4Address);
    copyField(out.ipv4Mask, record.ipv4Mask);
    copyField(out.ipv4Gateway, record.ipv4Gateway);
    copyField(out.ipv6Address, record.ipv6Address);
    copyField(out.ipv6Gateway, record.ipv6Gateway);
    out.devicePort = static_cast<unsigned short>(record.devicePort & 0xffff);
    out.ipv6PrefixLength = record.ipv6PrefixLength;
    out.dhcpEnabled = record.dhcpEnabled;
    out.httpPort = record.httpPort;
    out.sdkServicePort = record.sdkServicePort;
    return true;
}

bool VessaDeviceInfoManager::setNetParam(const QString& serial, const QString& mac, const VessaNetParam& in)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    if (slot < 0)
        return false;
    VessaDeviceInfo record = m_deviceInfos.at(slot);
    copyField(record.ipv4Address, in.ipv4Address);
    copyField(record.ipv4Mask, in.ipv4Mask);
    copyField(record.ipv4Gateway, in.ipv4Gateway);
    copyField(record.ipv6Address, in.ipv6Address);
    copyField(record.ipv6Gateway, in.ipv6Gateway);
    // Zero-extended: a signed conversion would store port 65535 as -1.
    record.devicePort = int(in.devicePort);
    record.sdkServicePort = in.sdkServicePort;
    record.ipv6PrefixLength = in.ipv6PrefixLength;
    record.dhcpEnabled = in.dhcpEnabled;
    record.httpPort = in.httpPort;
    m_deviceInfos[slot] = record;
    return true;
}

bool VessaDeviceInfoManager::setActivateStatus(const QString& serial, const QString& mac, int value)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    if (slot < 0)
        return false;
    m_deviceInfos[slot].notActivated = static_cast<unsigned char>(value);
    return true;
}

bool VessaDeviceInfoManager::setCloudStatus(const QString& serial, const QString& mac, int value)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    if (slot < 0)
        return false;
    m_deviceInfos[slot].cloudStatus = static_cast<unsigned char>(value);
    return true;
}

int VessaDeviceInfoManager::getCloudStatus(const QString& serial, const QString& mac)
{
    // Held across find and read: another thread's removal in between would index a stale row.
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    return slot < 0 ? 0 : m_deviceInfos.at(slot).cloudStatus;
}

int VessaDeviceInfoManager::findDeviceInfo(const QString& serial, const QString& mac)
{
    DeviceStoreLocker lock(this);
    const int slot = findSlot(serial, mac);
    return slot < 0 ? -1 : m_liveSlots.position(slot);
}

int VessaDeviceInfoManager::findSlot(const QString& serial, const QString& mac) const
{
    // Callers hold the lock. Several records under one MAC: the earliest with the serial number wins, as a scan in arrival order finds it.
    int first = -1;
    const uint key = macKey(mac);
    for (auto it = m_slotsByMac.constFind(key); it != m_slotsByMac.constEnd() && it.key() == key; ++it) {
        const int slot = it.value();
        const VessaDeviceInfo& record = m_deviceInfos.at(slot);
        // Compared where they lie: a text made of them for every lookup cost more than the lookup.
        if ((first < 0 || slot < first) && mac == fixedFieldView(record.mac) && serial == fixedFieldView(record.serialNumber))
            first = slot;
    }
    return first;
}

void VessaDeviceInfoManager::clear()
{
    DeviceStoreLocker lock(this);
    // Fresh blocks and index: after a refresh of 100,000 devices the store would otherwise go on
    // holding their 54 MB while the network answers again.
    m_deviceInfos = RecordBlocks();
    m_liveSlots.reset(0);
    // Its nodes go a slice at a time: freed at once, a refresh of 100,000 devices waited for them.
    VessaTool::freeLater(std::exchange(m_slotsByMac, QMultiHash<uint, int>()));
}

bool VessaDeviceInfoManager::contains(const QString& mac) const
{
    const uint key = macKey(mac);
    for (auto it = m_slotsByMac.constFind(key); it != m_slotsByMac.constEnd() && it.key() == key; ++it) {
        if (mac == fixedFieldView(m_deviceInfos.at(it.value()).mac))
            return true;
    }
    return false;
}
