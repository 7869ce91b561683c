#ifndef QUILLON_TIMESLIDER_LINESERIES_H
#define QUILLON_TIMESLIDER_LINESERIES_H

#include "TimeSlider/ChartSeries.h"

namespace kelui {

/** Play lines: a 48-pixel vertical line at each point whose x lies in the view; x -1 hides a line. */
class QUILLON_INTERNAL_EXPORT LineSeries : public ChartSeries {
public:
    LineSeries();
    ~LineSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /** Hides line index (x = -1), or every line when the index is out of range. */
    void ResetX(int index);
};

} // namespace kelui

#endif
