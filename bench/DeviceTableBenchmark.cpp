// Ingests simulated devices in one burst through the whole discovery path into the device table,
// sorts them by IPv4 address and exports them to CSV, and measures each step beside a bare
// QStandardItemModel in a shown QTreeView fed the same records, which is what a plain program would
// write, and the ingest also beside the floor: a QAbstractTableModel over a vector of the rows'
// texts in the same view, the least a Qt table of these rows costs. The devices are varied as on a
// real network (types, firmware, addresses, MACs, serial numbers), for both sides alike. Prints
// wall and process CPU time per device, the median of warm runs, and the memory per device, read
// in a fresh process for each step; then the CPU time and lag of devices trickling in one report
// at a time, slowly enough that the GUI thread idles between reports. Then waves of departures
// through the whole path (every device leaving in the order they came, and a tenth at random)
// beside a bare model losing as many rows its cheapest way, and the resident memory before the
// devices came, with them listed and after a refresh, the simulated network's own left out. The
// last line is the ingest ratio of the whole path over the bare model at 10,000 devices, the
// median of runs paired back to back.

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceListExport.h"
#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include "BareTable.h"
#include "DevicePageBench.h"
#include "SimulatedSite.h"

#include "Table/TableView.h"

#include "vessa/VessaTestControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <malloc.h>

#include <algorithm>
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
    Floor,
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
    "floor: QAbstractTableModel over a vector, same view",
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

// DEVICE_TABLE_BENCH_ONLY=store|model|view|page|path|baseline|floor|departures|baseline-departures runs
// that step alone (and the handler step, which makes the records), without the trickle and the
// refresh: for a profiler. "burst" runs every step but the trickle and the refresh, "trickle" the
// trickle alone, "refresh" the steps and the memory of a refresh.
QByteArray onlyStep;

// Set in the process that reads memory: it hands freed blocks back to the system around each
// step, which would put the allocator's refilling inside a timed step, so that process times
// nothing.
bool memoryPass = false;

using DevicePageBench::fail;
using DevicePageBench::stopDiscovery;

qint64 residentBytes()
{
    // Blocks the allocator keeps after a free would hide what a step holds, or blame it on the
    // next step; hand them back before every reading (memory pass only).
    malloc_trim(0);
    return DevicePageBench::residentBytes();
}

using DevicePageBench::processCpuNanoseconds;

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

// The lowest and highest IPv4 address of the network loaded last, for the sort's check.
quint32 lowestAddress = 0;
quint32 highestAddress = 0;

void loadNetwork(int devices)
{
    if (!loadSimulatedSite(devices, &lowestAddress, &highestAddress))
        fail("the simulated network refused the devices");
}

// Starts discovery and runs the event loop until @p loop is quit, then stops discovery again so
// that the next start reports every device once more.
void discover(QEventLoop& loop)
{
    const DevicePageBench::LoopDeadline deadline(loop, discoveryTimeoutMs);
    DevicePageBench::startDiscovery();
    loop.exec();
    if (deadline.passed())
        fail("not every device was reported in time");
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
    { "floor", { Floor } },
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
    void intoFloorModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs);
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
    else if (name == "floor")
        intoFloorModel(records, runs);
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
    std::unique_ptr<DeviceDisplayPage> page = DevicePageBench::shownPage(model, false);
    if (!*model)
        fail("the page has no device model");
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

void Benchmark::intoFloorModel(const QVector<VessaDeviceInfo>& records, QVector<Measurement>* runs)
{
    FloorModel model;
    QTreeView view;
    setUpBareView(view, model);
    runs[Floor].append(measure(records.size(), [&] {
        for (const VessaDeviceInfo& record : records)
            model.append(record);
        QCoreApplication::processEvents();
    }));
    if (model.rowCount() != records.size())
        fail("the floor model does not hold every device");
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
// The simulated network is loaded after the first reading and its memory, read then (the heap
// trimmed once), is taken out of the other two: it stands for the devices on the wire, which the
// tool holds nothing of.
// Printed as "refresh-memory <before> <listed> <after> <network>" in bytes.
void readRefreshMemory(int devices)
{
    const auto resident = DevicePageBench::residentBytes;
    DeviceInfoModel* model = nullptr;
    std::unique_ptr<DeviceDisplayPage> page = shownPage(&model);
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, page.get(), &DeviceDisplayPage::onDeviceLogin);
    QCoreApplication::processEvents();
    const qint64 before = resident();
    loadNetwork(devices);
    // The device file's text, freed once the library has read it, is handed back first: it would
    // count as the network's and then be lent to the tool's rows.
    malloc_trim(0);
    const qint64 network = resident() - before;
    QEventLoop filled;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &filled, [&] {
        if (model->rowCount() == devices)
            filled.quit();
    });
    discover(filled);
    QCoreApplication::processEvents();
    const qint64 listed = resident() - network;
    stopDiscovery();
    page->onManualUpdate();
    // The rows and indexes go back a slice a turn.
    QElapsedTimer freeing;
    freeing.start();
    while (model->isFreeingRows() && freeing.elapsed() < discoveryTimeoutMs)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (model->rowCount() != 0 || model->isFreeingRows())
        fail("the refresh left rows");
    std::printf("refresh-memory %lld %lld %lld %lld\n", before, listed, qint64(resident()) - network, network);
}

struct RefreshMemory {
    double before = 0;
    double listed = 0;
    double after = 0;
    double network = 0;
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
        if (fields.size() == 5 && fields.at(0) == "refresh-memory")
            return { fields.at(1).toDouble(), fields.at(2).toDouble(), fields.at(3).toDouble(), fields.at(4).toDouble() };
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
    // The bare QStandardItemModel is what a plain program would write; the floor is what a table
    // of these rows costs at the least.
    for (int devices : deviceCounts) {
        const Measurement& path = benchmark.result(devices, WholePath);
        const Measurement& floor = benchmark.result(devices, Floor);
        if (floor.microsecondsPerDevice <= 0)
            continue;
        std::printf("ingest over the floor (QAbstractTableModel over a vector) at N = %d: wall %.2f, cpu %.2f; memory %.0f B/device against %.0f B (%.2f)\n",
            devices, path.microsecondsPerDevice / floor.microsecondsPerDevice, path.cpuMicrosecondsPerDevice / floor.cpuMicrosecondsPerDevice,
            path.bytesPerDevice, floor.bytesPerDevice, floor.bytesPerDevice > 0 ? path.bytesPerDevice / floor.bytesPerDevice : 0.0);
    }
    {
        const int largestCount = deviceCounts.last();
        const double bytes = benchmark.result(largestCount, WholePath).bytesPerDevice;
        if (bytes > 0)
            std::printf("memory per device listed at N = %d, whole path: %.2f KB (goal <= 4 KB)\n", largestCount, bytes / 1024.0);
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
        std::printf("resident memory at N = %d, the simulated network's %.1f MB left out: %.1f MB before the devices, %.1f MB listed, %.1f MB after a "
                    "refresh (after over before %.2f, goal <= 1.2)\n",
            devices, memory.network / 1.0e6, memory.before / 1.0e6, memory.listed / 1.0e6, memory.after / 1.0e6, memory.after / memory.before);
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
    BenchHome::usePrivateHome();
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
    DevicePageBench::beforeApplication();
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    DevicePageBench::afterApplication(folder);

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
