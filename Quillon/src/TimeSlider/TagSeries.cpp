/*
 * Keeps a channel's tags in insertion order and draws each visible one as a bar, with an icon
 * where there is room. Paint() also records the icon rectangles, and HitTest() answers from these,
 * so it knows only what was painted last.
 */
#include "TimeSlider/TagSeries.h"

#include <QPainter>
#include <QPoint>

#include <algorithm>

namespace kelui {

namespace {
    constexpr int iconDistance = 16;
    constexpr int iconRise = 20;
    constexpr int iconHitSize = 18;
}

TagSeries::TagSeries() = default;
TagSeries::~TagSeries() = default;

// Nothing is cached: Paint() works out the pixels from the axis each time.
void TagSeries::UpdateSeries() { }

int TagSeries::GetSeriesType() const { return ChartSeriesTypeTag; }

void TagSeries::Clear()
{
    m_vsTags.clear();
    m_mapTagRects.clear();
    ChartSeries::Clear();
}

void TagSeries::AddTag(qint64 begin, qint64 end, int top, int bottom, const QString& name) { m_vsTags.append({ begin, end, top, bottom, name }); }

void TagSeries::RemoveTag(qint64 time)
{
    const auto found = std::find_if(m_vsTags.begin(), m_vsTags.end(), [time](const Tag& tag) { return tag.begin == time; });
    if (found != m_vsTags.end())
        m_vsTags.erase(found);
}

QString TagSeries::GetTagName(qint64 time) const
{
    for (const Tag& tag : m_vsTags) {
        if (tag.begin == time)
            return tag.name;
    }
    return QString();
}

bool TagSeries::HitTest(const QPoint& point, qint64& time) const
{
    // Neighbouring icons can share a pixel column, as the rectangle is 18 wide and the next icon
    // may start 17 further on; the map's ascending order then picks the earlier tag.
    for (auto rect = m_mapTagRects.cbegin(); rect != m_mapTagRects.cend(); ++rect) {
        if (rect.value().contains(point)) {
            time = rect.key();
            return true;
        }
    }
    return false;
}

void TagSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    m_mapTagRects.clear();
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    int last = -1;
    for (const Tag& tag : qAsConst(m_vsTags)) {
        if (!overlaps(tag.begin, tag.end, min, max))
            continue;
        const int left = XToPixel(qMax<double>(tag.begin, min));
        const int right = XToPixel(qMin<double>(tag.end, max));
        // At least one pixel wide, so a very short tag stays visible.
        painter->fillRect(left, tag.top, qMax(1, right - left), tag.bottom - tag.top, style->colorTag);
        // Compares with the last icon drawn, which assumes tags in time order. After an icon at
        // 100, last is 116: a tag at 116 gets only its bar, one at 117 an icon again.
        if (last >= left)
            continue;
        painter->drawPixmap(left, tag.top - iconRise, style->pixTag);
        last = left + iconDistance;
        // Keyed by the tag's own begin, which names it, also when the view cuts its start off.
        m_mapTagRects.insert(tag.begin, QRect(left, tag.top - iconRise, iconHitSize, iconHitSize));
    }
}

} // namespace kelui
