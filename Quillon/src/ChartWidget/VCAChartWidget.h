#ifndef QUILLON_CHARTWIDGET_VCACHARTWIDGET_H
#define QUILLON_CHARTWIDGET_VCACHARTWIDGET_H

#include "ChartWidget/MainChartStatistic.h"
#include "ChartWidget/StatisticChartWidget.h"

/**
 * Counts in rows and columns: a table with one row per series, a column chart with one group of
 * columns per category, or a line chart with one line per series. Internal to the toolkit.
 */
class QUILLON_INTERNAL_EXPORT VCAChartWidget : public StatisticChartWidget {
    Q_OBJECT

public:
    explicit VCAChartWidget(QWidget* parent = nullptr);

    /**
     * Shows the counts: values[rowHeaderLsit[r]][columnHeaderList[c]] at row r and column c. A
     * missing entry reads as 0 or as an empty name. Header and name maps of different sizes are refused.
     */
    void ShowStatistis(_CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList,
        const std::map<int, int>& rowHeaderLsit, const std::map<int, QString>& rowNameList, const std::map<int, std::map<int, int>>& values);
};

#endif
