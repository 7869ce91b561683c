#ifndef BENCH_SIMULATEDSITE_H
#define BENCH_SIMULATEDSITE_H

// The simulated network the device table benchmarks list: varied devices as on a real site, the
// same for every benchmark and every run.

#include "vessa/VessaTestControl.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <array>

// A draw from 0 to range - 1, fixed by the device (or subnet) and the question asked.
inline int draw(quint64 key, int question, int range)
{
    quint64 x = key * 131 + quint64(question) + 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return int((x ^ (x >> 31)) % quint64(range));
}

struct DeviceKind {
    const char* type;
    int typeCode;
    int channels;
    bool recorder;
};

const DeviceKind deviceKinds[] = {
    { "VC-C2140-I", 31, 1, false },
    { "VC-B1020-L", 31, 1, false },
    { "VC-T1010-H", 48, 1, false },
    { "VC-P4150-IZ", 57, 1, false },
    { "VC-M0120-W", 31, 1, false },
    { "VC-F2280-I", 66, 1, false },
    { "VC-D3120-W", 31, 1, false },
    { "VC-2T", 71, 2, false },
    { "VC-1B", 12, 1, false },
    { "VC-B120-I", 31, 1, false },
    { "VR-N5416-X", 202, 16, true },
    { "VR-N3208-E", 203, 8, true },
    { "VR-N3204/P", 203, 4, true },
    { "VR-H7232-K", 216, 32, true },
    { "VR-8N", 232, 8, true },
    { "VR-16N", 232, 16, true },
};
constexpr int cameraKinds = 10;
constexpr int kindCount = int(sizeof deviceKinds / sizeof deviceKinds[0]);

const char* const cameraVersions[] = { "V5.8.0 build 231120", "V5.7.8 build 230817", "V5.7.3 build 230105", "V5.7.0 build 220520", "V5.6.5 build 210930",
    "V5.5.2 build 230404", "V5.4.1 build 190611" };
const char* const recorderVersions[] = { "V4.3.0 build 240102", "V4.2.1 build 220811", "V4.2.0 build 220301", "V4.1.2 build 200715" };
const char* const dspVersions[] = { "V7.3 build 230105", "V7.2 build 221018", "V7.1 build 220520", "V6.8 build 210312", "V6.5 build 200109" };
// Locally administered prefixes, one a maker's line of products.
const char* const macPrefixes[] = { "02-1c-7a", "0a-44-b0", "06-d2-9e", "12-58-03", "1e-a7-61" };

// The subnets of the benchmarking range 198.18.0.0/15 as /24 blocks of 254 hosts, and for a site
// larger than that range holds, /24 blocks of 10.0.0.0/8.
constexpr int benchmarkRangeSubnets = 512;
constexpr int largeSiteSubnets = 4096;
constexpr int hostsPerSubnet = 254;

// The subnets a site of @p devices spreads over; 0 when it has too many devices.
inline int siteSubnets(int devices)
{
    if (devices <= benchmarkRangeSubnets * hostsPerSubnet)
        return benchmarkRangeSubnets;
    return devices <= largeSiteSubnets * hostsPerSubnet ? largeSiteSubnets : 0;
}

struct SimulatedDevice {
    QByteArray serial;
    quint32 ipv4 = 0;
    QByteArray text;
};

inline QByteArray ipv4Text(quint32 address)
{
    return QByteArray::number(address >> 24) + '.' + QByteArray::number((address >> 16) & 0xff) + '.' + QByteArray::number((address >> 8) & 0xff) + '.'
        + QByteArray::number(address & 0xff);
}

inline QByteArray hex(int value) { return QByteArray::number(value, 16); }

// Device n of a simulated network as the table meets one: cameras and recorders of 16 types, each
// type with firmware of several versions, cameras of one type gathered in a subnet with others
// among them, masks from /22 to /25, IPv6 off, link-local only, derived from the MAC or assigned,
// unique MACs under five prefixes and unique serial numbers. Devices answer in no order of
// address: device n sits at a host of a subnet spread across the range, so a row seldom repeats
// the texts of the row above. Device n of a site of @p subnets (see siteSubnets()).
inline SimulatedDevice simulatedDevice(int n, int subnets = benchmarkRangeSubnets)
{
    const auto pick = [n](int question, int range) { return draw(quint64(n), question, range); };
    // An affine walk over the hosts: every device its own address, neighbours far apart (40503
    // has no factor in common with 254 times a power of two).
    const int host = int((qint64(n) * 40503 + 12345) % (qint64(subnets) * hostsPerSubnet));
    const int subnet = host / hostsPerSubnet;
    const quint64 subnetKey = quint64(subnet) + (quint64(1) << 40);
    const quint32 base = subnets <= benchmarkRangeSubnets ? (198U << 24) | ((18U + quint32(subnet) / 256) << 16) | ((quint32(subnet) % 256) << 8)
                                                          : (10U << 24) | (quint32(subnet) << 8);
    const quint32 address = base | quint32(host % hostsPerSubnet + 1);

    // Most of a subnet's cameras are of its own type; a few recorders.
    const int share = pick(1, 100);
    const int kindIndex = share < 5 ? cameraKinds + pick(2, kindCount - cameraKinds) : share < 70 ? draw(subnetKey, 1, cameraKinds) : pick(2, cameraKinds);
    const DeviceKind& kind = deviceKinds[kindIndex];
    // Three firmware versions of each type in the field, the newest on half of them.
    const int age = pick(3, 100) < 50 ? 0 : pick(4, 100) < 70 ? 1 : 2;
    const char* const version = kind.recorder ? recorderVersions[(kindIndex + age) % 4] : cameraVersions[(kindIndex + age) % 7];
    const char* const dsp = dspVersions[(kindIndex + age) % 5];

    const int prefixLength = std::array<int, 4> { 24, 23, 22, 25 }[draw(subnetKey, 2, 20) < 14 ? 0 : draw(subnetKey, 3, 3) + 1];
    const quint32 mask = ~quint32(0) << (32 - prefixLength);
    const quint32 gateway = (address & mask) | (draw(subnetKey, 4, 2) ? 1 : (~mask & 0xfe));

    const QByteArray macPrefix = macPrefixes[kindIndex % 5];
    const QByteArray prefixBytes = QByteArray::fromHex(QByteArray(macPrefix).replace('-', QByteArray()));
    const quint32 macLow = (quint32(n) * 0x9e3779b1U + 0x5bd1U) & 0xffffff;
    const quint64 macValue
        = (quint64(quint8(prefixBytes.at(0))) << 40) | (quint64(quint8(prefixBytes.at(1))) << 32) | (quint64(quint8(prefixBytes.at(2))) << 24) | macLow;
    const auto macByte = [macValue](int index) { return QByteArray::number((macValue >> (40 - 8 * index)) & 0xff, 16).rightJustified(2, '0'); };
    const QByteArray mac = macByte(0) + '-' + macByte(1) + '-' + macByte(2) + '-' + macByte(3) + '-' + macByte(4) + '-' + macByte(5);
    // The interface identifier of an address derived from the MAC: the universal bit flipped, ff-fe in the middle.
    const quint64 identifier = ((macValue >> 24) << 40 | quint64(0xfffe) << 24 | (macValue & 0xffffff)) ^ (quint64(0x02) << 56);
    const QByteArray eui64 = hex(int(identifier >> 48)) + ':' + hex(int(identifier >> 32) & 0xffff) + ':' + hex(int(identifier >> 16) & 0xffff) + ':'
        + hex(int(identifier & 0xffff));
    const QByteArray ipv6Network = "2001:db8:" + hex(1 + subnet / 64) + ':' + hex(subnet % 64 * 16 + draw(subnetKey, 5, 16));
    QByteArray ipv6 = "::";
    QByteArray ipv6Gateway = "::";
    int ipv6Prefix = 0;
    const int ipv6Form = pick(5, 10);
    if (ipv6Form >= 3) {
        ipv6Prefix = 64;
        if (ipv6Form == 9) {
            ipv6 = "fe80::" + eui64;
        } else {
            ipv6 = ipv6Form < 6 ? ipv6Network + ':' + eui64 : ipv6Network + "::" + hex(0x100 + host % hostsPerSubnet);
            ipv6Gateway = ipv6Network + "::1";
        }
    }

    const int serialNumber = int((qint64(n) * 387420489 + 100000007) % 1000000000);
    const QDate made = QDate(2019, 1, 1).addDays(pick(6, 5 * 365));
    SimulatedDevice device;
    device.serial = kind.type + made.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "AB" + QByteArray::number(serialNumber).rightJustified(9, '0');
    device.ipv4 = address;
    const QDateTime started = QDateTime(QDate(2024, 6, 1), QTime(12, 0)).addSecs(-qint64(pick(7, 90 * 86400)));
    const bool dhcpCapable = pick(8, 100) < 85;
    const bool cloud = pick(11, 10) < 6;
    const bool activated = pick(13, 100) < 85;
    QByteArray& text = device.text;
    text += "[device]\nserial = " + device.serial + "\nmac = " + mac;
    text += "\ntype = " + QByteArray(kind.type) + "\ntypeCode = " + QByteArray::number(kind.typeCode);
    text += "\nsoftwareVersion = " + QByteArray(version) + "\ndspVersion = " + QByteArray(dsp);
    text += "\nstartTime = " + started.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    text += "\nchannels = " + QByteArray::number(kind.channels);
    text += "\nipv4 = " + ipv4Text(address) + "\nmask = " + ipv4Text(mask) + "\ngateway = " + ipv4Text(gateway);
    text += "\nipv6 = " + ipv6 + "\nipv6Gateway = " + ipv6Gateway + "\nipv6Prefix = " + QByteArray::number(ipv6Prefix);
    text += "\ndevicePort = " + QByteArray::number(pick(9, 10) ? 8000 : 8000 + 1 + pick(10, 99));
    text += "\nhttpPort = " + QByteArray(std::array<const char*, 4> { "80", "80", "8080", "0" }[pick(12, 4)]);
    text += "\nsdkServicePort = " + QByteArray(pick(14, 2) ? "8443" : "0");
    QByteArrayList capabilities;
    if (ipv6Prefix) {
        capabilities << "ipv6";
        if (pick(15, 10) < 7)
            capabilities << "ipv6-modifiable";
    }
    if (dhcpCapable)
        capabilities << "dhcp";
    if (!capabilities.isEmpty())
        text += "\ncapabilities = " + capabilities.join(", ");
    text += "\ndhcp = " + QByteArray(dhcpCapable && pick(16, 10) < 3 ? "yes" : "no");
    text += "\ncloudSupport = " + QByteArray(cloud ? "yes" : pick(17, 4) ? "no" : "unknown");
    text += "\ncloudStatus = " + QByteArray(cloud && pick(18, 2) ? "on" : "off");
    text += activated ? "\nactivated = yes\npassword = Bench-Pass-01\n" : "\nactivated = no\n";
    return device;
}

// Loads a site of @p devices into the simulated library, in place of what it held, and answers
// the lowest and highest IPv4 address among them; false when the library refuses them.
inline bool loadSimulatedSite(int devices, quint32* lowest, quint32* highest)
{
    const int subnets = siteSubnets(devices);
    if (subnets == 0)
        return false;
    *lowest = ~quint32(0);
    *highest = 0;
    VESSA_Test_Reset();
    // In parts: the text of a million devices is most of a gigabyte. Each part is checked against
    // every device before it, so the parts are large.
    constexpr int part = 100000;
    for (int first = 0; first < devices; first += part) {
        QByteArray text;
        const int last = std::min(devices, first + part);
        for (int n = first; n < last; ++n) {
            const SimulatedDevice device = simulatedDevice(n, subnets);
            *lowest = std::min(*lowest, device.ipv4);
            *highest = std::max(*highest, device.ipv4);
            text += device.text;
        }
        if (VESSA_Test_AddDevices(text.constData()) != last - first)
            return false;
    }
    return true;
}

#endif
