/*
 * Fills the drawing area and the chart strip, then writes the row names at the left, shortened to
 * their box. The i-th point places the i-th name through its pixel y. Names are laid out anew on
 * each paint, so there is no geometry to recompute beforehand, and the lines they took are kept
 * for later queries.
 */
#include "TimeSlider/BackGroundSeries.h"

#include "TimeSlider/AxisPanel.h"

#include <QFontMetrics>
#include <QPainter>

namespace kelui {

namespace {
    constexpr int nameLeft = 5;
    // The chart's own background starts this far left of the chart rectangle.
    constexpr int chartStripInset = 2;
}

BackGroundSeries::BackGroundSeries() = default;
BackGroundSeries::~BackGroundSeries() = default;

void BackGroundSeries::UpdateSeries() { }

int BackGroundSeries::GetSeriesType() const { return ChartSeriesTypeBackGround; }

void BackGroundSeries::InsertName(int index, const QString& name) { m_listNames.insert(qBound(0, index, m_listNames.size()), name); }

void BackGroundSeries::SetNameBox(int offset, int height, int width)
{
    m_iNameOffset = offset;
    m_nameSize = QSize(width, height);
}

void BackGroundSeries::SetNameFont(const QFont& font)
{
    m_nameFont = font;
    m_bNameFontSet = true;
}

bool BackGroundSeries::IsNameElided(const QString& name) const
{
    return m_bNameFontSet && QFontMetrics(m_nameFont).horizontalAdvance(name) > m_nameSize.width();
}

void BackGroundSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    // Cleared before the early return, so a paint that draws nothing leaves no old rectangles
    // behind.
    m_vsPaintedNames.clear();
    Q_ASSERT_X(!m_vsY.isEmpty(), "BackGroundSeries::Paint", "iCount >= 1");
    if (m_vsY.isEmpty() || !m_pPanel)
        return;
    const QRect chart = m_pPanel->GetChartRect();
    painter->fillRect(m_pPanel->GetWidgetRect(), style->colorLeftChartBackground);
    // With the chart at x 100 and 200 wide, this fills 204 pixels from x 98, two beyond each side.
    painter->fillRect(QRect(chart.left() - chartStripInset, 0, chart.width() + 2 * chartStripInset, chart.height()), style->colorRightChartBackground);
    painter->setPen(QPen(QBrush(style->colorAxisName), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_bNameFontSet)
        painter->setFont(m_nameFont);
    // Points without a name, or names without a point, are skipped.
    const int named = qMin(m_vsY.size(), m_listNames.size());
    const QRect area = m_pPanel->GetWidgetRect();
    const QRect rows = area.adjusted(0, m_iNamesTop, 0, 0);
    // Taken after the font is set, so line heights match the text drawn.
    const QFontMetrics metrics = painter->fontMetrics();
    for (int i = 0; i < named; ++i) {
        // Rows scrolled out of the drawing area are not laid out at all; most of 64 rows are.
        const QRect nameRect(QPoint(nameLeft, YToPixel(i) + m_iNameOffset), m_nameSize);
        if (!nameRect.intersects(area))
            continue;
        const ChartTextCache::Elision name = m_textCache.ElidedRight(painter, m_listNames.at(i), m_nameSize.width());
        // A 14-pixel line in a 24-pixel box at y 10 starts at y 15.
        QRect line(nameRect.left(), nameRect.top() + (nameRect.height() - metrics.height()) / 2, name.advance, metrics.height());
        // A row cut by the band or the bottom keeps its name whole beside the part of it that shows.
        int shift = 0;
        if (line.bottom() > rows.bottom())
            shift = rows.bottom() - line.bottom();
        else if (line.top() < rows.top())
            shift = rows.top() - line.top();
        // A 14-pixel line may move 7 pixels; at 8 the name is dropped.
        if (qAbs(shift) > line.height() / 2)
            continue;
        line.translate(0, shift);
        m_vsPaintedNames.append(line);
        // The whole box moves by the same shift, so vertical centring puts the text on the
        // recorded line.
        m_textCache.Draw(painter, nameRect.topLeft() + QPoint(0, shift), m_nameSize, Qt::AlignVCenter, name.text);
    }
}

} // namespace kelui
