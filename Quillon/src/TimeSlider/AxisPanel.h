#ifndef QUILLON_TIMESLIDER_AXISPANEL_H
#define QUILLON_TIMESLIDER_AXISPANEL_H

#include "TimeSlider/ChartAxis.h"
#include "TimeSlider/ChartEngineExport.h"

#include <QRect>
#include <QVector>

class QPainter;

namespace kelui {

class ChartPaintStyle;
class ChartSeries;

/**
 * A chart panel: two axes over a chart rectangle and an owned list of series in paint order.
 * Painting lays out both axes; series recompute their pixel geometry only when an axis scale
 * changed or their data did, so a pan at a constant span recomputes nothing.
 */
class QUILLON_INTERNAL_EXPORT AxisPanel {
public:
    AxisPanel();
    virtual ~AxisPanel();
    AxisPanel(const AxisPanel&) = delete;
    AxisPanel& operator=(const AxisPanel&) = delete;

    void SetChartRect(int x, int y, int width, int height);
    QRect GetChartRect() const { return m_rcChart; }
    void SetWidgetRect(const QRect& rect) { m_rcWidget = rect; }
    QRect GetWidgetRect() const { return m_rcWidget; }
    /** Areas of the drawing covered by widgets over it (its buttons): texts keep out of them. */
    void SetCoveredRects(const QVector<QRect>& rects) { m_vsCovered = rects; }
    QVector<QRect> GetCoveredRects() const { return m_vsCovered; }

    /** Takes ownership and inserts at index (0 to count); a null series or another index is refused. */
    void InsertSeries(int index, ChartSeries* series);
    void AddSeries(ChartSeries* series);
    /** Null when the index is out of range. */
    ChartSeries* GetSeries(int index) const;
    /** The first series of the type in paint order, or null. */
    ChartSeries* FindSeries(int type) const;
    void FindSeriesList(int type, QVector<ChartSeries*>& list) const;
    void RemoveSeries(int index);
    void RemoveAllSeries();
    int GetSeriesCount() const { return m_vsSeries.size(); }

    /** Lays out the axes, then (unless style is null) recomputes and paints the series. */
    virtual void Paint(QPainter* painter, const ChartPaintStyle* style);

    ChartAxis& XAxis() { return m_xAxis; }
    ChartAxis& YAxis() { return m_yAxis; }

protected:
    ChartAxis m_yAxis;
    ChartAxis m_xAxis;
    QRect m_rcChart;
    QRect m_rcWidget;
    QVector<ChartSeries*> m_vsSeries;
    QVector<QRect> m_vsCovered;
};

} // namespace kelui

#endif
