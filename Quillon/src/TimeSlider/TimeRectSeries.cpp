#include "TimeSlider/TimeRectSeries.h"

#include "TimeSlider/AxisPanel.h"
#include "TimeSlider/ChartAxis.h"

#include <QPainter>
#include <QPoint>

#include <algorithm>

namespace kelui {

namespace {
    // qRound's rule (halves up) in 64 bits, without a library call: this runs for every bar.
    inline qint64 roundHalfUp(double value)
    {
        const double shifted = value + 0.5;
        const qint64 truncated = static_cast<qint64>(shifted);
        return truncated > shifted ? truncated - 1 : truncated;
    }
}

TimeRectSeries::TimeRectSeries() = default;
TimeRectSeries::~TimeRectSeries() = default;

int TimeRectSeries::GetSeriesType() const { return ChartSeriesTypeTimeRect; }

void TimeRectSeries::Clear()
{
    m_mapSegments.clear();
    m_mapIndexes.clear();
    m_bDirty = true;
}

void TimeRectSeries::AddSegment(qint64 begin, qint64 end, int top, int bottom, const QBrush& brush, int level)
{
    QVector<Segment>& segments = m_mapSegments[level];
    LevelIndex& index = m_mapIndexes[level];
    if (!segments.isEmpty()) {
        index.ordered = index.ordered && segments.last().begin <= begin;
        index.reach.append(qMax(index.reach.last(), end));
    } else {
        index.reach.append(end);
    }
    segments.append({ begin, end, top, bottom, brush, level });
    m_bDirty = true;
}

void TimeRectSeries::RemoveLevel(int level)
{
    m_mapSegments.remove(level);
    m_mapIndexes.remove(level);
    m_bDirty = true;
}

bool TimeRectSeries::admits(int level) const { return m_listLevels.contains(-1) || m_listLevels.contains(level); }

void TimeRectSeries::UpdateSeries()
{
    // Every segment's pixel follows from this axis state; keeping the state instead of a pixel per
    // segment makes a zoom cost as little as a pan.
    if (!m_pXAxis)
        return;
    double max = 0;
    m_pXAxis->GetRange(m_pixelBase.min, max);
    m_pixelBase.scale = m_pXAxis->GetScale();
    m_pixelBase.start = m_pXAxis->PixelStart();
}

// Positions stay 64-bit: decades away at the finest zoom they pass the range of int.
inline qint64 TimeRectSeries::pixelFromBase(qint64 value) const { return roundHalfUp((value - m_pixelBase.min) * m_pixelBase.scale) + m_pixelBase.start; }

void TimeRectSeries::Paint(QPainter* painter, const ChartPaintStyle*)
{
    m_iTop = -1;
    m_iBottom = -1;
    if (!m_pXAxis)
        return;
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    for (auto level = m_mapSegments.cbegin(); level != m_mapSegments.cend(); ++level) {
        if (admits(level.key()))
            paintLevel(painter, level.value(), m_mapIndexes[level.key()], min, max);
    }
}

void TimeRectSeries::paintLevel(QPainter* painter, const QVector<Segment>& segments, const LevelIndex& index, double min, double max)
{
    const qint64 minPixel = XToPixel(min);
    const qint64 maxPixel = XToPixel(max);
    const QRect area = m_pPanel ? m_pPanel->GetWidgetRect() : QRect();
    // Every segment before the first whose reach gets to min ends before the view.
    int first = 0;
    if (index.ordered)
        first = static_cast<int>(std::lower_bound(index.reach.cbegin(), index.reach.cend(), min) - index.reach.cbegin());
    bool anchored = false;
    qint64 shift = 0;
    int top = 0;
    int height = 0;
    for (int i = first; i < segments.size(); ++i) {
        const Segment& segment = segments.at(i);
        if (index.ordered && segment.begin > max)
            break;
        if (!anchored) {
            if (!overlaps(segment.begin, segment.end, min, max))
                continue;
            anchored = true;
            m_iTop = m_bUseYAxis ? YToPixel(static_cast<double>(segment.top)) : segment.top;
            m_iBottom = m_bUseYAxis ? YToPixel(static_cast<double>(segment.bottom)) : segment.bottom;
            top = m_iTop;
            height = m_iBottom - m_iTop;
            shift = m_pXAxis->ValueToPixel64(segment.begin) - pixelFromBase(segment.begin);
            const int left = XToPixel(qMax<double>(segment.begin, min));
            painter->fillRect(left, top, XToPixel(qMin<double>(segment.end, max)) - left + 1, height, segment.brush);
            // The whole level shares this band; scrolled out of the drawing area, nothing more shows.
            if (top > area.bottom() || top + height < area.top())
                break;
            continue;
        }
        const qint64 left = pixelFromBase(segment.begin) + shift;
        const qint64 right = pixelFromBase(segment.end) + shift;
        if (right < minPixel || left > maxPixel)
            continue;
        const qint64 clippedLeft = qMax(left, minPixel);
        const qint64 clippedRight = qMin(right, maxPixel);
        painter->fillRect(static_cast<int>(clippedLeft), top, static_cast<int>(clippedRight - clippedLeft + 1), height, segment.brush);
    }
}

bool TimeRectSeries::ContainsY(const QPoint& point) const
{
    int y = point.y();
    if (m_bUseYAxis && m_pYAxis) {
        double min = 0;
        double max = 0;
        m_pYAxis->GetRange(min, max);
        y = YToPixel(point.y() + min);
    }
    return m_iTop != -1 && m_iTop <= y && y <= m_iBottom;
}

bool TimeRectSeries::Intersects(qint64 a, qint64 b) const
{
    for (const QVector<Segment>& segments : m_mapSegments) {
        for (const Segment& segment : segments) {
            const bool holdsA = segment.begin <= a && a <= segment.end;
            const bool holdsB = segment.begin <= b && b <= segment.end;
            if (holdsA || holdsB || (a <= segment.begin && segment.end <= b))
                return true;
        }
    }
    return false;
}

bool TimeRectSeries::ClipToSegments(qint64 a, qint64 b, qint64& start, qint64& end) const
{
    // Every segment is looked at: segments arrive in any order, and stopping at the first one after
    // a (or before b) gave a late start, or none at all.
    bool found = false;
    for (const QVector<Segment>& segments : m_mapSegments) {
        for (const Segment& segment : segments) {
            if (segment.end < a || segment.begin > b || segment.begin > segment.end)
                continue;
            const qint64 from = qMax(segment.begin, a);
            const qint64 to = qMin(segment.end, b);
            start = found ? qMin(start, from) : from;
            end = found ? qMax(end, to) : to;
            found = true;
        }
    }
    return found;
}

} // namespace kelui
