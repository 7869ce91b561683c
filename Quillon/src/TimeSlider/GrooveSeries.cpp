/*
 * Stretches a bordered pixmap between the pixels of the visible range's two ends. The first
 * point's y is used directly as a pixel, without the vertical axis.
 */
#include "TimeSlider/GrooveSeries.h"

#include <QPainter>
#include <qdrawutil.h>

namespace kelui {

GrooveSeries::GrooveSeries() = default;
GrooveSeries::~GrooveSeries() = default;

void GrooveSeries::UpdateSeries() { }

int GrooveSeries::GetSeriesType() const { return ChartSeriesTypeNone; }

void GrooveSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    Q_ASSERT_X(!m_vsY.isEmpty(), "GrooveSeries::Paint", "m_vsY.size() > 0");
    if (m_vsY.isEmpty() || style->pixGroove.isNull() || !painter->paintEngine())
        return;
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    const int left = XToPixel(min);
    // Both end pixels belong to the groove, hence the 1: ends at 9 and 609 give a width of 601.
    const QRect groove(left, static_cast<int>(m_vsY.first()), XToPixel(max) - left + 1, m_iHeight);
    const QMargins margins(2, 3, 2, 3);
    qDrawBorderPixmap(painter, groove, margins, style->pixGroove, style->pixGroove.rect(), margins);
}

} // namespace kelui
