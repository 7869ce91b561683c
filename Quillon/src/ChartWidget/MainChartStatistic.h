#ifndef QUILLON_CHARTWIDGET_MAINCHARTSTATISTIC_H
#define QUILLON_CHARTWIDGET_MAINCHARTSTATISTIC_H

#include "quillon_export.h"

#include <QString>
#include <QWidget>

#include <map>
#include <memory>

class StatisticChartWidget;
class VCAChartWidget;
class VQDChartWidget;

/** Which chart widget a host call goes to: 0 the single-series widget, 1 the rows-and-columns widget. */
enum _CHART_DATA_TYPE_ : int {};

/** What a chart widget shows: 0 a table, 1 a column chart, 2 a line chart. */
enum _CHART_TYPE_ : int {};

namespace kelui {

/**
 * Shows statistics as a table or as a chart drawn by a web page. Owns two chart windows, created
 * by Init() without a parent: one for a single series and one for counts in rows and columns. The
 * data of each shape go to their widget; showing, sizing, clearing and exporting go to the widget
 * of the data kind chosen with SetStatType() (0 at construction). The host itself shows nothing.
 */
class QUILLON_EXPORT MainChartStatistic : public QWidget {
    Q_OBJECT

public:
    explicit MainChartStatistic(QWidget* parent = nullptr);
    ~MainChartStatistic() override;

    /** Creates whichever chart widget is missing and initialises both; false when either fails. */
    bool Init();
    /** Destroys both chart widgets; Init() builds them anew. */
    void UnInit();

    void SetStatType(_CHART_DATA_TYPE_ type);

    /** To the single-series widget, whatever the data kind; nothing before Init(). */
    void ShowStatistis(
        _CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList, const std::map<int, int>& values);
    /** To the rows-and-columns widget, whatever the data kind; nothing before Init(). */
    void ShowStatistis(_CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList,
        const std::map<int, int>& rowHeaderLsit, const std::map<int, QString>& rowNameList, const std::map<int, std::map<int, int>>& values);

    /** Shows the window of the data kind; nothing for another kind or before Init(). */
    void ShowWin();
    void ResizeWin(int width, int height);
    void ClearData();
    /**
     * Saves a screen picture of the data kind's window at the path, in the format its suffix
     * names. False when a widget is missing, the kind is neither 0 nor 1, or the save fails.
     */
    bool ExportChart(QString path);

private:
    void Release();
    /** The widget of the data kind; null for another kind or when either widget is missing. */
    StatisticChartWidget* ChosenWidget() const;

    std::unique_ptr<VQDChartWidget> m_pSingleSeries;
    std::unique_ptr<VCAChartWidget> m_pRowsAndColumns;
    _CHART_DATA_TYPE_ m_dataType = _CHART_DATA_TYPE_(0);
};

}

#endif
