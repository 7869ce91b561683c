#ifndef QUILLON_TIMESLIDER_GROOVESERIES_H
#define QUILLON_TIMESLIDER_GROOVESERIES_H

#include "TimeSlider/ChartSeries.h"

namespace kelui {

/** The groove of a single-channel slider: a border pixmap across the view, from the first point's y, 11 pixels high. */
class QUILLON_INTERNAL_EXPORT GrooveSeries : public ChartSeries {
public:
    GrooveSeries();
    ~GrooveSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

private:
    int m_iHeight = 11;
};

} // namespace kelui

#endif
