// Filters, pages and sorts 10,000, 30,000 and 100,000 rows of 8 columns in the older toolkit's
// paged tree view, beside a bare QStandardItemModel under a QSortFilterProxyModel given the same
// wildcard pattern and the same page tags, in the same run; the baseline makes its bulk changes
// with the proxy's source detached, and writes each tag once into the source in the proxy's order
// with the source's notices held back, since nothing shows, filters or sorts by that role. The wait dialog's half-second tick is taken out: its
// timer is made to tick every millisecond, so the time is the work's. Prints the median wall time
// and process CPU time (the worker's included) of each with their cost per row, then how the CPU
// cost per row grows from 10,000 to 100,000 rows, then what the user waits with the tick left in
// (the wait dialog ends only at a tick, so the view's wait is at least half a second), and last
// the ratio of the wall times at 100,000 rows, the tick taken out.

#include "PrivateHome.h"

#include "MovraGUIToolkit/Table/FilterTreeView.h"

#include "Dialogs/ChaseDialog.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>

namespace {

constexpr int columns = 8;
constexpr int repeats = 5;
constexpr int rowsPerPage = 20;
constexpr int sortColumn = 2;
const int pageRole = Qt::WhatsThisRole;

// The search the user types; the view reads its blank as "*".
QString searchText() { return QStringLiteral("cam 7"); }

QRegExp searchPattern() { return QRegExp(QStringLiteral("cam*7"), Qt::CaseInsensitive, QRegExp::Wildcard); }

QString cellText(int row, int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Camera %1").arg(row, 6, 10, QLatin1Char('0'));
    case 1:
        return QStringLiteral("198.51.%1.%2").arg(row / 250 % 250).arg(row % 250 + 1);
    case 2:
        return QStringLiteral("Site %1").arg((row * 7919) % 1000);
    case 3:
        return row % 3 ? QStringLiteral("Online") : QStringLiteral("Offline");
    case 4:
        return QStringLiteral("V%1.%2.%3").arg(row % 5).arg(row % 7).arg(row % 11);
    case 5:
        return QStringLiteral("SN%1").arg(row * 104729LL % 100000000, 8, 10, QLatin1Char('0'));
    case 6:
        return row % 4 ? QString() : QStringLiteral("Lobby");
    default:
        return QStringLiteral("Channel %1").arg(row % 16 + 1);
    }
}

QString pageText(int page) { return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0')); }

// The wait dialog ends at its first tick after the work: tick often, so that it ends at once.
class TickShortener : public QObject {
public:
    bool shortens = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (shortens && event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<kelui::ChaseDialog*>(watched)) {
                for (QTimer* timer : dialog->findChildren<QTimer*>())
                    timer->setInterval(1);
            }
        }
        return false;
    }
};

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The wall clock shows what the user waits for; the CPU clock, the worker's time included, keeps
// its meaning on a loaded machine.
Timing timed(const std::function<void()>& work)
{
    const double cpuBefore = cpuMs();
    QElapsedTimer clock;
    clock.start();
    work();
    const double wallMs = clock.nsecsElapsed() / 1e6;
    return { wallMs, cpuMs() - cpuBefore };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The models built afresh (untimed) for each run.
Timing timeView(int rows)
{
    kelui::TreeViewModel source;
    for (int column = 0; column < columns; ++column)
        source.setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    MovraGUIToolkit::CFilterTreeView view;
    view.SetSourceModel(&source);
    view.resize(800, 500);
    QList<kelui::TreeViewItem*> items;
    items.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        auto* item = new kelui::TreeViewItem;
        for (int column = 0; column < columns; ++column)
            item->SetText(column, cellText(row, column));
        items.append(item);
    }
    view.AddTopLevelItems(items);

    return timed([&] {
        view.StartFilterByCustomStr(searchText());
        view.OnCurrentPageChanged(1);
        view.SetAscendingOrder(sortColumn);
    });
}

// Tags the source's rows with their pages, in the proxy's order when a proxy is given, writing
// only the tags that change, as the view does.
void numberRows(QStandardItemModel& source, const QSortFilterProxyModel* proxy)
{
    const int rows = proxy ? proxy->rowCount() : source.rowCount();
    QVector<int> sourceRows(rows);
    for (int row = 0; row < rows; ++row)
        sourceRows[row] = proxy ? proxy->mapToSource(proxy->index(row, 0)).row() : row;
    const QSignalBlocker blocker(source);
    QString text;
    for (int row = 0; row < rows; ++row) {
        if (row % rowsPerPage == 0)
            text = pageText(row / rowsPerPage + 1);
        QStandardItem* const item = source.item(sourceRows.at(row));
        if (item->data(pageRole).toString() != text)
            item->setData(text, pageRole);
    }
}

Timing timeBaseline(int rows)
{
    QStandardItemModel source(0, columns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < columns; ++column)
            cells << new QStandardItem(cellText(row, column));
        source.appendRow(cells);
    }
    QSortFilterProxyModel proxy;
    proxy.setDynamicSortFilter(false);
    proxy.setFilterKeyColumn(-1);
    proxy.setSourceModel(&source);
    proxy.rowCount();

    return timed([&] {
        // The bulk writes and the new filter with the source detached, as a Qt developer who
        // minds the time does: a new filter on a proxy that already maps every row takes a path of
        // Qt 5.15 that grows faster than the rows (1.7 us a row at 10,000, 5.5 at 100,000).
        proxy.setSourceModel(nullptr);
        numberRows(source, nullptr);
        proxy.setFilterRegExp(searchPattern());
        proxy.setSourceModel(&source);
        numberRows(source, &proxy);
        proxy.sort(sortColumn, Qt::AscendingOrder);
        numberRows(source, &proxy);
    });
}

// The view's runs and the baseline's alternate, so that a busy spell of the machine weighs on both
// alike.
void medianOf(int rows, Timing& view, Timing& baseline)
{
    std::vector<double> wall[2];
    std::vector<double> cpu[2];
    for (int i = 0; i < repeats; ++i) {
        int side = 0;
        for (const auto& run : { timeView, timeBaseline }) {
            const Timing timing = run(rows);
            wall[side].push_back(timing.wallMs);
            cpu[side].push_back(timing.cpuMs);
            ++side;
        }
    }
    view = { median(wall[0]), median(cpu[0]) };
    baseline = { median(wall[1]), median(cpu[1]) };
}

void print(const char* name, const Timing& timing, int rows)
{
    std::printf(
        "%s %8.1f ms (%6.2f us/row), CPU %8.1f ms (%6.2f us/row)", name, timing.wallMs, timing.wallMs * 1000 / rows, timing.cpuMs, timing.cpuMs * 1000 / rows);
}

}

int main(int argc, char** argv)
{
    BenchHome::usePrivateHome();
    QApplication app(argc, argv);
    TickShortener shortener;
    app.installEventFilter(&shortener);

    const int sizes[] = { 10000, 30000, 100000 };
    Timing view;
    Timing baseline;
    double firstViewCpuPerRow = 0;
    double firstBaselineCpuPerRow = 0;
    for (int rows : sizes) {
        medianOf(rows, view, baseline);
        std::printf("%6d rows: ", rows);
        print("view", view, rows);
        print("; baseline", baseline, rows);
        std::printf("\n");
        std::fflush(stdout);
        if (rows == sizes[0]) {
            firstViewCpuPerRow = view.cpuMs / rows;
            firstBaselineCpuPerRow = baseline.cpuMs / rows;
        }
    }
    const int last = sizes[std::size(sizes) - 1];
    std::printf("CPU cost per row at %d rows over that at %d: view %.2f, baseline %.2f\n", last, sizes[0], view.cpuMs / last / firstViewCpuPerRow,
        baseline.cpuMs / last / firstBaselineCpuPerRow);
    // What the user waits: the same work with the wait dialog's own tick.
    shortener.shortens = false;
    for (int rows : sizes) {
        Timing waited;
        Timing bare;
        medianOf(rows, waited, bare);
        std::printf("the user waits at %d rows, the wait dialog's tick included: %.0f ms against %.0f ms bare (%.1f times)\n", rows, waited.wallMs, bare.wallMs,
            waited.wallMs / bare.wallMs);
    }

    std::printf("ratio: %.2f\n", view.wallMs / baseline.wallMs);
    return 0;
}
