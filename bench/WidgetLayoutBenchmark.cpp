// Switches a shown parent of 64 widgets between the 64-window and the 16-window standard layouts
// through the widget layout manager, beside a bare QGridLayout rebuild of the same grids (hide the
// surplus, new grid, add the widgets, set the stretches) in the same run. Every switch ends with
// the grid's geometry worked out, on both sides. Prints the median time per switch of each; the
// last line, "ratio: R", is the manager's time over the bare rebuild's.

#include "PrivateHome.h"

#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int widgetCount = 64;
// Each run switches this often; runs are repeated and medians printed, which keeps a stray pause
// of the machine out of the numbers.
constexpr int switchesPerRun = 200;
constexpr int repeats = 15;

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void bareGrid(QWidget* parent, const QList<QWidget*>& widgets, int side)
{
    delete parent->layout();
    const int shown = side * side;
    for (int i = 0; i < widgets.size(); ++i)
        widgets.at(i)->setVisible(i < shown);
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < shown; ++i)
        grid->addWidget(widgets.at(i), i / side, i % side, 1, 1);
    for (int i = 0; i < side; ++i) {
        grid->setRowStretch(i, 1);
        grid->setColumnStretch(i, 1);
    }
}

// Milliseconds per switch, one run.
double timeSwitches(QWidget* parent, const std::function<void(bool)>& switchTo)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < switchesPerRun; ++i) {
        switchTo(i % 2 == 0);
        parent->layout()->activate();
    }
    return double(timer.nsecsElapsed()) / 1e6 / switchesPerRun;
}

}

int main(int argc, char** argv)
{
    BenchHome::usePrivateHome();
    QApplication application(argc, argv);
    QWidget managed;
    QWidget bare;
    QList<QWidget*> managedWidgets;
    QList<QWidget*> bareWidgets;
    for (int i = 0; i < widgetCount; ++i) {
        managedWidgets << new QWidget(&managed);
        bareWidgets << new QWidget(&bare);
    }
    for (QWidget* parent : { &managed, &bare }) {
        parent->resize(1280, 800);
        parent->show();
    }

    kelui::WidgetLayoutMgr manager;
    const QString layouts = QStringLiteral(BENCH_SHIPPED_DIR "/WidgetLayout/StandardWidgetLayout.xml");
    if (!manager.Init(layouts, &managed, managedWidgets, kelui::SplitTypeData::Cut_8_64)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(layouts));
        return 1;
    }
    bareGrid(&bare, bareWidgets, 8);

    const auto managerSwitch = [&manager](bool toSixteen) { manager.ReDisplay(toSixteen ? kelui::SplitTypeData::Cut_4_16 : kelui::SplitTypeData::Cut_8_64); };
    const auto bareSwitch = [&bare, &bareWidgets](bool toSixteen) { bareGrid(&bare, bareWidgets, toSixteen ? 4 : 8); };

    // One warm-up run each, then alternating runs so that the machine's load falls on both alike.
    timeSwitches(&managed, managerSwitch);
    timeSwitches(&bare, bareSwitch);
    QVector<double> managerRuns;
    QVector<double> bareRuns;
    QVector<double> ratios;
    for (int run = 0; run < repeats; ++run) {
        managerRuns << timeSwitches(&managed, managerSwitch);
        bareRuns << timeSwitches(&bare, bareSwitch);
        ratios << managerRuns.last() / bareRuns.last();
    }
    std::printf("%d widgets switched between 64 and 16 windows; medians of %d runs of %d switches\n", widgetCount, repeats, switchesPerRun);
    std::printf("layout manager %8.3f ms per switch\n", median(managerRuns));
    std::printf("bare QGridLayout %8.3f ms per switch\n", median(bareRuns));
    std::printf("ratio: %.2f\n", median(ratios));
    return 0;
}
