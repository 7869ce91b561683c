#include "VessaDeviceInfoManager.h"

#include <cstring>

namespace {
template <std::size_t To, std::size_t From>
void copyField(char (&to)[To], const char (&from)[From])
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

DeviceStoreLocker::~DeviceStoreLocker()
{
    KOLT_MutexUnlock(m_mutex);
}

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
    m_deviceInfos.append(record);
    m_positionsByMac.insert(fixedFieldLatin1(record.mac), m_deviceInfos.size() - 1);
}

void VessaDeviceInfoManager::removeDeviceInfo(const VessaDeviceInfo& record)
{
    DeviceStoreLocker lock(this);
    const QString mac = fixedFieldLatin1(record.mac);
    const int index = findDeviceInfo(fixedFieldLatin1(record.serialNumber), mac);
    if (index < 0)
        return;
    m_deviceInfos.remove(index);
    // QVector never shrinks by itself: a network whose devices leave one by one would keep the
    // records of all of them. Shrinking only below a quarter keeps the cost per removal constant.
    if (m_deviceInfos.size() < m_deviceInfos.capacity() / 4)
        m_deviceInfos.squeeze();
    m_positionsByMac.remove(mac, index);
    // The records behind the removed one move up by one.
    for (int& position : m_positionsByMac) {
        if (position > index)
            --position;
    }
}

void VessaDeviceInfoManager::updateDeviceInfo(const VessaDeviceInfo& record)
{
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(fixedFieldLatin1(record.serialNumber), fixedFieldLatin1(record.mac));
    if (index >= 0)
        m_deviceInfos[index] = record;
}

bool VessaDeviceInfoManager::getDeviceInfo(const QString& serial, const QString& mac, VessaDeviceInfo* out)
{
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(serial, mac);
    if (index < 0 || !out)
        return false;
    *out = m_deviceInfos.at(index);
    return true;
}

void VessaDeviceInfoManager::getAllDeviceInfo(QVector<VessaDeviceInfo>& out)
{
    DeviceStoreLocker lock(this);
    out = m_deviceInfos;
}

bool VessaDeviceInfoManager::getNetParam(const QString& serial, const QString& mac, VessaNetParam& out)
{
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(serial, mac);
    if (index < 0)
        return false;
    const VessaDeviceInfo& record = m_deviceInfos.at(index);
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
    const int index = findDeviceInfo(serial, mac);
    if (index < 0)
        return false;
    VessaDeviceInfo record = m_deviceInfos.at(index);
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
    m_deviceInfos[index] = record;
    return true;
}

bool VessaDeviceInfoManager::setActivateStatus(const QString& serial, const QString& mac, int value)
{
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(serial, mac);
    if (index < 0)
        return false;
    m_deviceInfos[index].notActivated = static_cast<unsigned char>(value);
    return true;
}

bool VessaDeviceInfoManager::setCloudStatus(const QString& serial, const QString& mac, int value)
{
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(serial, mac);
    if (index < 0)
        return false;
    m_deviceInfos[index].cloudStatus = static_cast<unsigned char>(value);
    return true;
}

int VessaDeviceInfoManager::getCloudStatus(const QString& serial, const QString& mac)
{
    // Held across find and read: another thread's removal in between would index a stale row.
    DeviceStoreLocker lock(this);
    const int index = findDeviceInfo(serial, mac);
    return index < 0 ? 0 : m_deviceInfos.at(index).cloudStatus;
}

int VessaDeviceInfoManager::findDeviceInfo(const QString& serial, const QString& mac)
{
    DeviceStoreLocker lock(this);
    // Several records under one MAC: the earliest with the serial number wins, as a scan in arrival order finds it.
    int first = -1;
    for (auto it = m_positionsByMac.constFind(mac); it != m_positionsByMac.constEnd() && it.key() == mac; ++it) {
        const int position = it.value();
        if ((first < 0 || position < first) && fixedFieldLatin1(m_deviceInfos.at(position).serialNumber) == serial)
            first = position;
    }
    return first;
}

void VessaDeviceInfoManager::clear()
{
    DeviceStoreLocker lock(this);
    // QVector::clear() keeps the capacity: after a refresh of 100,000 devices the store would go on
    // holding their 54 MB while the network answers again.
    m_deviceInfos = QVector<VessaDeviceInfo>();
    m_positionsByMac.clear();
}

bool VessaDeviceInfoManager::contains(const QString& mac) const { return m_positionsByMac.contains(mac); }
