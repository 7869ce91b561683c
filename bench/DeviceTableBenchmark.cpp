// Ingests simulated devices in one burst through the whole discovery path into the device table,
// sorts them by IPv4 address and exports them to CSV, and measures each step beside a bare
// QStandardItemModel in a shown QTreeView fed the same records. Prints wall and process CPU time
// and memory per device, then the cost of devices trickling in one report at a time; the last
// line is the ingest ratio of the whole path over the bare model at 10,000 devices.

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
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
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
// Each step runs this often per device count on a warm heap (after one untimed run of its own);
// the median is printed, which keeps a stray pause of the machine out of the numbers. One more run
// after them reads the memory only.
constexpr int repeats = 5;
constexpr int discoveryTimeoutMs = 300000;
// Devices trickling in: one report every trickleInterval from a thread of its own.
constexpr int trickleDevices = 3000;
constexpr std::chrono::microseconds trickleInterval(2000);
constexpr int trickleRepeats = 3;

enum Step { Baseline, LibraryToHandler, Store, Model, ModelInView, PageAlone, WholePath, SortByIpv4, CsvExport, StepCount };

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
};

struct Measurement {
    double microsecondsPerDevice = 0;
    double cpuMicrosecondsPerDevice = 0;
    double bytesPerDevice = 0;
};

// DEVICE_TABLE_BENCH_ONLY=store|model|view|page|path|baseline runs that step alone (and the
// handler step, which makes the records), without the trickle: for a profiler. "burst" runs every
// step but the trickle.
QByteArray onlyStep;

// The run that reads memory: it hands freed blocks back to the system around each step, which
// would put the allocator's refilling inside a timed step, so that run is never timed.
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

// Timed runs first, the memory run last.
Measurement summary(const QVector<Measurement>& runs)
{
    Measurement result;
    const QVector<Measurement> timed = runs.mid(0, runs.size() - 1);
    result.microsecondsPerDevice = medianOf(timed, &Measurement::microsecondsPerDevice);
    result.cpuMicrosecondsPerDevice = medianOf(timed, &Measurement::cpuMicrosecondsPerDevice);
    result.bytesPerDevice = runs.last().bytesPerDevice;
    return result;
}

// Device n of a simulated network. MACs are locally administered (02-...) because the
// documentation range holds only 256; addresses cycle through the three IPv4 documentation
// ranges and repeat past 762 devices, which the table does not mind.
QByteArray deviceText(int n)
{
    static const char* const networks[] = { "192.0.2.", "198.51.100.", "203.0.113." };
    const QByteArray network = networks[n % 3];
    const QByteArray host = QByteArray::number(1 + (n / 3) % 254);
    const QByteArray mac = QByteArray::number(n, 16).rightJustified(6, '0');
    QByteArray text;
    text += "[device]\nserial = BENCH-VC-B120-" + QByteArray::number(n).rightJustified(8, '0');
    text += "\nmac = 02-00-00-" + mac.mid(0, 2) + '-' + mac.mid(2, 2) + '-' + mac.mid(4, 2);
    text += "\ntype = VC-B120-I\ntypeCode = 31\nsoftwareVersion = V5.7.3 build 230105\ndspVersion = V7.3 build 230105";
    text += "\nstartTime = 2024-03-02 08:15:40\nchannels = " + QByteArray::number(1 + n % 16);
    text += "\nipv4 = " + network + host + "\nmask = 255.255.255.0\ngateway = " + network + "254";
    text += "\nipv6 = 2001:db8::" + QByteArray::number(n + 1, 16) + "\nipv6Gateway = 2001:db8::1\nipv6Prefix = 64";
    text += "\ndevicePort = 8000\nhttpPort = " + QByteArray(n % 4 ? "80" : "0") + "\nsdkServicePort = " + QByteArray(n % 2 ? "8443" : "0");
    text += "\ncapabilities = ipv6, ipv6-modifiable" + QByteArray(n % 2 ? ", dhcp" : "");
    text += "\ndhcp = " + QByteArray(n % 5 ? "no" : "yes");
    text += "\ncloudSupport = " + QByteArray(n % 3 ? "yes" : "no") + "\ncloudStatus = " + QByteArray(n % 2 ? "on" : "off");
    text += "\nactivated = no\n";
    return text;
}

void loadNetwork(int devices)
{
    QByteArray text;
    for (int n = 0; n < devices; ++n)
        text += deviceText(n);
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

class Benchmark {
public:
    explicit Benchmark(const QString& folder)
        : m_folder(folder)
    {
    }

    void run(int devices);
    Measurement result(int devices, Step step) const { return m_results.value(devices).at(step); }

private:
    QVector<VessaDeviceInfo> throughHandler(int devices, QVector<Measurement>* runs);
    void intoStore(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoModelInView(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void intoPage(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
    void throughPage(int devices, QVector<Measurement>* runs);
    void intoBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);

    QString m_folder;
    QHash<int, QVector<Measurement>> m_results;
};

void Benchmark::run(int devices)
{
    loadNetwork(devices);
    QVector<Measurement> runs[StepCount];
    QVector<VessaDeviceInfo> records;
    const auto wanted = [](const char* name) { return onlyStep.isEmpty() || onlyStep == "burst" || onlyStep == name; };
    // Each step runs once untimed and then its timed runs back to back, so that every timed run
    // allocates from the blocks an identical run of the same step has just freed. Run after another
    // step, a step finds the heap shaped by that one: the bare table cost up to half as much again
    // after a path that frees cells of other sizes than its own.
    const auto repeat = [&](std::initializer_list<Step> steps, const std::function<void()>& once) {
        profiledStep = *steps.begin() != LibraryToHandler;
        memoryPass = false;
        once();
        for (Step step : steps)
            runs[step].clear();
        for (int run = 0; run <= repeats; ++run) {
            memoryPass = run == repeats;
            once();
        }
        memoryPass = false;
    };
    repeat({ LibraryToHandler }, [&] { records = throughHandler(devices, runs); });
    // The bare table first: the blocks the path's steps leave free have the sizes of the path's
    // cells, and a baseline run after them cost 4.5 or 6 us per row depending on the product's
    // code, not its own.
    if (wanted("baseline"))
        repeat({ Baseline }, [&] { intoBareModel(records, runs); });
    if (wanted("store"))
        repeat({ Store }, [&] { intoStore(records, runs); });
    if (wanted("model"))
        repeat({ Model }, [&] { intoModel(records, runs); });
    if (wanted("view"))
        repeat({ ModelInView }, [&] { intoModelInView(records, runs); });
    if (wanted("page"))
        repeat({ PageAlone }, [&] { intoPage(records, runs); });
    if (wanted("path"))
        repeat({ WholePath, SortByIpv4, CsvExport }, [&] { throughPage(devices, runs); });
    QVector<Measurement>& results = m_results[devices];
    for (const QVector<Measurement>& stepRuns : runs)
        results.append(stepRuns.isEmpty() ? Measurement() : summary(stepRuns));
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
    if (model->text(0, DeviceInfoModel::Ipv4AddressColumn) != QLatin1String("192.0.2.1")
        || model->text(devices - 1, DeviceInfoModel::Ipv4AddressColumn).section(QLatin1Char('.'), 0, 2) != QLatin1String("203.0.113"))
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

void Benchmark::intoBareModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    QStandardItemModel model(0, DeviceInfoModel::ColumnCount);
    QTreeView view;
    // The plain Qt settings the page's table has.
    view.setRootIsDecorated(false);
    view.setIndentation(0);
    view.setAllColumnsShowFocus(true);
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
    runs[Baseline].append(measure(records.size(), [&] {
        for (int row = 0; row < records.size(); ++row)
            model.appendRow(bareRow(records.at(row), row + 1));
        // The view lays out and paints the rows, as after the whole path.
        QCoreApplication::processEvents();
    }));
    if (model.rowCount() != records.size())
        fail("the bare model does not hold every device");
}

struct TrickleResult {
    double cpuMicrosecondsPerDevice = 0;
    // From the last report to its row in the model, with the events before it processed.
    double lagMilliseconds = 0;
};

// Calls @p report(n) for every device from a thread of its own, one every trickleInterval, while
// the GUI thread runs its event loop until @p model holds a row for every device.
TrickleResult trickle(const std::function<void(int)>& report, const QAbstractItemModel& model)
{
    QEventLoop loop;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
        if (model.rowCount() == trickleDevices)
            loop.quit();
    });
    std::atomic<qint64> lastReport { 0 };
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = processCpuNanoseconds();
    std::thread feeder([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < trickleDevices; ++n) {
            std::this_thread::sleep_until(start + (n + 1) * trickleInterval);
            if (n == trickleDevices - 1)
                lastReport = clock.nsecsElapsed();
            report(n);
        }
    });
    loop.exec();
    const qint64 arrived = clock.nsecsElapsed();
    feeder.join();
    TrickleResult result;
    result.cpuMicrosecondsPerDevice = (processCpuNanoseconds() - cpuBefore) / 1000.0 / trickleDevices;
    result.lagMilliseconds = (arrived - lastReport) / 1.0e6;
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
        const QByteArray serial = "BENCH-VC-B120-" + QByteArray::number(n).rightJustified(8, '0');
        if (VESSA_Test_GetDeviceRecord(serial.constData(), &libraryRecords[n]) != 1)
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
            view.setRootIsDecorated(false);
            view.setModel(&model);
            view.resize(1000, 700);
            view.show();
            QCoreApplication::processEvents();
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
    std::printf("trickle: %d devices, one report every %d us (median of %d runs)\n", trickleDevices, int(trickleInterval.count()), trickleRepeats);
    std::printf("  %-50s  %8s %10s\n", "", "cpu us", "lag ms");
    std::printf("  %-50s  %8.2f %10.2f\n", "baseline: bare model, one queued call per report", median(bare, &TrickleResult::cpuMicrosecondsPerDevice),
        median(bare, &TrickleResult::lagMilliseconds));
    std::printf("  %-50s  %8.2f %10.2f\n", "whole path: library -> handler -> page", median(path, &TrickleResult::cpuMicrosecondsPerDevice),
        median(path, &TrickleResult::lagMilliseconds));
    std::printf("trickle over baseline: cpu %.2f\n",
        median(path, &TrickleResult::cpuMicrosecondsPerDevice) / median(bare, &TrickleResult::cpuMicrosecondsPerDevice));
}

void printResults(const Benchmark& benchmark)
{
    std::printf("%-52s", "");
    for (int devices : deviceCounts)
        std::printf("  %26s", qPrintable(QStringLiteral("N = %1").arg(devices)));
    std::printf("\n%-52s", qPrintable(QStringLiteral("step (median of %1 runs)").arg(repeats)));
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
    const auto ratio = [&](int devices, double Measurement::*value) {
        return benchmark.result(devices, WholePath).*value / benchmark.result(devices, Baseline).*value;
    };
    for (int devices : deviceCounts) {
        std::printf("ingest over baseline at N = %d: wall %.2f, cpu %.2f\n", devices, ratio(devices, &Measurement::microsecondsPerDevice),
            ratio(devices, &Measurement::cpuMicrosecondsPerDevice));
    }
    std::printf("ratio: %.2f\n", ratio(ratioDevices, &Measurement::microsecondsPerDevice));
}

}

int main(int argc, char* argv[])
{
    // A warm heap for every step: glibc hands the top of the heap back to the system once a free
    // leaves more than a threshold there, and raises that threshold as large blocks are freed. So
    // whether a step's run found its memory still mapped, or took fresh pages from the system at
    // about ten times the cost per row, depended on where the steps before it had left their
    // blocks: the bare table cost 4.5 or 6.9 us per row from one process to the next. Memory is
    // kept instead (every step alike); the memory pass still hands it back before each reading.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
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
    const QDir runFolder(QStringLiteral(BENCH_RUN_DIR));
    for (const QString& name : { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml") }) {
        if (!QFile::copy(runFolder.filePath(name), QDir(folder.path()).filePath(name)))
            fail("the run folder's Setup.xml and ColumnConfig.xml cannot be copied");
    }
    kelui::SetTargetPath(folder.path());
    QDir::setCurrent(folder.path());
    if (!kel::ConfigureManager::Instance().load(QDir(folder.path()).filePath(QStringLiteral("Setup.xml"))))
        fail("Setup.xml cannot be read");

    const QStringList counts = application.arguments().mid(1);
    if (!counts.isEmpty()) {
        deviceCounts.clear();
        for (const QString& count : counts)
            deviceCounts.append(count.toInt());
        if (!deviceCounts.contains(ratioDevices) || deviceCounts.contains(0))
            fail("the device counts named must be numbers and include 10000");
    }
    std::printf("Device table benchmark: time in microseconds and resident memory growth in bytes, per device\n");
    std::fflush(stdout);
    onlyStep = qgetenv("DEVICE_TABLE_BENCH_ONLY");
    Benchmark benchmark(folder.path());
    for (int devices : deviceCounts)
        benchmark.run(devices);
    if (onlyStep.isEmpty())
        runTrickle();
    printResults(benchmark);
    return 0;
}
