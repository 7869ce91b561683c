#include "TimeSlider/BackGroundSeries.h"

#include "TimeSlider/AxisPanel.h"

#include <QPainter>

namespace kelui {

namespace {
    const QSize nameSize(112, 24);
    constexpr int nameLeft = 5;
    constexpr int chartStripLeft = 13;
}

BackGroundSeries::BackGroundSeries() = default;
BackGroundSeries::~BackGroundSeries() = default;

void BackGroundSeries::UpdateSeries() { }

int BackGroundSeries::GetSeriesType() const { return ChartSeriesTypeBackGround; }

void BackGroundSeries::InsertName(int index, const QString& name) { m_listNames.insert(qBound(0, index, m_listNames.size()), name); }

void BackGroundSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    Q_ASSERT_X(!m_vsY.isEmpty(), "BackGroundSeries::Paint", "iCount >= 1");
    if (m_vsY.isEmpty() || !m_pPanel)
        return;
    const QRect chart = m_pPanel->GetChartRect();
    painter->fillRect(m_pPanel->GetWidgetRect(), style->colorLeftChartBackground);
    painter->fillRect(QRect(chartStripLeft, 0, chart.width() + 4, chart.height()), style->colorRightChartBackground);
    painter->setPen(QPen(QBrush(style->colorAxisName), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int named = qMin(m_vsY.size(), m_listNames.size());
    const QRect area = m_pPanel->GetWidgetRect();
    for (int i = 0; i < named; ++i) {
        // Rows scrolled out of the drawing area are not laid out at all; most of 64 rows are.
        const QRect nameRect(QPoint(nameLeft, YToPixel(i)), nameSize);
        if (nameRect.intersects(area))
            m_textCache.Draw(painter, nameRect.topLeft(), nameSize, Qt::AlignVCenter, m_listNames.at(i));
    }
}

} // namespace kelui
