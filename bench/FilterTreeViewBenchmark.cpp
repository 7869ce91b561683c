// Filters, pages and sorts 10,000, 30,000 and 100,000 rows of 8 columns in the older toolkit's
// paged tree view, beside a bare QStandardItemModel under a QSortFilterProxyModel given the same
// wildcard pattern and the same page-tag writes, in the same run. The wait dialog's half-second
// tick is taken out: its timer is made to tick every millisecond, so the time is the work's. Prints
// the median time and the cost per row of each; the last line is the ratio at 100,000 rows.

#include "MovraGUIToolkit/Table/FilterTreeView.h"

#include "Dialogs/ChaseDialog.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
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
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<kelui::ChaseDialog*>(watched)) {
                for (QTimer* timer : dialog->findChildren<QTimer*>())
                    timer->setInterval(1);
            }
        }
        return false;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of work, the models built afresh (untimed) for each run.
double timeView(int rows)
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

    QElapsedTimer clock;
    clock.start();
    view.StartFilterByCustomStr(searchText());
    view.OnCurrentPageChanged(1);
    view.SetAscendingOrder(sortColumn);
    return clock.nsecsElapsed() / 1e6;
}

void numberThrough(QAbstractItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), pageText(row / rowsPerPage + 1), pageRole);
}

double timeBaseline(int rows)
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

    QElapsedTimer clock;
    clock.start();
    numberThrough(source);
    proxy.setFilterRegExp(searchPattern());
    numberThrough(proxy);
    proxy.sort(sortColumn, Qt::AscendingOrder);
    numberThrough(proxy);
    return clock.nsecsElapsed() / 1e6;
}

double medianOf(const std::function<double(int)>& run, int rows)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(run(rows));
    return median(times);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TickShortener shortener;
    app.installEventFilter(&shortener);

    double ratio = 0;
    for (int rows : { 10000, 30000, 100000 }) {
        const double view = medianOf(timeView, rows);
        const double baseline = medianOf(timeBaseline, rows);
        std::printf("%6d rows: view %8.1f ms (%5.2f us/row), baseline %8.1f ms (%5.2f us/row)\n", rows, view, view * 1000 / rows, baseline,
            baseline * 1000 / rows);
        std::fflush(stdout);
        ratio = view / baseline;
    }
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
