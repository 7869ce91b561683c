#ifndef QUILLON_CHARTWIDGET_STATISTICCHARTWIDGET_H
#define QUILLON_CHARTWIDGET_STATISTICCHARTWIDGET_H

#include "InternalExport.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <map>

class ChartWebViews;
class QScrollArea;
class QTableWidget;

/**
 * What the two statistics chart widgets share: a table, a column-chart and a line-chart web view and
 * a scroll area that holds one of the two views. A chart is drawn by a page of the charts' web
 * folder, fed with a data document written beside it. Internal to the toolkit.
 */
class QUILLON_INTERNAL_EXPORT StatisticChartWidget : public QWidget {
    Q_OBJECT

public:
    ~StatisticChartWidget() override;

    /** Creates and configures the children and loads both pages; false when that fails. */
    bool Init();
    /** Empties the table and every chart whose data file exists; the kind shown goes back to 0. */
    void ClearData();
    /** Re-lays the shown chart for a window of at least 800 × 500. */
    void ResizeWin(int width, int height);
    /** Saves a screen picture of the window in the format the path's suffix names; false on failure. */
    bool ExportChart(QString path);

    /**
     * The folder of the pages and data files, ending in "/": "Web/" in the program's folder, or,
     * when that cannot be written, a private copy of its pages made once per process.
     */
    static QString WebFolder();
    /** Replaces the check whether a folder can be written (tests run as any user); null restores it. */
    static void SetFolderWritableCheck(std::function<bool(const QString& folder)> check);

public Q_SLOTS:
    void resizeEvent(QResizeEvent* event) override;

protected:
    /** The page and data file names of one widget, without folder or suffix. */
    struct ChartFiles {
        QString column;
        QString line;
    };

    StatisticChartWidget(const ChartFiles& files, QWidget* parent);

    /**
     * Records the kind and fills: 0 the table through fillTable, 1 or 2 a chart with the document
     * that makeDocument builds for the kind. Then shows the table or that kind's chart.
     */
    void ShowKind(int kind, const std::function<void()>& fillTable, const std::function<QString(int kind)>& makeDocument);

    /** The colour of series or column n, six hexadecimal digits without a number sign. */
    QString SeriesColour(int n) const;

    /** The header's axis maximum for the largest count: a multiple of 10, at least 10 and not below it. */
    static qint64 AxisMaximum(int largestCount);
    /** The text escaped for an attribute in single or double quotes. */
    static QString Attribute(const QString& text);
    /** The typeface name the documents give as their base font. */
    static QString BaseFontName();
    /** The map's entry, or the default when the key is missing. */
    template <typename Value> static Value Entry(const std::map<int, Value>& map, int key, const Value& missing = Value())
    {
        const auto found = map.find(key);
        return found == map.end() ? missing : found->second;
    }

    QTableWidget* m_pTableWidget = nullptr;
    // Web views, made by the chart module (ChartWebView.h).
    QWidget* m_pColumnView = nullptr;
    QWidget* m_pLineView = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVector<QString> m_vecColours;
    int m_nChartType = 0;
    int m_nHeldType = 0;

private:
    void LoadPage(int kind);
    bool DrawChart(int kind, const QString& document);
    void SwitchTo(int kind);
    void CallPage(int kind, int width, int height, const QString& file);
    QWidget* ViewOf(int kind) const;
    QString DataFileName(int kind) const;
    void ReleaseChildren();

    ChartWebViews* m_webViews = nullptr;
    ChartFiles m_files;
    QString m_folder;
    // Per kind: whether the page has loaded, the last call made before it had, and the encoding
    // the page was told its documents are in.
    bool m_loaded[3] = {};
    QString m_pending[3];
    QByteArray m_pageEncoding[3];
};

#endif
