#ifndef QUILLON_TIMESLIDER_LINESERIES_H
#define QUILLON_TIMESLIDER_LINESERIES_H

#include "TimeSlider/ChartSeries.h"

namespace kelui {

/**
 * Play lines: a vertical line at each point whose x lies in the view, from the point's y down, 48
 * pixels long unless set otherwise; x -1 hides a line.
 */
class QUILLON_INTERNAL_EXPORT LineSeries : public ChartSeries {
public:
    LineSeries();
    ~LineSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /** Hides line index (x = -1), or every line when the index is out of range. */
    void ResetX(int index);
    /** Each line covers the pixels from its point's y plus offset, length pixels down. */
    void SetLineSpan(int offset, int length);

private:
    int m_iOffset = 0;
    int m_iLength = 48;
};

} // namespace kelui

#endif
