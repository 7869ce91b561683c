/*
 * Keeps marquee areas as value ranges under one shared row index and paints them along with the
 * selected row's outline. SetArea adds ranges, while Clear and ClearIfRow drop them. Paint
 * converts them to pixels on each call, so they follow the visible range.
 */
#include "TimeSlider/SelectRectSeries.h"

#include "TimeSlider/AxisPanel.h"

#include <QPainter>
#include <QPoint>

namespace kelui {

SelectRectSeries::SelectRectSeries() = default;
SelectRectSeries::~SelectRectSeries() = default;

void SelectRectSeries::UpdateSeries() { }

int SelectRectSeries::GetSeriesType() const { return ChartSeriesTypeSelectRect; }

void SelectRectSeries::Clear()
{
    m_iAreaIndex = -1;
    m_vsAreas.clear();
}

int SelectRectSeries::RowAt(const QPoint& point) const
{
    // Row i spans Y values i to i + 1, so fewer than two values give -1; a shared edge goes to the
    // lower index.
    for (int i = 0; i + 1 < m_vsY.size(); ++i) {
        if (YToPixel(i) <= point.y() && point.y() <= YToPixel(i + 1))
            return i;
    }
    return -1;
}

void SelectRectSeries::SetArea(int row, double a, double b)
{
    // The ends may come in either order: 50 and 30 are stored as 30 to 50.
    m_vsAreas.append({ qMin(a, b), qMax(a, b) });
    // One index serves the whole list, so a different row here takes over earlier areas too.
    m_iAreaIndex = row;
}

void SelectRectSeries::GetAreas(int& row, QVector<Area>& areas) const
{
    row = m_iAreaIndex;
    areas = m_vsAreas;
}

void SelectRectSeries::ClearIfRow(int row)
{
    if (row == m_iAreaIndex)
        Clear();
}

void SelectRectSeries::SetRowBox(int offset, int height)
{
    m_iBoxOffset = offset;
    m_iBoxHeight = height;
}

void SelectRectSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    Q_ASSERT_X(!m_vsY.isEmpty(), "SelectRectSeries::Paint", "iCount >= 1");
    if (!m_pPanel)
        return;
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    const int width = m_pPanel->GetWidgetRect().width();
    for (int i = 0; i < m_vsY.size(); ++i) {
        const int y = YToPixel(i) + m_iBoxOffset;
        if (i == m_iSelIndex) {
            painter->setPen(QPen(QBrush(style->colorSelectGridLine), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->drawRect(0, y, width - 1, m_iBoxHeight);
        }
        if (!style->bOpenSelectRect || i != m_iAreaIndex)
            continue;
        painter->setOpacity(style->dSelectRectOpacity);
        for (const Area& area : qAsConst(m_vsAreas)) {
            if (!overlaps(area.begin, area.end, min, max))
                continue;
            // With 100 to 200 visible, an area from 80 to 150 is drawn from 100 to 150.
            const int left = XToPixel(qMax(area.begin, min));
            const int right = XToPixel(qMin(area.end, max));
            painter->fillRect(left, y + 1, right - left, m_iBoxHeight - 2, style->colorSelectRect);
        }
    }
}

} // namespace kelui
