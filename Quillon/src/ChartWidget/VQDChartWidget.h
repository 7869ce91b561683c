#ifndef QUILLON_CHARTWIDGET_VQDCHARTWIDGET_H
#define QUILLON_CHARTWIDGET_VQDCHARTWIDGET_H

#include "ChartWidget/MainChartStatistic.h"
#include "ChartWidget/StatisticChartWidget.h"

/**
 * One series: a one-row table, a column chart with one column per category, or a line chart.
 * Internal to the toolkit.
 */
class QUILLON_INTERNAL_EXPORT VQDChartWidget : public StatisticChartWidget {
    Q_OBJECT

public:
    explicit VQDChartWidget(QWidget* parent = nullptr);

    /**
     * Shows the counts: values[columnHeaderList[c]] in column c. A missing entry reads as 0 or as
     * an empty name. Header and name maps of different sizes are refused.
     */
    void ShowStatistis(
        _CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList, const std::map<int, int>& values);
};

#endif
