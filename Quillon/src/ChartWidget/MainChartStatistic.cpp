/*
 * Routes statistics to one of two separate chart windows. Init() has to come first, since it
 * creates both; until then, and again after UnInit(), calls for showing, filling or exporting do
 * nothing or report false. The data go to the window their shape calls for, while ShowWin(),
 * ResizeWin(), ClearData() and ExportChart() pass through ChosenWidget(), so SetStatType() must
 * name the same kind as the data.
 */
#include "ChartWidget/MainChartStatistic.h"

#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"

#include <new>

namespace kelui {

MainChartStatistic::MainChartStatistic(QWidget* parent)
    : QWidget(parent)
{
}

// Defined here, where both widget types are complete, as unique_ptr needs that to delete them.
MainChartStatistic::~MainChartStatistic() { Release(); }

bool MainChartStatistic::Init()
{
    try {
        if (!m_pRowsAndColumns)
            m_pRowsAndColumns = std::make_unique<VCAChartWidget>();
        if (!m_pSingleSeries)
            m_pSingleSeries = std::make_unique<VQDChartWidget>();
    } catch (const std::bad_alloc&) {
        // Drops the first widget too if the second could not be allocated, so no half pair
        // remains.
        Release();
        return false;
    }
    // When the first Init() fails the second is not run; both widgets stay, and another call tries
    // again.
    return m_pSingleSeries->Init() && m_pRowsAndColumns->Init();
}

void MainChartStatistic::UnInit() { Release(); }

void MainChartStatistic::Release()
{
    m_pRowsAndColumns.reset();
    m_pSingleSeries.reset();
}

// Only redirects later calls: a window already on screen is neither hidden nor swapped.
void MainChartStatistic::SetStatType(_CHART_DATA_TYPE_ type) { m_dataType = type; }

void MainChartStatistic::ShowStatistis(
    _CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList, const std::map<int, int>& values)
{
    if (m_pSingleSeries)
        m_pSingleSeries->ShowStatistis(type, columnHeaderList, columnNameList, values);
}

void MainChartStatistic::ShowStatistis(_CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList,
    const std::map<int, int>& rowHeaderLsit, const std::map<int, QString>& rowNameList, const std::map<int, std::map<int, int>>& values)
{
    if (m_pRowsAndColumns)
        m_pRowsAndColumns->ShowStatistis(type, columnHeaderList, columnNameList, rowHeaderLsit, rowNameList, values);
}

StatisticChartWidget* MainChartStatistic::ChosenWidget() const
{
    if (!m_pSingleSeries || !m_pRowsAndColumns)
        return nullptr;
    switch (m_dataType) {
    case 0:
        return m_pSingleSeries.get();
    case 1:
        return m_pRowsAndColumns.get();
    default:
        return nullptr;
    }
}

void MainChartStatistic::ShowWin()
{
    if (StatisticChartWidget* widget = ChosenWidget())
        widget->show();
}

void MainChartStatistic::ResizeWin(int width, int height)
{
    if (StatisticChartWidget* widget = ChosenWidget())
        widget->ResizeWin(width, height);
}

void MainChartStatistic::ClearData()
{
    if (StatisticChartWidget* widget = ChosenWidget())
        widget->ClearData();
}

bool MainChartStatistic::ExportChart(QString path)
{
    // Another data kind exports nothing, so it cannot report success.
    StatisticChartWidget* widget = ChosenWidget();
    return widget && widget->ExportChart(path);
}

}
