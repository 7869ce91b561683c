// A large site answering at once: 100,000 varied simulated devices (1,000,000 where the machine
// has the memory, named on the command line), each step beside a bare-Qt baseline doing the same
// work the fastest ordinary way, in the same run, their runs interleaved:
//
// - listing: the whole path (library thread, handler, page, store, model, shown table) from the
//   start of discovery to the last row painted, beside a bare program that takes the same library's
//   reports on its own callback, hands them to the GUI thread as the handler does and appends them
//   to a QAbstractTableModel over a vector in a shown QTreeView, in slices as long as the tool's
//   shortest. Both are timed, and the event dispatcher's calls measure the longest turn of the GUI
//   thread's event loop: how long a click or a repaint waited at the most.
// - sorting the device model by each kind of column (an IPv4 address and a mask, a serial number,
//   a device type shared by many rows) beside std::stable_sort of the same rows by a precomputed
//   32-bit key for the addresses and of the same QStrings (the model's own, sharing their
//   characters) for the texts;
// - the memory per device listed, read in a fresh process for each side, the simulated network's
//   own and the records handed to the baseline left out;
// - a refresh of the shown page beside a reset of the bare table.
//
// Prints the median of the runs of each, the tool over its baseline; the last line is the IPv4
// sort's ratio.

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include "BareTable.h"
#include "DevicePageBench.h"
#include "SimulatedSite.h"

#include "vessa/VessaSdk.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

using VessaTool::DeviceDisplayPage;
using VessaTool::DeviceInfoModel;

namespace {

constexpr int runs = 3;
constexpr int listingTimeoutMs = 600000;
// The bare program's slices: as long as the tool's shortest.
constexpr qint64 bareSliceNanoseconds = 16 * 1000 * 1000;

using DevicePageBench::fail;
using DevicePageBench::processCpuNanoseconds;
using DevicePageBench::residentBytes;
using DevicePageBench::stopDiscovery;

// The machine's load over the last minute, as uptime prints it.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("unknown");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The longest turn of the GUI thread's event loop from start() on: from one call of the event
// dispatcher to the next, the time in which input, a timer or a repaint that came meanwhile waits.
class TurnWatch : public QObject {
public:
    TurnWatch()
    {
        QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { turn(); });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { turn(); });
    }

    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
    }

    double stop()
    {
        turn();
        const double longest = m_longest / 1.0e6;
        m_clock.invalidate();
        return longest;
    }

private:
    void turn()
    {
        if (!m_clock.isValid())
            return;
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

struct Listing {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double longestTurnMilliseconds = 0;
};

// Runs the event loop from @p begin on until @p model holds @p devices rows, timing it.
Listing timedListing(const std::function<void()>& begin, const QAbstractItemModel& model, int devices, const char* what)
{
    TurnWatch watch;
    QEventLoop loop;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
        if (model.rowCount() == devices)
            loop.quit();
    });
    Listing listing;
    const qint64 cpuBefore = processCpuNanoseconds();
    QElapsedTimer clock;
    clock.start();
    const DevicePageBench::LoopDeadline deadline(loop, listingTimeoutMs);
    // The library's start runs before the event loop does, in the tool before its window shows.
    begin();
    watch.start();
    if (model.rowCount() < devices)
        loop.exec();
    // The rows that came last are laid out and painted.
    QCoreApplication::processEvents();
    listing.milliseconds = clock.nsecsElapsed() / 1.0e6;
    listing.cpuMilliseconds = (processCpuNanoseconds() - cpuBefore) / 1.0e6;
    listing.longestTurnMilliseconds = watch.stop();
    if (deadline.passed())
        fail(what);
    return listing;
}

// The page shown as the tool shows it, over an empty store, fed by the handler as the main window
// connects them.
std::unique_ptr<DeviceDisplayPage> shownPage(DeviceInfoModel** model)
{
    std::unique_ptr<DeviceDisplayPage> page = DevicePageBench::shownPage(model, true);
    if (!*model)
        fail("the page has no device model");
    return page;
}

// The whole path lists the site; the page stays for the refresh.
Listing listThroughTool(int devices, std::unique_ptr<DeviceDisplayPage>& page)
{
    DeviceInfoModel* model = nullptr;
    page = shownPage(&model);
    const Listing listing = timedListing(DevicePageBench::startDiscovery, *model, devices, "the tool did not list every device in time");
    stopDiscovery();
    return listing;
}

// The bare program's hand-over from the library's thread: the reports queue under a mutex, one
// posted call asks the GUI thread for them, which appends them in slices as long as the handler's
// shortest.
class BareReceiver : public QObject {
public:
    explicit BareReceiver(FloorModel& model)
        : m_model(model)
    {
    }

    static void callback(const VessaLibraryDeviceInfo* record, void* user)
    {
        if (!record || !user || (record->reportKind != ReportOnline && record->reportKind != ReportOnlineReply))
            return;
        auto* const receiver = static_cast<BareReceiver*>(user);
        bool ask = false;
        {
            QMutexLocker locker(&receiver->m_mutex);
            receiver->m_queue.push_back(deviceInfoFromLibraryRecord(*record));
            ask = !receiver->m_asked;
            receiver->m_asked = true;
        }
        if (ask)
            QMetaObject::invokeMethod(
                receiver, [receiver] { receiver->deliver(); }, Qt::QueuedConnection);
    }

private:
    void deliver()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_asked = false;
            if (m_inHand.empty())
                m_inHand.swap(m_queue);
        }
        QElapsedTimer slice;
        slice.start();
        std::vector<VessaDeviceInfo> rows;
        while (!m_inHand.empty() && slice.nsecsElapsed() < bareSliceNanoseconds) {
            // In runs of a few hundred, so that the clock is read seldom and the view hears of each run once.
            rows.clear();
            while (!m_inHand.empty() && rows.size() < 256) {
                rows.push_back(m_inHand.front());
                m_inHand.pop_front();
            }
            m_model.append(rows.data(), int(rows.size()));
        }
        bool ask = false;
        {
            QMutexLocker locker(&m_mutex);
            ask = !m_asked && !(m_inHand.empty() && m_queue.empty());
            m_asked = m_asked || ask;
        }
        if (ask)
            QMetaObject::invokeMethod(
                this, [this] { deliver(); }, Qt::QueuedConnection);
    }

    FloorModel& m_model;
    QMutex m_mutex;
    std::deque<VessaDeviceInfo> m_queue;
    bool m_asked = false;
    std::deque<VessaDeviceInfo> m_inHand;
};

Listing listThroughBareProgram(int devices, FloorModel& model, BareReceiver& receiver)
{
    const Listing listing = timedListing(
        [&] {
            if (VESSA_Start_V40(&BareReceiver::callback, 1, &receiver) < 1)
                fail("the bare program's discovery does not start");
        },
        model, devices, "the bare program did not list every device in time");
    if (VESSA_Stop() < 1)
        fail("the bare program's discovery does not stop");
    return listing;
}

// The records the handler hands on, once, for the sorts: not timed.
std::vector<VessaDeviceInfo> recordsOf(int devices)
{
    std::vector<VessaDeviceInfo> records;
    records.reserve(std::size_t(devices));
    QEventLoop loop;
    QObject receiver;
    QObject::connect(Vessa::VessaHandler::Instance(), &Vessa::VessaHandler::signalDeviceOnline, &receiver, [&](const VessaDeviceInfo& record) {
        records.push_back(record);
        if (int(records.size()) == devices)
            loop.quit();
    });
    DevicePageBench::startDiscovery();
    const DevicePageBench::LoopDeadline deadline(loop, listingTimeoutMs);
    loop.exec();
    if (deadline.passed())
        fail("the handler did not hand on every device in time");
    stopDiscovery();
    return records;
}

double elapsedMilliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1.0e6;
}

struct SortKind {
    const char* name;
    int logical;
    bool address;
};

const SortKind sortKinds[] = {
    { "IPv4 address", DeviceInfoModel::Ipv4AddressColumn, true },
    { "IPv4 mask, shared by many", DeviceInfoModel::Ipv4MaskColumn, true },
    { "serial number", DeviceInfoModel::SerialNumberColumn, false },
    { "device type, shared by many", DeviceInfoModel::DeviceTypeColumn, false },
};

QByteArray fieldOf(const VessaDeviceInfo& record, int logical)
{
    return logical == DeviceInfoModel::Ipv4AddressColumn ? fixedFieldBytes(record.ipv4Address) : fixedFieldBytes(record.ipv4Mask);
}

// The address as a plain program would keep it to sort by: one 32-bit number, made beforehand.
quint32 addressNumber(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('.');
    quint32 number = 0;
    for (int i = 0; i < 4; ++i)
        number = number << 8 | quint32(parts.value(i).toUInt() & 0xff);
    return number;
}

// The device model alone, filled afresh (untimed) for each run, sorted once.
double toolSort(const std::vector<VessaDeviceInfo>& records, const SortKind& kind)
{
    DeviceInfoModel model;
    for (const VessaDeviceInfo& record : records)
        model.addDevice(record);
    return elapsedMilliseconds([&] { model.sort(model.getColumn(kind.logical), Qt::AscendingOrder); });
}

// The same rows the fastest ordinary way: by a 32-bit key made beforehand for the addresses, and
// for the texts the very QStrings the device model holds, sharing their characters, where the
// rows' texts lie in memory.
double bareSort(const std::vector<VessaDeviceInfo>& records, const SortKind& kind)
{
    if (kind.address) {
        struct Keyed {
            quint32 key;
            const VessaDeviceInfo* row;
        };
        std::vector<Keyed> rows;
        rows.reserve(records.size());
        for (const VessaDeviceInfo& record : records)
            rows.push_back({ addressNumber(fieldOf(record, kind.logical)), &record });
        return elapsedMilliseconds([&] { std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; }); });
    }
    DeviceInfoModel model;
    for (const VessaDeviceInfo& record : records)
        model.addDevice(record);
    std::vector<QString> texts;
    texts.reserve(records.size());
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.text(row, kind.logical));
    return elapsedMilliseconds([&] { std::stable_sort(texts.begin(), texts.end()); });
}

// In a process of its own, so that no earlier run's blocks are counted or lent: the resident
// memory that listing the site takes, per device. Printed as "memory <bytes per device>".
void readMemory(const QByteArray& side, int devices)
{
    quint32 lowest = 0;
    quint32 highest = 0;
    if (!loadSimulatedSite(devices, &lowest, &highest))
        fail("the simulated network refused the devices");
    // The site's text, freed once the library has read it, is handed back first: it would
    // otherwise be lent to either side's rows and left out of what they take.
    malloc_trim(0);
    qint64 before = 0;
    qint64 listed = 0;
    if (side == "tool") {
        DeviceInfoModel* model = nullptr;
        std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);
        before = residentBytes();
        timedListing(DevicePageBench::startDiscovery, *model, devices, "the tool did not list every device in time");
        stopDiscovery();
        listed = residentBytes();
    } else {
        FloorModel model;
        QTreeView view;
        setUpBareView(view, model);
        BareReceiver receiver(model);
        before = residentBytes();
        listThroughBareProgram(devices, model, receiver);
        listed = residentBytes();
    }
    std::printf("memory %.1f\n", double(listed - before) / devices);
}

double memoryInOwnProcess(const char* side, int devices)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--memory"), QString::fromLatin1(side), QString::number(devices) });
    if (!child.waitForFinished(listingTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail("the process that reads memory failed");
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("memory "))
            return line.mid(7).toDouble();
    }
    fail("the process that reads memory read none");
}

void printPair(const char* what, const std::vector<double>& tool, const std::vector<double>& bare, const char* unit)
{
    std::printf("  %-58s %10.1f %s  %10.1f %s  %6.2f\n", what, median(tool), unit, median(bare), unit, median(tool) / median(bare));
}

// The IPv4 sort's ratio: the headline.
double measure(int devices)
{
    quint32 lowest = 0;
    quint32 highest = 0;
    if (!loadSimulatedSite(devices, &lowest, &highest))
        fail("the simulated network refused the devices");
    const std::vector<VessaDeviceInfo> records = recordsOf(devices);

    std::vector<double> toolList, bareList, toolCpu, bareCpu, toolTurn, bareTurn, toolRefresh, bareRefresh;
    for (int run = 0; run < runs; ++run) {
        {
            FloorModel model;
            QTreeView view;
            setUpBareView(view, model);
            BareReceiver receiver(model);
            const Listing bare = listThroughBareProgram(devices, model, receiver);
            bareList.push_back(bare.milliseconds);
            bareCpu.push_back(bare.cpuMilliseconds);
            bareTurn.push_back(bare.longestTurnMilliseconds);
            bareRefresh.push_back(elapsedMilliseconds([&] {
                model.clear();
                QCoreApplication::processEvents();
            }));
        }
        {
            std::unique_ptr<DeviceDisplayPage> page;
            const Listing tool = listThroughTool(devices, page);
            toolList.push_back(tool.milliseconds);
            toolCpu.push_back(tool.cpuMilliseconds);
            toolTurn.push_back(tool.longestTurnMilliseconds);
            toolRefresh.push_back(elapsedMilliseconds([&] {
                page->onManualUpdate();
                QCoreApplication::processEvents();
            }));
            page.reset();
            VessaDeviceInfoManager::Instance()->clear();
        }
    }
    std::printf("N = %d devices (median of %d runs; load average %s)\n", devices, runs, loadAverage().constData());
    std::printf("  %-58s %13s  %13s  %6s\n", "", "tool", "baseline", "ratio");
    printPair("listing done, wall", toolList, bareList, "ms");
    printPair("listing done, CPU", toolCpu, bareCpu, "ms");
    printPair("longest frozen turn while listing (goal <= 50 ms)", toolTurn, bareTurn, "ms");
    printPair("refresh of the listed site", toolRefresh, bareRefresh, "ms");

    double ipv4Ratio = 0;
    for (const SortKind& kind : sortKinds) {
        std::vector<double> tool, bare, ratios;
        for (int run = 0; run < runs; ++run) {
            bare.push_back(bareSort(records, kind));
            tool.push_back(toolSort(records, kind));
            ratios.push_back(tool.back() / bare.back());
        }
        const QByteArray what = QByteArray("sort by ") + kind.name + (kind.address ? " (32-bit keys; goal <= 3)" : " (QStrings; goal <= 1.5 for serials)");
        printPair(what.constData(), tool, bare, "ms");
        if (kind.logical == DeviceInfoModel::Ipv4AddressColumn)
            ipv4Ratio = median(ratios);
    }
    const double toolBytes = memoryInOwnProcess("tool", devices);
    const double bareBytes = memoryInOwnProcess("floor", devices);
    std::printf("  %-58s %10.0f B   %10.0f B   %6.2f\n", "memory per device listed (goal <= 4 KB)", toolBytes, bareBytes, toolBytes / bareBytes);
    std::fflush(stdout);
    return ipv4Ratio;
}

}

int main(int argc, char* argv[])
{
    DevicePageBench::beforeApplication();
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    DevicePageBench::afterApplication(folder);

    if (argc == 4 && qstrcmp(argv[1], "--memory") == 0) {
        readMemory(argv[2], QByteArray(argv[3]).toInt());
        return 0;
    }
    QVector<int> counts;
    for (const QString& count : application.arguments().mid(1))
        counts.append(count.toInt());
    if (counts.isEmpty())
        counts.append(100000);
    if (counts.contains(0))
        fail("the device counts named must be numbers");

    std::printf("Scale benchmark: a site answering at once, the tool beside a bare-Qt program doing the same work\n");
    double headline = 0;
    for (int devices : counts)
        headline = measure(devices);
    std::printf("ratio: %.2f\n", headline);
    return 0;
}
