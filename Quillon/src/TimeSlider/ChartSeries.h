#ifndef QUILLON_TIMESLIDER_CHARTSERIES_H
#define QUILLON_TIMESLIDER_CHARTSERIES_H

#include "TimeSlider/ChartEngineExport.h"
#include "TimeSlider/ChartPaintStyle.h"

#include <QVector>

class QPainter;

namespace kelui {

class AxisPanel;
class ChartAxis;

/**
 * One layer of a chart panel: a list of points and the geometry cached from them. The panel sets the
 * axes when the series is added, calls UpdateSeries() when the series is dirty or a scale changed,
 * and Paint() with the painter's state saved around it.
 */
class QUILLON_INTERNAL_EXPORT ChartSeries {
public:
    ChartSeries() = default;
    virtual ~ChartSeries();
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    /** Empties the points and marks the series dirty. */
    virtual void Clear();
    /** Recomputes cached pixel geometry; called by the panel's paint. */
    virtual void UpdateSeries() = 0;
    virtual void Paint(QPainter* painter, const ChartPaintStyle* style) = 0;
    /** A ChartSeriesType value; -1 for the base. */
    virtual int GetSeriesType() const;

    void AddPoint(double x, double y);
    /** Appends the point (current point count, y). */
    void AddPoint(double y);
    /** Ignored unless 0 <= index < count. */
    void SetX(int index, double x);
    /** Ignored unless 0 <= index < count. */
    void SetPoint(int index, double x, double y);
    int GetPointCount() const { return m_vsX.size(); }
    double GetX(int index) const { return m_vsX.value(index); }
    double GetY(int index) const { return m_vsY.value(index); }

    int XToPixel(int index) const;
    int XToPixel(double value) const;
    int YToPixel(int index) const;
    int YToPixel(double value) const;

    void SetDirty(bool dirty) { m_bDirty = dirty; }
    bool IsDirty() const { return m_bDirty; }
    void SetInterval(int seconds) { m_iInterval = seconds; }
    int GetInterval() const { return m_iInterval; }
    void SetNormalSize(bool normalSize) { m_bNormalSize = normalSize; }

protected:
    /** The horizontal axis range at paint time. */
    void visibleRange(double& min, double& max) const;
    /** Whether [begin, end] reaches into [min, max]. */
    static bool overlaps(double begin, double end, double min, double max)
    {
        return (min <= end && end <= max) || (min <= begin && begin <= max) || (begin <= min && end >= max);
    }

    AxisPanel* m_pPanel = nullptr;
    ChartAxis* m_pXAxis = nullptr;
    ChartAxis* m_pYAxis = nullptr;
    bool m_bNormalSize = false;
    int m_iInterval = -1;
    QVector<double> m_vsX;
    QVector<double> m_vsY;
    bool m_bDirty = false;

private:
    friend class AxisPanel;
};

} // namespace kelui

#endif
