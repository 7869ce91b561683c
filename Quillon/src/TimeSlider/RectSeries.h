#ifndef QUILLON_TIMESLIDER_RECTSERIES_H
#define QUILLON_TIMESLIDER_RECTSERIES_H

#include "TimeSlider/ChartSeries.h"

namespace kelui {

/** The top band: a strip across the whole drawing area, 28 pixels high unless set. */
class QUILLON_INTERNAL_EXPORT RectSeries : public ChartSeries {
public:
    RectSeries();
    ~RectSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    void SetHeight(int height) { m_iHeight = height; }
    int GetHeight() const { return m_iHeight; }

private:
    int m_iHeight = 28;
};

} // namespace kelui

#endif
