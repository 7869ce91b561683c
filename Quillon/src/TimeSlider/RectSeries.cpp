/*
 * Fills a strip from the top left corner across the panel's current width in the top background
 * colour; without a panel it draws nothing.
 */
#include "TimeSlider/RectSeries.h"

#include "TimeSlider/AxisPanel.h"

#include <QPainter>

namespace kelui {

RectSeries::RectSeries() = default;
RectSeries::~RectSeries() = default;

void RectSeries::UpdateSeries() { }

int RectSeries::GetSeriesType() const { return ChartSeriesTypeRect; }

void RectSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    if (m_pPanel)
        painter->fillRect(QRect(0, 0, m_pPanel->GetWidgetRect().width(), m_iHeight), style->colorTopBackground);
}

} // namespace kelui
