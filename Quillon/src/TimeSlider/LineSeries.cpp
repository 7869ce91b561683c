/*
 * Collects the vertical lines whose x lies in the visible range into one path and strokes it in
 * the mid line's colour. Nothing is cached, so UpdateSeries() has no work.
 */
#include "TimeSlider/LineSeries.h"

#include <QPainter>
#include <QPainterPath>

namespace kelui {

LineSeries::LineSeries() = default;
LineSeries::~LineSeries() = default;

void LineSeries::UpdateSeries() { }

int LineSeries::GetSeriesType() const { return ChartSeriesTypeLine; }

void LineSeries::ResetX(int index)
{
    if (index >= 0 && index < m_vsX.size()) {
        m_vsX[index] = -1;
        return;
    }
    // The index doubles as a switch: a caller that means one line must check its bounds first, or
    // the whole set is hidden.
    m_vsX.fill(-1);
}

void LineSeries::SetLineSpan(int offset, int length)
{
    m_iOffset = offset;
    m_iLength = length;
}

void LineSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    QPainterPath path;
    for (int i = 0; i < m_vsX.size(); ++i) {
        // This test is also what hides a line at -1, as long as the visible range starts above
        // that value.
        if (m_vsX.at(i) < min || m_vsX.at(i) > max)
            continue;
        const QPointF top(XToPixel(i), YToPixel(i) + m_iOffset);
        const QPointF bottom(top.x(), top.y() + m_iLength);
        path.moveTo(top);
        path.lineTo(bottom);
        path.moveTo(bottom);
    }
    if (path.isEmpty())
        return;
    // Flat ends: a square cap would reach a pixel into the rows above and below.
    painter->setPen(QPen(QBrush(style->colorMidLine), 2, Qt::SolidLine, Qt::FlatCap));
    painter->drawPath(path);
}

} // namespace kelui
