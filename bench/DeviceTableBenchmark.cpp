// Ingests simulated devices in one burst through the whole discovery path into the device table,
// sorts them by IPv4 address and exports them to CSV, and measures each step beside a bare
// QStandardItemModel in a shown QTreeView fed the same records. The devices are varied as on a
// real network (types, firmware, addresses, MACs, serial numbers), for both sides alike. Prints
// wall and process CPU time per device, the median of warm runs, and the memory per device, read
// in a fresh process for each step; then the CPU time and lag of devices trickling in one report
// at a time, slowly enough that the GUI thread idles between reports. Then waves of departures
// through the whole path (every device leaving in the order they came, and a tenth at random)
// beside a bare model losing as many rows its cheapest way, and the resident memory before the
// devices came, with them listed and after a refresh. The last line is the ingest ratio of the
// whole path over the bare model at 10,000 devices, the median of runs paired back to back.

#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceListExport.h"
#include "PublicControlFunc.h"
#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include "Table/TableView.h"

#include "vessa/VessaTestControl.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <thread>

using VessaTool::DeviceDisplayPage;
using VessaTool::DeviceInfoModel;

namespace {

// The device counts measured; other counts may be named on the command line.
QVector<int> deviceCounts = { 1000, 10000, 50000, 100000 };
constexpr int ratioDevices = 10000;
// Each step runs this often per round on a warm heap (after one untimed run of its own), in rounds
// over all steps; the median of all its timed runs is printed, which keeps a stray pause of the
// machine out of the numbers. The rounds spread each step's runs over the whole measurement: on
// a shared machine a process ran at two speeds, 4.6 or 7 to 9 us per row for the bare table, for
// seconds at a time, and runs of one step back to back all fell into one spell while the step it
// is compared with fell into another. Memory is read in a process of its own (see readMemory()).
constexpr int rounds = 3;
constexpr int repeats = 3;
// The headline's runs: a path run right after a bare-table run, each after an untimed run of its
// own, so that both sides of a pair fall into the same spell of the machine's speed. The medians
// of the rounds compare runs seconds apart, and read 0.77 and 1.54 in two runs on one machine.
constexpr int ingestPairs = 9;
constexpr int discoveryTimeoutMs = 300000;
// Devices trickling in: one report every trickleInterval from a thread of its own. The interval
// leaves the GUI thread idle between reports on both sides (the core share printed shows it): a
// shown table's repaint after a report takes about 5 ms offscreen, so at one report every 2 ms
// both sides kept a core busy, and the CPU time per device measured how many repaints the event
// loop could fit in, not the work per report.
constexpr int trickleDevices = 200;
constexpr std::chrono::microseconds trickleInterval(50000);
constexpr int trickleRepeats = 3;

enum Step {
    Baseline,
    LibraryToHandler,
    Store,
    Model,
    ModelInView,
    PageAlone,
    WholePath,
    SortByIpv4,
    CsvExport,
    BaselineDepartures,
    AllDepart,
    TenthDeparts,
    StepCount
};

const char* const stepNames[StepCount] = {
    "baseline: bare model in a shown QTreeView, 25 texts",
    "library thread -> handler -> queued signal",
    "store: locked contains + add",
    "model: addDevice",
    "model: addDevice under the page's shown table view",
    "page alone: onDeviceLogin per record, page shown",
    "ingest, whole path: library -> handler -> page",
    "sort by IPv4 (page, view and model)",
    "CSV export of all rows",
    "baseline departures: bare model loses its last row",
    "departures, whole path: all, in arrival order",
    "departures, whole path: a tenth, at random",
};

struct Measurement {
    double microsecondsPerDevice = 0;
    double cpuMicrosecondsPerDevice = 0;
    double bytesPerDevice = 0;
};

// DEVICE_TABLE_BENCH_ONLY=store|model|view|page|path|baseline|departures|baseline-departures runs
// that step alone (and the handler step, which makes the records), without the trickle and the
// refresh: for a profiler. "burst" runs every step but the trickle and the refresh, "trickle" the
// trickle alone, "refresh" the steps and the memory of a refresh.
QByteArray onlyStep;

// Set in the process that reads memory: it hands freed blocks back to the system around each
// step, which would put the allocator's refilling inside a timed step, so that process times
// nothing.
bool memoryPass = false;

QtMessageHandler forwardMessage = nullptr;

// The offscreen platform's notice for every window shown says nothing about the benchmark.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()") && forwardMessage)
        forwardMessage(type, context, message);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "DeviceTableBenchmark: %s\n", what);
    std::exit(1);
}

qint64 residentBytes()
{
    // Blocks the allocator keeps after a free would hide what a step holds, or blame it on the
    // next step; hand them back before every reading (memory pass only).
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        fail("/proc/self/statm cannot be read");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

qint64 processCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// BENCH_PERF_CONTROL=<control fifo>,<ack fifo>, as handed to perf record --control with --delay=-1:
// the profiler samples only inside the timed runs of the steps other than the handler's.
bool profiledStep = false;

void perfControl(const char* command)
{
    if (!profiledStep)
        return;
    static FILE* control = nullptr;
    static FILE* ack = nullptr;
    static bool opened = false;
    if (!opened) {
        opened = true;
        const QList<QByteArray> fifos = qgetenv("BENCH_PERF_CONTROL").split(',');
        if (fifos.size() == 2) {
            control = std::fopen(fifos.at(0).constData(), "w");
            ack = std::fopen(fifos.at(1).constData(), "r");
        }
    }
    if (!control || !ack)
        return;
    std::fprintf(control, "%s\n", command);
    std::fflush(control);
    char answer[16];
    if (!std::fgets(answer, sizeof answer, ack))
        fail("the profiler does not answer");
}

// Runs @p step between two readings of the wall clock and the process CPU clock, or, in the memory
// pass, between two readings of the resident memory.
Measurement measure(int devices, const std::function<void()>& step)
{
    Measurement result;
    if (memoryPass) {
        const qint64 before = residentBytes();
        step();
        result.bytesPerDevice = double(residentBytes() - before) / devices;
        return result;
    }
    perfControl("enable");
    const qint64 cpuBefore = processCpuNanoseconds();
    QElapsedTimer timer;
    timer.start();
    step();
    const qint64 nanoseconds = timer.nsecsElapsed();
    perfControl("disable");
    result.cpuMicrosecondsPerDevice = (processCpuNanoseconds() - cpuBefore) / 1000.0 / devices;
    result.microsecondsPerDevice = nanoseconds / 1000.0 / devices;
    return result;
}

double medianOf(QVector<Measurement> runs, double Measurement::*value)
{
    const int middle = runs.size() / 2;
    std::nth_element(runs.begin(), runs.begin() + middle, runs.end(), [value](const Measurement& a, const Measurement& b) { return a.*value < b.*value; });
    return runs.at(middle).*value;
}

Measurement summary(const QVector<Measurement>& runs)
{
    Measurement result;
    result.microsecondsPerDevice = medianOf(runs, &Measurement::microsecondsPerDevice);
    result.cpuMicrosecondsPerDevice = medianOf(runs, &Measurement::cpuMicrosecondsPerDevice);
    return result;
}

// A draw from 0 to range - 1, fixed by the device (or subnet) and the question asked.
int draw(quint64 key, int question, int range)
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

// The subnets of the benchmarking range 198.18.0.0/15 as /24 blocks of 254 hosts.
constexpr int subnets = 512;
constexpr int hostsPerSubnet = 254;

struct SimulatedDevice {
    QByteArray serial;
    quint32 ipv4 = 0;
    QByteArray text;
};

QByteArray ipv4Text(quint32 address)
{
    return QByteArray::number(address >> 24) + '.' + QByteArray::number((address >> 16) & 0xff) + '.' + QByteArray::number((address >> 8) & 0xff) + '.'
        + QByteArray::number(address & 0xff);
}

QByteArray hex(int value) { return QByteArray::number(value, 16); }

// Device n of a simulated network as the table meets one: cameras and recorders of 16 types, each
// type with firmware of several versions, cameras of one type gathered in a subnet with others
// among them, masks from /22 to /25, IPv6 off, link-local only, derived from the MAC or assigned,
// unique MACs under five prefixes and unique serial numbers. Devices answer in no order of
// address: device n sits at a host of a subnet spread across the range, so a row seldom repeats
// the texts of the row above. At most 130,048 devices.
SimulatedDevice simulatedDevice(int n)
{
    const auto pick = [n](int question, int range) { return draw(quint64(n), question, range); };
    // An affine walk over the hosts: every device its own address, neighbours far apart.
    const int host = int((qint64(n) * 40503 + 12345) % (subnets * hostsPerSubnet));
    const int subnet = host / hostsPerSubnet;
    const quint64 subnetKey = quint64(subnet) + (quint64(1) << 40);
    const quint32 base = (198U << 24) | ((18U + quint32(subnet) / 256) << 16) | ((quint32(subnet) % 256) << 8);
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

// The lowest and highest IPv4 address of the network loaded last, for the sort's check.
quint32 lowestAddress = 0;
quint32 highestAddress = 0;

void loadNetwork(int devices)
{
    if (devices > subnets * hostsPerSubnet)
        fail("more devices than the simulated network has addresses");
    QByteArray text;
    lowestAddress = ~quint32(0);
    highestAddress = 0;
    for (int n = 0; n < devices; ++n) {
        const SimulatedDevice device = simulatedDevice(n);
        lowestAddress = std::min(lowestAddress, device.ipv4);
        highestAddress = std::max(highestAddress, device.ipv4);
        text += device.text;
    }
    VESSA_Test_Reset();
    if (VESSA_Test_AddDevices(text.constData()) != devices)
        fail("the simulated network refused the devices");
}

// Starts discovery and runs the event loop until @p loop is quit, then stops discovery again so
// that the next start reports every device once more.
void discover(QEventLoop& loop)
{
    bool timedOut = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    timeout.start(discoveryTimeoutMs);
    if (!Vessa::VessaHandler::Instance()->start())
        fail("discovery does not start");
    loop.exec();
    if (timedOut)
        fail("not every device was reported in time");
}

void stopDiscovery()
{
    if (!Vessa::VessaHandler::Instance()->stop())
        fail("discovery does not stop");
}

// The steps measured together, under the names that DEVICE_TABLE_BENCH_ONLY and the memory
// reading's process know them by, in the order they run.
struct StepGroup {
    const char* name;
    QVector<Step> steps;
};

const StepGroup stepGroups[] = {
    { "handler", { LibraryToHandler } },
    // The bare table first: the blocks the path's steps leave free have the sizes of the path's
    // cells, and a baseline run after them cost 4.5 or 6 us per row depending on the product's
    // code, not its own.
    { "baseline", { Baseline } },
    { "store", { Store } },
    { "model", { Model } },
    { "view", { ModelInView } },
    { "page", { PageAlone } },
    { "path", { WholePath, SortByIpv4, CsvExport } },
    { "baseline-departures", { BaselineDepartures } },
    { "departures", { AllDepart, TenthDeparts } },
};

const StepGroup* stepGroup(const QByteArray& name)
{
    for (const StepGroup& group : stepGroups) {
        if (name == group.name)
            return &group;
    }
    return nullptr;
}

class Benchmark {
public:
    explicit Benchmark(const QString& folder)
        : m_folder(folder)
    {
    }

    void run(int devices);
    void readMemory(const StepGroup& group, int devices);
    Measurement result(int devices, Step step) const { return m_results.value(devices).at(step); }
    // The median over back-to-back pairs of the path's cost over the bare table's; 0 when not run.
    Measurement pairedIngestRatio(int devices) const { return m_pairedIngestRatios.value(devices); }

private:
    void runGroup(const StepGroup& group, int devices, QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    QVector<VessaDeviceInfo> throughHandler(int devices, QVector<Measurement>* runs);
    void intoStore(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoModelInView(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoPage(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void throughPage(int devices, QVector<Measurement>* runs);
    void intoBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void departThroughPage(int devices, QVector<Measurement>* runs);
    void departFromBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void measureIngestPairs(int devices, QVector<VessaDeviceInfo>& records);

    QString m_folder;
    QHash<int, QVector<Measurement>> m_results;
    QHash<int, Measurement> m_pairedIngestRatios;
    // Every device's offline report by count, made once: the library's test interface finds a
    // device by a walk over all of them, which made this set-up, not timed, take most of the run.
    QHash<int, QVector<VessaLibraryDeviceInfo>> m_offlineReports;
};

// The memory a group's steps take, per device, read by this program started again for that group
// alone: a fresh process, no warm run before, the records made by the handler as in the timed runs.
// Read after the timed runs in one process, it found the blocks that earlier runs had left (the
// store's vector among them) and flattered whichever step came last.
QHash<int, double> memoryInOwnProcess(const StepGroup& group, int devices)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("BENCH_PERF_CONTROL"));
    environment.remove(QStringLiteral("DEVICE_TABLE_BENCH_ONLY"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--memory"), QString::fromLatin1(group.name), QString::number(devices) });
    if (!child.waitForFinished(2 * discoveryTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail("the process that reads memory failed");
    QHash<int, double> bytesPerDevice;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields.at(0) == "memory")
            bytesPerDevice.insert(fields.at(1).toInt(), fields.at(2).toDouble());
    }
    for (Step step : group.steps) {
        if (!bytesPerDevice.contains(step))
            fail("the process that reads memory read none");
    }
    return bytesPerDevice;
}

void Benchmark::runGroup(const StepGroup& group, int devices, QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    const QByteArray name = group.name;
    if (name == "handler")
        records = throughHandler(devices, runs);
    else if (name == "baseline")
        intoBareModel(records, runs);
    else if (name == "store")
        intoStore(records, runs);
    else if (name == "model")
        intoModel(records, runs);
    else if (name == "view")
        intoModelInView(records, runs);
    else if (name == "page")
        intoPage(records, runs);
    else if (name == "baseline-departures")
        departFromBareModel(records, runs);
    else if (name == "departures")
        departThroughPage(devices, runs);
    else
        throughPage(devices, runs);
}

void Benchmark::run(int devices)
{
    loadNetwork(devices);
    QVector<Measurement> runs[StepCount];
    QVector<VessaDeviceInfo> records;
    const auto wanted
        = [](const StepGroup& group) { return group.steps.first() == LibraryToHandler || onlyStep.isEmpty() || onlyStep == "burst" || onlyStep == group.name; };
    // In each round each step runs once untimed and then its timed runs back to back, so that every
    // timed run allocates from the blocks an identical run of the same step has just freed. Run
    // after another step, a step finds the heap shaped by that one: the bare table cost up to half
    // as much again after a path that frees cells of other sizes than its own.
    for (int round = 0; round < rounds; ++round) {
        for (const StepGroup& group : stepGroups) {
            if (!wanted(group))
                continue;
            profiledStep = group.steps.first() != LibraryToHandler;
            // The untimed run: what it measured is dropped.
            int kept[StepCount] = {};
            for (Step step : group.steps)
                kept[step] = runs[step].size();
            runGroup(group, devices, records, runs);
            for (Step step : group.steps)
                runs[step].resize(kept[step]);
            for (int run = 0; run < repeats; ++run)
                runGroup(group, devices, records, runs);
        }
    }
    if (devices == ratioDevices && (onlyStep.isEmpty() || onlyStep == "burst"))
        measureIngestPairs(devices, records);
    profiledStep = false;
    QVector<Measurement>& results = m_results[devices];
    for (const QVector<Measurement>& stepRuns : runs)
        results.append(stepRuns.isEmpty() ? Measurement() : summary(stepRuns));
    for (const StepGroup& group : stepGroups) {
        if (!wanted(group))
            continue;
        const QHash<int, double> bytesPerDevice = memoryInOwnProcess(group, devices);
        for (Step step : group.steps)
            results[step].bytesPerDevice = bytesPerDevice.value(step);
    }
}

void Benchmark::measureIngestPairs(int devices, QVector<VessaDeviceInfo>& records)
{
    const StepGroup& bare = *stepGroup("baseline");
    const StepGroup& path = *stepGroup("path");
    QVector<Measurement> ratios;
    profiledStep = true;
    for (int pair = 0; pair < ingestPairs; ++pair) {
        QVector<Measurement> runs[StepCount];
        for (const StepGroup* group : { &bare, &bare, &path, &path })
            runGroup(*group, devices, records, runs);
        const Measurement& bareRun = runs[Baseline].constLast();
        const Measurement& pathRun = runs[WholePath].constLast();
        Measurement ratio;
        ratio.microsecondsPerDevice = pathRun.microsecondsPerDevice / bareRun.microsecondsPerDevice;
        ratio.cpuMicrosecondsPerDevice = pathRun.cpuMicrosecondsPerDevice / bareRun.cpuMicrosecondsPerDevice;
        ratios.append(ratio);
    }
    m_pairedIngestRatios.insert(devices, summary(ratios));
}

// In the process started for one group: the records through the handler (not read), then one
// run of the group's steps that reads memory, printed as "memory <step> <bytes per device>".
void Benchmark::readMemory(const StepGroup& group, int devices)
{
    loadNetwork(devices);
    QVector<Measurement> runs[StepCount];
    QVector<VessaDeviceInfo> records;
    if (group.steps.first() != LibraryToHandler)
        records = throughHandler(devices, runs);
    memoryPass = true;
    runGroup(group, devices, records, runs);
    for (Step step : group.steps)
        std::printf("memory %d %.1f\n", int(step), runs[step].last().bytesPerDevice);
}

QVector<VessaDeviceInfo> Benchmark::throughHandler(int devices, QVector<Measurement>* runs)
{
    QVector<VessaDeviceInfo> records;
    records.reserve(devices);
    QEventLoop loop;
    QObject receiver;
    QObject::connect(Vessa::VessaHandler::Instance(), &Vessa::VessaHandler::signalDeviceOnline, &receiver, [&](const VessaDeviceInfo& record) {
        records.append(record);
        if (records.size() == devices)
            loop.quit();
    });
    runs[LibraryToHandler].append(measure(devices, [&] { discover(loop); }));
    stopDiscovery();
    return records;
}

// As the page adds a reported device: the duplicate check under the store's lock, then the record.
void Benchmark::intoStore(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    store->clear();
    runs[Store].append(measure(records.size(), [&] {
        for (const VessaDeviceInfo& record : records) {
            {
                DeviceStoreLocker locker(store);
                if (store->contains(QString::fromLatin1(fixedFieldBytes(record.mac))))
                    continue;
            }
            store->addDeviceInfo(record);
        }
    }));
    QVector<VessaDeviceInfo> stored;
    store->getAllDeviceInfo(stored);
    if (stored.size() != records.size())
        fail("the store does not hold every device");
    store->clear();
}

void Benchmark::intoModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    DeviceInfoModel model;
    runs[Model].append(measure(records.size(), [&] {
        for (const VessaDeviceInfo& record : records)
            model.addDevice(record);
    }));
    if (model.rowCount() != records.size())
        fail("the model does not hold every device");
}

// The model under the toolkit's table view that the page shows it in, without the page: what the
// view and its header add to every row.
void Benchmark::intoModelInView(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    DeviceInfoModel model;
    kelui::TableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    runs[ModelInView].append(measure(records.size(), [&] {
        for (const VessaDeviceInfo& record : records)
            model.addDevice(record);
        QCoreApplication::processEvents();
    }));
    if (model.rowCount() != records.size())
        fail("the model does not hold every device");
}

// A page shown as the tool shows it, over an empty store.
std::unique_ptr<DeviceDisplayPage> shownPage(DeviceInfoModel** model)
{
    VessaDeviceInfoManager::Instance()->clear();
    std::unique_ptr<DeviceDisplayPage> page(new DeviceDisplayPage);
    *model = page->findChild<DeviceInfoModel*>();
    if (!*model)
        fail("the page has no device model");
    page->resize(1000, 700);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

// The page shown as the tool shows it, handed the records one by one as the handler's signal hands
// them, with one pass of the event loop after them: the page's own work with the store, the model
// and the view, without discovery.
void Benchmark::intoPage(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    DeviceInfoModel* model = nullptr;
    std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);
    runs[PageAlone].append(measure(records.size(), [&] {
        for (const VessaDeviceInfo& record : records)
            page->onDeviceLogin(record);
        QCoreApplication::processEvents();
    }));
    if (model->rowCount() != records.size())
        fail("the page does not list every device");
    page.reset();
    store->clear();
}

// The page shown as the tool shows it, fed by the handler as the main window connects them.
void Benchmark::throughPage(int devices, QVector<Measurement>* runs)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    DeviceInfoModel* model = nullptr;
    std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);

    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, page.get(), &DeviceDisplayPage::onDeviceLogin);
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOffline, page.get(), &DeviceDisplayPage::onDeviceLogout);
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, page.get(), &DeviceDisplayPage::onDeviceUpdate);
    QEventLoop loop;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &loop, [&] {
        if (model->rowCount() == devices)
            loop.quit();
    });
    runs[WholePath].append(measure(devices, [&] {
        discover(loop);
        // The view lays out and paints the rows that came last.
        QCoreApplication::processEvents();
    }));
    stopDiscovery();
    QVector<VessaDeviceInfo> stored;
    store->getAllDeviceInfo(stored);
    if (stored.size() != devices)
        fail("the page did not store every device");

    if (!onlyStep.isEmpty() && onlyStep != "burst") {
        QObject::disconnect(handler, nullptr, page.get(), nullptr);
        page.reset();
        store->clear();
        return;
    }
    const int addressColumn = model->getColumn(DeviceInfoModel::Ipv4AddressColumn);
    runs[SortByIpv4].append(measure(devices, [&] {
        page->onSortTable(addressColumn);
        QCoreApplication::processEvents();
    }));
    if (model->text(0, DeviceInfoModel::Ipv4AddressColumn) != QLatin1String(ipv4Text(lowestAddress))
        || model->text(devices - 1, DeviceInfoModel::Ipv4AddressColumn) != QLatin1String(ipv4Text(highestAddress)))
        fail("the rows are not sorted by IPv4 address");

    QVector<int> rows(devices);
    std::iota(rows.begin(), rows.end(), 0);
    const QString path = QDir(m_folder).filePath(QStringLiteral("devices.csv"));
    runs[CsvExport].append(measure(devices, [&] {
        if (VessaTool::saveDeviceCsv(path, *model, VessaTool::csvColumns(*model), rows) != VessaTool::CsvSaveResult::Saved)
            fail("the CSV export failed");
    }));
    QFile csv(path);
    if (!csv.open(QIODevice::ReadOnly) || csv.readAll().count('\n') != devices + 1)
        fail("the CSV file does not hold every device");
    csv.close();
    QFile::remove(path);

    // Destroyed here, not left to the end: the memory it frees is what the next step, the bare
    // table among them, allocates from, as this step did from the steps before it. A baseline that
    // had to take fresh pages from the system paid about ten times as much per row.
    QObject::disconnect(handler, nullptr, page.get(), nullptr);
    page.reset();
    store->clear();
}

// What a plain table built on Qt alone does with the same records: each row's texts formatted
// straight from the record's fields, items appended to a bare model under a shown QTreeView.
QList<QStandardItem*> bareRow(const VessaDeviceInfo& record, int number)
{
    const auto text = [](const char* field, int width) { return QString::fromLatin1(fixedFieldBytes(field, width)); };
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); };
    const QString cells[DeviceInfoModel::ColumnCount] = {
        QString::number(number),
        text(record.deviceType, sizeof record.deviceType),
        record.notActivated ? QStringLiteral("Inactive") : QStringLiteral("Active"),
        text(record.ipv4Address, sizeof record.ipv4Address),
        QString::number(record.devicePort),
        QString::number(record.sdkServicePort),
        text(record.softwareVersion, sizeof record.softwareVersion),
        text(record.ipv4Gateway, sizeof record.ipv4Gateway),
        QString::number(record.httpPort),
        text(record.serialNumber, sizeof record.serialNumber),
        text(record.ipv4Mask, sizeof record.ipv4Mask),
        text(record.mac, sizeof record.mac),
        QString::number(record.channelCount),
        text(record.dspVersion, sizeof record.dspVersion),
        text(record.startTime, sizeof record.startTime),
        text(record.ipv6Address, sizeof record.ipv6Address),
        text(record.ipv6Gateway, sizeof record.ipv6Gateway),
        QString::number(record.ipv6PrefixLength),
        yesNo(record.capability & CapabilityIpv6),
        yesNo(record.capability & CapabilityIpv6Modifiable),
        yesNo(record.capability & CapabilityDhcp),
        record.dhcpEnabled == 1 ? QStringLiteral("On") : QStringLiteral("Off"),
        yesNo(record.cloudSupported == 1),
        record.cloudStatus == 1 ? QStringLiteral("On") : QStringLiteral("Off"),
    };
    QList<QStandardItem*> items;
    items.reserve(DeviceInfoModel::ColumnCount);
    for (const QString& cell : cells)
        items.append(new QStandardItem(cell));
    return items;
}

// The plain Qt settings the page's table has, and row heights that Qt need not measure row by
// row, as a careful Qt developer sets them for a list of this size.
void setUpBareView(QTreeView& view, QAbstractItemModel& model)
{
    view.setRootIsDecorated(false);
    view.setIndentation(0);
    view.setAllColumnsShowFocus(true);
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setAlternatingRowColors(true);
    view.setMouseTracking(true);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
}

void Benchmark::intoBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    QStandardItemModel model(0, DeviceInfoModel::ColumnCount);
    QTreeView view;
    setUpBareView(view, model);
    runs[Baseline].append(measure(records.size(), [&] {
        for (int row = 0; row < records.size(); ++row)
            model.appendRow(bareRow(records.at(row), row + 1));
        // The view lays out and paints the rows, as after the whole path.
        QCoreApplication::processEvents();
    }));
    if (model.rowCount() != records.size())
        fail("the bare model does not hold every device");
}

// Whether device n leaves in the wave of a tenth: a fixed draw, the same for every count.
bool leavesInTenth(int n) { return draw(quint64(n), 20, 10) == 0; }

// The page shown as the tool shows it and filled through the whole path (not timed); then the
// library reports the departures one by one, as many as it can before the GUI thread takes them:
// all devices in the order they came (each the top row, all rows below it renumbered), or a tenth
// drawn at random. Timed from the first report to the last row gone and the view laid out.
void Benchmark::departThroughPage(int devices, QVector<Measurement>* runs)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    for (Step step : { AllDepart, TenthDeparts }) {
        QVector<VessaLibraryDeviceInfo>& all = m_offlineReports[devices];
        if (all.isEmpty()) {
            all.reserve(devices);
            for (int n = 0; n < devices; ++n) {
                VessaLibraryDeviceInfo report {};
                if (VESSA_Test_GetDeviceRecord(simulatedDevice(n).serial.constData(), &report) != 1)
                    fail("a simulated device has no record");
                report.reportKind = ReportOffline;
                all.append(report);
            }
        }
        QVector<VessaLibraryDeviceInfo> reports;
        for (int n = 0; n < devices; ++n) {
            if (step == AllDepart || leavesInTenth(n))
                reports.append(all.at(n));
        }
        DeviceInfoModel* model = nullptr;
        std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, page.get(), &DeviceDisplayPage::onDeviceLogin);
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOffline, page.get(), &DeviceDisplayPage::onDeviceLogout);
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, page.get(), &DeviceDisplayPage::onDeviceUpdate);
        {
            QEventLoop filled;
            const QMetaObject::Connection counting = QObject::connect(model, &QAbstractItemModel::rowsInserted, &filled, [&] {
                if (model->rowCount() == devices)
                    filled.quit();
            });
            discover(filled);
            QObject::disconnect(counting);
            QCoreApplication::processEvents();
        }
        const int left = devices - reports.size();
        QEventLoop emptied;
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &emptied, [&] {
            if (model->rowCount() == left)
                emptied.quit();
        });
        runs[step].append(measure(reports.size(), [&] {
            for (const VessaLibraryDeviceInfo& report : qAsConst(reports)) {
                if (VESSA_Test_InjectRecord(&report, sizeof report) != 1)
                    fail("the library refused a report");
            }
            emptied.exec();
            QCoreApplication::processEvents();
        }));
        stopDiscovery();
        QVector<VessaDeviceInfo> stored;
        store->getAllDeviceInfo(stored);
        if (model->rowCount() != left || stored.size() != left)
            fail("the departed devices are still listed");
        QObject::disconnect(handler, nullptr, page.get(), nullptr);
        page.reset();
        store->clear();
    }
}

// What Qt costs for as many departures at the least: a bare model in a shown QTreeView, filled
// with the same rows, loses its last row on each of one queued call per departure (no row to
// find, no row below to move).
void Benchmark::departFromBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    QStandardItemModel model(0, DeviceInfoModel::ColumnCount);
    QTreeView view;
    setUpBareView(view, model);
    for (int row = 0; row < records.size(); ++row)
        model.appendRow(bareRow(records.at(row), row + 1));
    QCoreApplication::processEvents();
    QEventLoop emptied;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &emptied, [&] {
        if (model.rowCount() == 0)
            emptied.quit();
    });
    runs[BaselineDepartures].append(measure(records.size(), [&] {
        for (int n = 0; n < records.size(); ++n)
            QMetaObject::invokeMethod(
                &model, [&model] { model.removeRow(model.rowCount() - 1); }, Qt::QueuedConnection);
        emptied.exec();
        QCoreApplication::processEvents();
    }));
}

// In a fresh process with the allocator as the tool has it: the resident memory with the page
// shown and empty, with the devices listed through the whole path, and after a refresh (with
// discovery stopped, so that no answer refills the table), each read without trimming the heap.
// Printed as "refresh-memory <before> <listed> <after>" in bytes.
void readRefreshMemory(int devices)
{
    const auto resident = [] {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            fail("/proc/self/statm cannot be read");
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
    };
    loadNetwork(devices);
    DeviceInfoModel* model = nullptr;
    std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, page.get(), &DeviceDisplayPage::onDeviceLogin);
    QCoreApplication::processEvents();
    const qint64 before = resident();
    QEventLoop filled;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &filled, [&] {
        if (model->rowCount() == devices)
            filled.quit();
    });
    discover(filled);
    QCoreApplication::processEvents();
    const qint64 listed = resident();
    stopDiscovery();
    page->onManualUpdate();
    QCoreApplication::processEvents();
    if (model->rowCount() != 0)
        fail("the refresh left rows");
    std::printf("refresh-memory %lld %lld %lld\n", before, listed, qint64(resident()));
}

struct RefreshMemory {
    double before = 0;
    double listed = 0;
    double after = 0;
};

RefreshMemory refreshMemoryInOwnProcess(int devices)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("BENCH_PERF_CONTROL"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--refresh-memory"), QString::number(devices) });
    if (!child.waitForFinished(2 * discoveryTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail("the process that reads the refresh's memory failed");
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4 && fields.at(0) == "refresh-memory")
            return { fields.at(1).toDouble(), fields.at(2).toDouble(), fields.at(3).toDouble() };
    }
    fail("the process that reads the refresh's memory read none");
}

struct TrickleResult {
    double cpuMicrosecondsPerDevice = 0;
    // From a report to its row in the model, the median over the devices.
    double lagMilliseconds = 0;
    // The process's CPU time over the wall time of the run: well below 1 when the GUI thread idles
    // between reports.
    double coreShare = 0;
};

// Calls @p report(n) for every device from a thread of its own, one every trickleInterval, while
// the GUI thread runs its event loop until @p model holds a row for every device.
TrickleResult trickle(const std::function<void(int)>& report, const QAbstractItemModel& model)
{
    QVector<qint64> reported(trickleDevices);
    QVector<qint64> arrived;
    arrived.reserve(trickleDevices);
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            arrived.append(clock.nsecsElapsed());
        if (arrived.size() >= trickleDevices)
            loop.quit();
    });
    clock.start();
    const qint64 cpuBefore = processCpuNanoseconds();
    // The feeder writes only its own entries of reported, which are read after it has joined.
    std::thread feeder([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < trickleDevices; ++n) {
            std::this_thread::sleep_until(start + (n + 1) * trickleInterval);
            reported[n] = clock.nsecsElapsed();
            report(n);
        }
    });
    loop.exec();
    const qint64 cpu = processCpuNanoseconds() - cpuBefore;
    const qint64 wall = clock.nsecsElapsed();
    feeder.join();
    if (arrived.size() != trickleDevices)
        fail("a trickled device has no row");
    // Rows arrive in the order of the reports.
    QVector<double> lags;
    for (int n = 0; n < trickleDevices; ++n)
        lags.append((arrived.at(n) - reported.at(n)) / 1.0e6);
    std::nth_element(lags.begin(), lags.begin() + lags.size() / 2, lags.end());
    TrickleResult result;
    result.cpuMicrosecondsPerDevice = cpu / 1000.0 / trickleDevices;
    result.lagMilliseconds = lags.at(lags.size() / 2);
    result.coreShare = double(cpu) / double(wall);
    return result;
}

// The whole path fed one library report at a time, against a bare model fed one queued call per
// report, as a plain Qt program would pass rows from a worker thread.
void runTrickle()
{
    loadNetwork(trickleDevices);
    QVector<VessaLibraryDeviceInfo> libraryRecords(trickleDevices);
    QVector<VessaDeviceInfo> records;
    for (int n = 0; n < trickleDevices; ++n) {
        if (VESSA_Test_GetDeviceRecord(simulatedDevice(n).serial.constData(), &libraryRecords[n]) != 1)
            fail("a simulated device has no record");
        libraryRecords[n].reportKind = ReportOnline;
        records.append(deviceInfoFromLibraryRecord(libraryRecords.at(n)));
    }
    // An empty network: discovery reports only what the feeder hands the library.
    VESSA_Test_Reset();
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();

    QVector<TrickleResult> path;
    QVector<TrickleResult> bare;
    for (int repeat = 0; repeat < trickleRepeats; ++repeat) {
        {
            store->clear();
            DeviceDisplayPage page;
            DeviceInfoModel* const model = page.findChild<DeviceInfoModel*>();
            page.resize(1000, 700);
            page.show();
            QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, &page, &DeviceDisplayPage::onDeviceLogin);
            QCoreApplication::processEvents();
            if (!handler->start())
                fail("discovery does not start");
            path.append(trickle(
                [&](int n) {
                    if (VESSA_Test_InjectRecord(&libraryRecords.at(n), sizeof(VessaLibraryDeviceInfo)) != 1)
                        fail("the library refused a report");
                },
                *model));
            stopDiscovery();
            store->clear();
        }
        {
            QStandardItemModel model(0, DeviceInfoModel::ColumnCount);
            QTreeView view;
            setUpBareView(view, model);
            bare.append(trickle(
                [&](int n) {
                    QMetaObject::invokeMethod(
                        &model, [&model, &records, n] { model.appendRow(bareRow(records.at(n), n + 1)); }, Qt::QueuedConnection);
                },
                model));
        }
    }
    const auto median = [](QVector<TrickleResult> runs, double TrickleResult::*value) {
        std::sort(runs.begin(), runs.end(), [value](const TrickleResult& a, const TrickleResult& b) { return a.*value < b.*value; });
        return runs.at(runs.size() / 2).*value;
    };
    std::printf("trickle: %d devices, one report every %d ms (median of %d runs)\n", trickleDevices, int(trickleInterval.count() / 1000), trickleRepeats);
    std::printf("  %-50s  %10s %12s %10s\n", "", "cpu us/dev", "median lag", "core share");
    const auto line = [&](const char* name, const QVector<TrickleResult>& runs) {
        std::printf("  %-50s  %10.2f %9.2f ms %10.3f\n", name, median(runs, &TrickleResult::cpuMicrosecondsPerDevice),
            median(runs, &TrickleResult::lagMilliseconds), median(runs, &TrickleResult::coreShare));
    };
    line("baseline: bare model, one queued call per report", bare);
    line("whole path: library -> handler -> page", path);
    std::printf("trickle over baseline: cpu %.2f, lag %.2f ms against %.2f ms\n",
        median(path, &TrickleResult::cpuMicrosecondsPerDevice) / median(bare, &TrickleResult::cpuMicrosecondsPerDevice),
        median(path, &TrickleResult::lagMilliseconds), median(bare, &TrickleResult::lagMilliseconds));
    if (std::max(median(path, &TrickleResult::coreShare), median(bare, &TrickleResult::coreShare)) > 0.5)
        std::printf("trickle: a core was busy for half the time or more; the figures above measure the machine's load, not the work per report\n");
}

void printResults(const Benchmark& benchmark, const QHash<int, RefreshMemory>& refreshMemory)
{
    std::printf("%-52s", "");
    for (int devices : deviceCounts)
        std::printf("  %26s", qPrintable(QStringLiteral("N = %1").arg(devices)));
    std::printf("\n%-52s", qPrintable(QStringLiteral("step (median of %1 warm runs)").arg(rounds * repeats)));
    for (int i = 0; i < deviceCounts.size(); ++i)
        std::printf("  %8s %8s %8s", "us/dev", "cpu us", "B/dev");
    std::printf("\n");
    for (int step = 0; step < StepCount; ++step) {
        std::printf("%-52s", stepNames[step]);
        for (int devices : deviceCounts) {
            const Measurement result = benchmark.result(devices, Step(step));
            std::printf("  %8.2f %8.2f %8ld", result.microsecondsPerDevice, result.cpuMicrosecondsPerDevice, std::lround(result.bytesPerDevice));
        }
        std::printf("\n");
    }
    const auto ratio
        = [&](int devices, double Measurement::*value) { return benchmark.result(devices, WholePath).*value / benchmark.result(devices, Baseline).*value; };
    for (int devices : deviceCounts) {
        std::printf("ingest over baseline at N = %d: wall %.2f, cpu %.2f\n", devices, ratio(devices, &Measurement::microsecondsPerDevice),
            ratio(devices, &Measurement::cpuMicrosecondsPerDevice));
    }
    const auto perDevice = [&](int devices, Step step) { return benchmark.result(devices, step).cpuMicrosecondsPerDevice; };
    for (int devices : deviceCounts) {
        if (perDevice(devices, BaselineDepartures) <= 0)
            continue;
        std::printf("departures over baseline at N = %d (cpu): all %.2f, a tenth %.2f\n", devices,
            perDevice(devices, AllDepart) / perDevice(devices, BaselineDepartures), perDevice(devices, TenthDeparts) / perDevice(devices, BaselineDepartures));
    }
    // The wave is linear when a device's departure costs the same in a large table as in a small one.
    const int smallest = deviceCounts.first();
    const int largest = deviceCounts.last();
    if (largest > smallest && perDevice(smallest, AllDepart) > 0) {
        std::printf("departure cost per device, N = %d over N = %d (cpu, goal <= 1.5): all %.2f, a tenth %.2f; bare model %.2f\n", largest, smallest,
            perDevice(largest, AllDepart) / perDevice(smallest, AllDepart), perDevice(largest, TenthDeparts) / perDevice(smallest, TenthDeparts),
            perDevice(largest, BaselineDepartures) / perDevice(smallest, BaselineDepartures));
    }
    for (int devices : deviceCounts) {
        if (!refreshMemory.contains(devices))
            continue;
        const RefreshMemory& memory = refreshMemory.value(devices);
        std::printf("resident memory at N = %d: %.1f MB before the devices, %.1f MB listed, %.1f MB after a refresh (after over before %.2f, goal <= 1.2)\n",
            devices, memory.before / 1.0e6, memory.listed / 1.0e6, memory.after / 1.0e6, memory.after / memory.before);
    }
    const Measurement paired = benchmark.pairedIngestRatio(ratioDevices);
    if (paired.microsecondsPerDevice > 0) {
        std::printf("ingest over baseline at N = %d, %d path runs each beside the bare-table run just before it (goal <= 1.15): wall %.2f, cpu %.2f\n",
            ratioDevices, ingestPairs, paired.microsecondsPerDevice, paired.cpuMicrosecondsPerDevice);
        std::printf("ratio: %.2f\n", paired.microsecondsPerDevice);
    } else {
        std::printf("ratio: %.2f\n", ratio(ratioDevices, &Measurement::microsecondsPerDevice));
    }
}

}

int main(int argc, char* argv[])
{
    // A warm heap for every step: glibc hands the top of the heap back to the system once a free
    // leaves more than a threshold there, and raises that threshold as large blocks are freed. So
    // whether a step's run found its memory still mapped, or took fresh pages from the system at
    // about ten times the cost per row, depended on where the steps before it had left their
    // blocks: the bare table cost 4.5 or 6.9 us per row from one process to the next. Memory is
    // kept instead (every step alike). The process that reads memory keeps the allocator as the
    // tool has it, and hands freed blocks back before each reading.
    const bool readsMemory = argc == 4 && qstrcmp(argv[1], "--memory") == 0;
    const bool readsRefreshMemory = argc == 3 && qstrcmp(argv[1], "--refresh-memory") == 0;
    if (!readsMemory && !readsRefreshMemory) {
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    }
    // Only the reports the benchmark starts: no periodic rounds of the simulated library.
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    forwardMessage = qInstallMessageHandler(dropPlatformNotices);
    QApplication application(argc, argv);
    registerDeviceMetaTypes();

    // The page reads and may write its files in the program folder, and the library writes its log
    // into the current folder: both are a copy in a temporary folder.
    QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    // The settings the build ships, not those the run folder's user saved.
    const QDir shipped(QStringLiteral(BENCH_SHIPPED_DIR));
    for (const QString& name : { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml") }) {
        if (!QFile::copy(shipped.filePath(name), QDir(folder.path()).filePath(name)))
            fail("the shipped Setup.xml and ColumnConfig.xml cannot be copied");
    }
    kelui::SetTargetPath(folder.path());
    QDir::setCurrent(folder.path());
    if (!kel::ConfigureManager::Instance().load(QDir(folder.path()).filePath(QStringLiteral("Setup.xml"))))
        fail("Setup.xml cannot be read");

    if (readsMemory) {
        const StepGroup* const group = stepGroup(argv[2]);
        const int devices = QByteArray(argv[3]).toInt();
        if (!group || devices <= 0)
            fail("--memory takes a step group and a device count");
        Benchmark(folder.path()).readMemory(*group, devices);
        return 0;
    }
    if (readsRefreshMemory) {
        const int devices = QByteArray(argv[2]).toInt();
        if (devices <= 0)
            fail("--refresh-memory takes a device count");
        readRefreshMemory(devices);
        return 0;
    }
    const QStringList counts = application.arguments().mid(1);
    if (!counts.isEmpty()) {
        deviceCounts.clear();
        for (const QString& count : counts)
            deviceCounts.append(count.toInt());
        if (!deviceCounts.contains(ratioDevices) || deviceCounts.contains(0))
            fail("the device counts named must be numbers and include 10000");
    }
    std::printf("Device table benchmark: %d to %d varied devices; time in microseconds and resident memory growth in bytes, per device; memory read\n"
                "in a fresh process for each step and count, before any other run of that step\n",
        deviceCounts.first(), deviceCounts.last());
    std::fflush(stdout);
    onlyStep = qgetenv("DEVICE_TABLE_BENCH_ONLY");
    if (onlyStep == "trickle") {
        runTrickle();
        return 0;
    }
    Benchmark benchmark(folder.path());
    for (int devices : deviceCounts)
        benchmark.run(devices);
    if (onlyStep.isEmpty())
        runTrickle();
    QHash<int, RefreshMemory> refreshMemory;
    if (onlyStep.isEmpty() || onlyStep == "refresh") {
        for (int devices : deviceCounts)
            refreshMemory.insert(devices, refreshMemoryInOwnProcess(devices));
    }
    printResults(benchmark, refreshMemory);
    return 0;
}
