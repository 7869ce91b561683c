// A large site answering at once: 100,000 varied simulated devices (1,000,000 where the machine
// has the memory, named on the command line), each action a user takes timed in the tool's real
// main window (its table page and its right-hand pane, shown at 1366 x 768) beside a bare-Qt
// program doing the same work the fastest ordinary way in a shown QTreeView of the same size, in
// the same run, their runs interleaved. Each action is timed from the user's click to the window
// painted after it, and the event dispatcher's calls measure the longest turn of the GUI thread's
// event loop meanwhile: how long a click or a repaint waited at the most.
//
// - listing: from the start of discovery to the last row painted; the bare program takes the same
//   library's reports on its own callback, hands them to the GUI thread as the handler does and
//   appends them to a QAbstractTableModel over a vector, in slices as long as the tool's shortest;
// - a click on the header of each kind of column (an IPv4 address, a mask, a serial number, a
//   device type shared by many rows), beside the bare model sorting its rows by a precomputed
//   32-bit key for the addresses and by the same QStrings for the texts; and the device model's
//   own sort of the same column alone, beside std::stable_sort of the same keys;
// - select-all (a click on the header's box) and select-none (a second click), beside the bare
//   model setting every row's flag with one notice; at the smaller counts too, to read how they grow;
// - Refresh until every device is listed again: the library's list cleared, the table emptied and
//   an inquiry sent, on both sides, until the last row answering it is painted;
// - export of every device ticked as CSV, from Confirm to the file in place, beside the bare
//   program writing the same rows into a file with QSaveFile in the GUI thread; the longest turn
//   runs from the Export click, the page's opening included;
// - the memory per device listed, read in a fresh process for each side, the simulated network's
//   own and the records handed to the baseline left out.
//
// Prints the median of the runs of each, the tool over its baseline; the last line is the device
// model's IPv4 sort over std::stable_sort.

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"
#include "ToolsApplication.h"
#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"
#include "VessaToolMainPage.h"
#include "WarningDialog.h"

#include "BareTable.h"
#include "DevicePageBench.h"
#include "SimulatedSite.h"

#include "Core/File.h"
#include "Table/HeaderView.h"
#include "Table/TableView.h"
#include "vessa/VessaSdk.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest/QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using VessaTool::DeviceDisplayPage;
using VessaTool::DeviceInfoModel;

namespace {

constexpr int runs = 3;
constexpr int actionTimeoutMs = 600000;
// The bare program's slices: as long as the tool's shortest.
constexpr qint64 bareSliceNanoseconds = 16 * 1000 * 1000;
const QSize windowSize(1366, 768);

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
// Nested loops (a modal dialog's) call the dispatcher too.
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
        if (qEnvironmentVariableIsSet("SCALE_BENCH_TURNS"))
            std::fprintf(stderr, "longest turn %.1f ms began %.1f ms in\n", longest, m_longestBegan / 1.0e6);
        return longest;
    }

private:
    void turn()
    {
        if (!m_clock.isValid())
            return;
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestBegan = m_last;
        }
        m_last = now;
    }
    qint64 m_longestBegan = 0;

    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Sees a widget paint while a condition holds: the result on the screen.
class ResultPaint : public QObject {
public:
    explicit ResultPaint(const std::function<bool()>& done)
        : m_done(done)
    {
    }
    void watch(QWidget* widget)
    {
        if (widget && widget != m_widget) {
            widget->installEventFilter(this);
            m_widget = widget;
        }
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint && m_done())
            painted = true;
        return false;
    }

private:
    std::function<bool()> m_done;
    QWidget* m_widget = nullptr;
};

struct Timed {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double longestTurnMilliseconds = 0;
};

// From @p act on, the event loop runs until the widget @p painted names paints while @p done
// holds: the time a user waits from the click to the result on the screen. The longest turn is
// read from @p act on, or only from the event loop on (without @p act) unless @p actIsATurn.
Timed timedAction(
    const std::function<void()>& act, const std::function<bool()>& done, const std::function<QWidget*()>& painted, const char* what, bool actIsATurn = true)
{
    TurnWatch watch;
    ResultPaint result(done);
    Timed timed;
    const qint64 cpuBefore = processCpuNanoseconds();
    QElapsedTimer clock;
    clock.start();
    watch.start();
    act();
    if (!actIsATurn)
        watch.start();
    qint64 doneSince = -1;
    while (!result.painted) {
        result.watch(painted());
        if (clock.elapsed() > actionTimeoutMs)
            fail(what);
        // A result that needs no repaint of its own is painted once asked, a while after it came.
        if (doneSince < 0 && done())
            doneSince = clock.elapsed();
        else if (doneSince >= 0 && clock.elapsed() - doneSince > 500) {
            painted()->update();
            doneSince = clock.elapsed();
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    timed.milliseconds = clock.nsecsElapsed() / 1.0e6;
    timed.cpuMilliseconds = (processCpuNanoseconds() - cpuBefore) / 1.0e6;
    timed.longestTurnMilliseconds = watch.stop();
    return timed;
}

// Where a click on section @p section of @p header lands: on its middle, or on its check box.
QPoint sectionPoint(QHeaderView* header, int section, bool onCheckBox)
{
    const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->viewport()->height());
    if (!onCheckBox)
        return rect.center();
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.rect = rect;
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
}

void clickSection(QHeaderView* header, int section, bool onCheckBox = false)
{
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, sectionPoint(header, section, onCheckBox));
}

// What each side measures, by action, across runs.
using Results = std::map<std::string, std::vector<Timed>>;

// The bare program: the same library's reports on its own callback, handed to the GUI thread under
// a mutex and one posted call, appended in slices as long as the handler's shortest.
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

// The bare program's rows with a check box each, sortable: what a plain program adds to the floor
// model for these actions.
class BareTable : public FloorModel {
public:
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return FloorModel::flags(index) | (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::CheckStateRole && index.isValid() && index.column() == 0)
            return index.row() < int(m_checked.size()) && m_checked[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return FloorModel::data(this->index(order(index.row()), index.column()), role);
    }

    /** Every row ticked or unticked, with one notice. */
    void setAllChecked(bool checked)
    {
        m_checked.assign(std::size_t(rowCount()), checked);
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), { Qt::CheckStateRole });
    }

    std::vector<int> checkedRows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < int(m_checked.size()); ++row) {
            if (m_checked[std::size_t(row)])
                rows.push_back(row);
        }
        return rows;
    }

    // By a precomputed 32-bit key for the addresses, by the same QStrings for the texts.
    void sort(int column, Qt::SortOrder order) override
    {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const int rows = rowCount();
        std::vector<int> sorted(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            sorted[std::size_t(row)] = this->order(row);
        const auto text = [this, column](int row) { return FloorModel::data(FloorModel::index(row, column), Qt::DisplayRole).toString(); };
        if (column == 3 || column == 10) {
            std::vector<std::pair<quint32, int>> keyed;
            keyed.reserve(std::size_t(rows));
            for (int row : sorted) {
                quint32 key = 0;
                quint32 part = 0;
                for (const QChar character : text(row)) {
                    if (character == QLatin1Char('.')) {
                        key = key << 8 | (part & 0xff);
                        part = 0;
                    } else {
                        part = part * 10 + quint32(character.digitValue());
                    }
                }
                keyed.emplace_back(key << 8 | (part & 0xff), row);
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                [order](const auto& a, const auto& b) { return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first; });
            for (int i = 0; i < rows; ++i)
                sorted[std::size_t(i)] = keyed[std::size_t(i)].second;
        } else {
            std::vector<std::pair<QString, int>> keyed;
            keyed.reserve(std::size_t(rows));
            for (int row : sorted)
                keyed.emplace_back(text(row), row);
            std::stable_sort(keyed.begin(), keyed.end(),
                [order](const auto& a, const auto& b) { return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first; });
            for (int i = 0; i < rows; ++i)
                sorted[std::size_t(i)] = keyed[std::size_t(i)].second;
        }
        m_order.swap(sorted);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void clearAll()
    {
        m_order.clear();
        std::vector<bool>().swap(m_checked);
        clear();
    }

    // The text of a cell, in the shown order.
    QString text(int row, int column) const { return data(index(row, column), Qt::DisplayRole).toString(); }

private:
    int order(int row) const { return row < int(m_order.size()) ? m_order[std::size_t(row)] : row; }

    std::vector<int> m_order;
    std::vector<bool> m_checked;
};

// The logical columns the sorts click, with the bare table's column of the same texts.
struct SortKind {
    const char* name;
    int logical;
    int bareColumn;
    bool address;
};

const SortKind sortKinds[] = {
    { "IPv4 address", DeviceInfoModel::Ipv4AddressColumn, 3, true },
    { "IPv4 mask, shared by many", DeviceInfoModel::Ipv4MaskColumn, 10, true },
    { "serial number", DeviceInfoModel::SerialNumberColumn, 9, false },
    { "device type, shared by many", DeviceInfoModel::DeviceTypeColumn, 1, false },
};

QByteArray sortAction(const SortKind& kind) { return QByteArray("click to sort by ") + kind.name; }

// Answers the next modal dialog of type T once it shows, from the event loop it runs.
template <typename T> void answerModal(const std::function<void(T*)>& answer)
{
    auto* const poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* const dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

// The export page's fields filled and confirmed as the user does; @p confirmed runs just before the click.
void exportThroughPage(VessaTool::DevicesInfoSavePage* page, const QString& folder, const QString& name, const std::function<void()>& confirmed)
{
    page->findChild<QLineEdit*>(QStringLiteral("m_lineEditFilename"))->setText(name);
    page->findChild<QLineEdit*>(QStringLiteral("m_lineEditFilepath"))->setText(folder);
    confirmed();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
}

// The application dressed as the tool dresses it: its font, the skin's pictures and style sheets,
// and the style "CommonStyle", from the build's run folder.
void dressAsTheTool(QApplication& application)
{
    kel::ToolsApplication::substituteMissingFonts(QFontDatabase().families());
    QFont font(QStringLiteral("Microsoft YaHei"), 9);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    application.setFont(font);
    if (!kel::ToolsApplication::findSkinPlugin(QStringLiteral("CommonSkin"), QStringLiteral(BENCH_RUN_DIR "/plugins/skins")))
        fail("the skin plug-in does not load from the run folder");
    QCoreApplication::addLibraryPath(QStringLiteral(BENCH_RUN_DIR "/plugins"));
    QStyle* const style = QStyleFactory::create(QStringLiteral("CommonStyle"));
    if (!style)
        fail("the style plug-in does not load from the run folder");
    application.setStyle(style);
    const QString toolkitFolder = QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/");
    QStringList toolkitSheets = QDir(toolkitFolder).entryList(QDir::Files, QDir::NoSort);
    toolkitSheets.removeAll(QStringLiteral("MacSpecial.qss"));
    application.setStyleSheet(
        kelui::File::ReadAll(toolkitSheets, toolkitFolder) + kelui::File::ReadAll(QStringLiteral(":/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss")));
}

// The tool's run: its main window lists the site, then the user's actions follow, each timed.
void runTool(int devices, const QString& folder, int run, Results& results)
{
    VessaDeviceInfoManager::Instance()->clear();
    std::unique_ptr<VessaTool::VessaToolMainPage> window;
    DeviceInfoModel* model = nullptr;
    kelui::TableView* view = nullptr;
    const auto viewport = [&] { return static_cast<QWidget*>(view->viewport()); };
    results["list"].push_back(timedAction(
        [&] {
            // The window starts discovery as it is built, before it shows.
            window.reset(new VessaTool::VessaToolMainPage);
            model = window->findChild<DeviceInfoModel*>();
            view = window->findChild<kelui::TableView*>(QStringLiteral("m_tableViewVessa"));
            if (!model || !view)
                fail("the main window has no device table");
            window->resize(windowSize);
            window->show();
        },
        [&] { return model->rowCount() == devices; }, viewport, "the tool did not list every device in time", false));
    QHeaderView* const header = view->header();
    for (const SortKind& kind : sortKinds) {
        const int column = model->getColumn(kind.logical);
        // The view's own change of sort order comes with the click: the rows move.
        const QString top = model->text(0, DeviceInfoModel::MacColumn);
        results[sortAction(kind).toStdString()].push_back(timedAction(
            [&] { clickSection(header, column); }, [&] { return header->sortIndicatorSection() == column; }, viewport, "the tool's sort did not paint"));
        Q_UNUSED(top)
    }
    const int checkColumn = model->getColumn(DeviceInfoModel::CheckColumn);
    results["select-all (header box)"].push_back(timedAction(
        [&] { clickSection(header, checkColumn, true); }, [&] { return model->checkedCount() == devices; }, viewport, "the tool's select-all did not paint"));
    results["select-none (header box)"].push_back(timedAction(
        [&] { clickSection(header, checkColumn, true); }, [&] { return model->checkedCount() == 0; }, viewport, "the tool's select-none did not paint"));
    if (model->checkedCount() != 0)
        fail("the header box did not untick every row");

    // Every device ticked for the export.
    clickSection(header, checkColumn, true);
    QCoreApplication::processEvents();
    if (model->checkedCount() != devices)
        fail("the header box did not tick every row");
    const QString name = QStringLiteral("tool-%1-%2").arg(devices).arg(run);
    const QString target = QDir(folder).filePath(name + QStringLiteral(".csv"));
    QPushButton* const exportButton = window->findChild<QPushButton*>(QStringLiteral("m_btnExportDeviceInfo"));
    TurnWatch exportTurns;
    QElapsedTimer exportClock;
    Timed exported;
    qint64 cpuBefore = 0;
    answerModal<VessaTool::DevicesInfoSavePage>([&](VessaTool::DevicesInfoSavePage* page) {
        exportThroughPage(page, folder, name, [&] {
            cpuBefore = processCpuNanoseconds();
            exportClock.start();
        });
    });
    exportTurns.start();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    // The page closes once the file is in place.
    if (!QFile::exists(target))
        fail("the tool's export wrote no file");
    exported.milliseconds = exportClock.nsecsElapsed() / 1.0e6;
    exported.cpuMilliseconds = (processCpuNanoseconds() - cpuBefore) / 1.0e6;
    exported.longestTurnMilliseconds = exportTurns.stop();
    results["export of every device as CSV"].push_back(exported);
    QFile::remove(target);

    results["Refresh until every device is listed again"].push_back(
        timedAction([&] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_btnRefreshDeviceInfo")), Qt::LeftButton); },
            [&] { return model->rowCount() == devices; }, viewport, "the tool did not list every device again in time"));
    window.reset();
    stopDiscovery();
    VessaDeviceInfoManager::Instance()->clear();
}

// The same actions in a bare program: the floor model with a check box per row in a shown QTreeView.
void runBare(int devices, const QString& folder, int run, Results& results)
{
    BareTable model;
    QTreeView view;
    BareReceiver receiver(model);
    const auto viewport = [&] { return static_cast<QWidget*>(view.viewport()); };
    results["list"].push_back(timedAction(
        [&] {
            setUpBareView(view, model);
            view.resize(windowSize);
            if (VESSA_Start_V40(&BareReceiver::callback, 1, &receiver) < 1)
                fail("the bare program's discovery does not start");
        },
        [&] { return model.rowCount() == devices; }, viewport, "the bare program did not list every device in time", false));
    QHeaderView* const header = view.header();
    for (const SortKind& kind : sortKinds) {
        results[sortAction(kind).toStdString()].push_back(timedAction([&] { clickSection(header, kind.bareColumn); },
            [&] { return header->sortIndicatorSection() == kind.bareColumn; }, viewport, "the bare sort did not paint"));
    }
    results["select-all (header box)"].push_back(
        timedAction([&] { model.setAllChecked(true); }, [] { return true; }, viewport, "the bare select-all did not paint"));
    results["select-none (header box)"].push_back(
        timedAction([&] { model.setAllChecked(false); }, [] { return true; }, viewport, "the bare select-none did not paint"));

    model.setAllChecked(true);
    const QString target = QDir(folder).filePath(QStringLiteral("bare-%1-%2.csv").arg(devices).arg(run));
    results["export of every device as CSV"].push_back(timedAction(
        [&] {
            QByteArray bytes;
            QTextStream stream(&bytes);
            QStringList fields;
            for (int column = 1; column < model.columnCount(); ++column)
                fields.append(QString::number(column));
            stream << fields.join(QLatin1Char(',')) << '\n';
            for (int row : model.checkedRows()) {
                fields.clear();
                for (int column = 1; column < model.columnCount(); ++column)
                    fields.append(model.text(row, column));
                stream << fields.join(QLatin1Char(',')) << '\n';
            }
            stream.flush();
            QSaveFile file(target);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                fail("the bare program's export failed");
        },
        [] { return true; }, viewport, "the bare export did not paint"));
    QFile::remove(target);

    results["Refresh until every device is listed again"].push_back(timedAction(
        [&] {
            VESSA_Clearup();
            model.clearAll();
            VESSA_SendInquiry();
        },
        [&] { return model.rowCount() == devices; }, viewport, "the bare program did not list every device again in time"));
    if (VESSA_Stop() < 1)
        fail("the bare program's discovery does not stop");
}

// The records the handler hands on, once, for the model's own sorts: not timed.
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
    const DevicePageBench::LoopDeadline deadline(loop, actionTimeoutMs);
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
double modelSort(const std::vector<VessaDeviceInfo>& records, const SortKind& kind)
{
    DeviceInfoModel model;
    for (const VessaDeviceInfo& record : records)
        model.addDevice(record);
    return elapsedMilliseconds([&] { model.sort(model.getColumn(kind.logical), Qt::AscendingOrder); });
}

// The same rows the fastest ordinary way: by a 32-bit key made beforehand for the addresses, and
// for the texts the very QStrings the device model holds, sharing their characters.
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
            rows.push_back(
                { addressNumber(kind.logical == DeviceInfoModel::Ipv4AddressColumn ? fixedFieldBytes(record.ipv4Address) : fixedFieldBytes(record.ipv4Mask)),
                    &record });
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
    const auto listedWhen = [&](const QAbstractItemModel& model) {
        QEventLoop loop;
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
            if (model.rowCount() == devices)
                loop.quit();
        });
        const DevicePageBench::LoopDeadline deadline(loop, actionTimeoutMs);
        if (model.rowCount() < devices)
            loop.exec();
        QCoreApplication::processEvents();
        if (deadline.passed())
            fail("the devices were not listed in time");
    };
    if (side == "tool") {
        DeviceInfoModel* model = nullptr;
        std::unique_ptr<DeviceDisplayPage> page = DevicePageBench::shownPage(&model, true);
        before = residentBytes();
        DevicePageBench::startDiscovery();
        listedWhen(*model);
        stopDiscovery();
        listed = residentBytes();
    } else {
        FloorModel model;
        QTreeView view;
        setUpBareView(view, model);
        BareReceiver receiver(model);
        before = residentBytes();
        if (VESSA_Start_V40(&BareReceiver::callback, 1, &receiver) < 1)
            fail("the bare program's discovery does not start");
        listedWhen(model);
        VESSA_Stop();
        listed = residentBytes();
    }
    std::printf("memory %.1f\n", double(listed - before) / devices);
}

double memoryInOwnProcess(const char* side, int devices)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--memory"), QString::fromLatin1(side), QString::number(devices) });
    if (!child.waitForFinished(actionTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail("the process that reads memory failed");
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("memory "))
            return line.mid(7).toDouble();
    }
    fail("the process that reads memory read none");
}

template <typename Field> std::vector<double> fieldOf(const std::vector<Timed>& timed, Field field)
{
    std::vector<double> values;
    for (const Timed& one : timed)
        values.push_back(one.*field);
    return values;
}

void printAction(const std::string& action, const Results& tool, const Results& bare)
{
    const std::vector<Timed>& toolRuns = tool.at(action);
    const std::vector<Timed>& bareRuns = bare.at(action);
    const double toolTime = median(fieldOf(toolRuns, &Timed::milliseconds));
    const double bareTime = median(fieldOf(bareRuns, &Timed::milliseconds));
    std::printf("  %-44s %9.1f ms %9.1f ms %7.2f  %7.1f ms %7.1f ms\n", action.c_str(), toolTime, bareTime, toolTime / bareTime,
        median(fieldOf(toolRuns, &Timed::longestTurnMilliseconds)), median(fieldOf(bareRuns, &Timed::longestTurnMilliseconds)));
}

// The IPv4 sort's ratio: the headline.
double measure(int devices, const QString& folder)
{
    quint32 lowest = 0;
    quint32 highest = 0;
    if (!loadSimulatedSite(devices, &lowest, &highest))
        fail("the simulated network refused the devices");
    // Answers a toast at once: its two seconds are the user's to read, not work.
    VessaTool::WarningDialog::setRecorder([](const VessaTool::WarningDialog::Message&) {});
    Results tool;
    Results bare;
    // For a profiler: the tool's window alone, once.
    if (qEnvironmentVariableIsSet("SCALE_BENCH_TOOL_ONLY")) {
        runTool(devices, folder, 0, tool);
        std::exit(0);
    }
    for (int run = 0; run < runs; ++run) {
        runBare(devices, folder, run, bare);
        runTool(devices, folder, run, tool);
    }
    std::printf("N = %d devices, the real main window at %dx%d (median of %d runs; load average %s)\n", devices, windowSize.width(), windowSize.height(), runs,
        loadAverage().constData());
    std::printf("  %-44s %12s %12s %7s  %21s\n", "click to the result painted", "tool", "baseline", "ratio", "longest turn: tool, baseline");
    std::vector<std::string> actions { "list" };
    for (const SortKind& kind : sortKinds)
        actions.push_back(sortAction(kind).toStdString());
    for (const char* action :
        { "select-all (header box)", "select-none (header box)", "export of every device as CSV", "Refresh until every device is listed again" })
        actions.push_back(action);
    for (const std::string& action : actions)
        printAction(action, tool, bare);

    const std::vector<VessaDeviceInfo> records = recordsOf(devices);
    double ipv4Ratio = 0;
    std::printf("  %-58s %10s  %10s  %6s\n", "the device model's own sort", "model", "baseline", "ratio");
    for (const SortKind& kind : sortKinds) {
        std::vector<double> model, baseline, ratios;
        for (int run = 0; run < runs; ++run) {
            baseline.push_back(bareSort(records, kind));
            model.push_back(modelSort(records, kind));
            ratios.push_back(model.back() / baseline.back());
        }
        const QByteArray what = QByteArray("sort by ") + kind.name + (kind.address ? " (32-bit keys; goal <= 3)" : " (QStrings; goal <= 1.5 for serials)");
        std::printf("  %-58s %7.1f ms  %7.1f ms  %6.2f\n", what.constData(), median(model), median(baseline), median(ratios));
        if (kind.logical == DeviceInfoModel::Ipv4AddressColumn)
            ipv4Ratio = median(ratios);
    }
    const double toolBytes = memoryInOwnProcess("tool", devices);
    const double bareBytes = memoryInOwnProcess("floor", devices);
    std::printf("  %-58s %7.0f B   %7.0f B   %6.2f\n", "memory per device listed (goal <= 4 KB)", toolBytes, bareBytes, toolBytes / bareBytes);
    std::fflush(stdout);
    return ipv4Ratio;
}

}

int main(int argc, char* argv[])
{
    BenchHome::usePrivateHome();
    DevicePageBench::beforeApplication();
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    DevicePageBench::afterApplication(folder);
    dressAsTheTool(application);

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

    std::printf("Scale benchmark: a site answering at once, the tool's window beside a bare-Qt program doing the same work\n");
    double headline = 0;
    for (int devices : counts)
        headline = measure(devices, folder.path());
    std::printf("ratio: %.2f\n", headline);
    return 0;
}
