/*
 * Owns the chart's series and drives them through a paint: both axes take their pixel layout from
 * the chart rectangle, then each series recomputes if needed and draws in list order, later ones
 * over earlier ones. Inserting a series hands it pointers to the panel and its axes, so those
 * pointers hold only while the panel lives.
 */
#include "TimeSlider/AxisPanel.h"

#include "TimeSlider/ChartSeries.h"

#include <QPainter>

#include <utility>

namespace kelui {

AxisPanel::AxisPanel()
{
    m_yAxis.SetPanel(this);
    m_yAxis.SetHorizontal(false);
    m_yAxis.SetReversed(true);
    m_xAxis.SetPanel(this);
    m_xAxis.SetHorizontal(true);
    m_xAxis.SetReversed(false);
}

// The series go while the axes they point to still exist, since members are destroyed after this
// body.
AxisPanel::~AxisPanel() { RemoveAllSeries(); }

void AxisPanel::SetChartRect(int x, int y, int width, int height) { m_rcChart = QRect(x, y, width, height); }

void AxisPanel::InsertSeries(int index, ChartSeries* series)
{
    Q_ASSERT(index >= 0 && index <= m_vsSeries.size());
    Q_ASSERT(series);
    // A series listed twice would be deleted twice, so a repeat is refused.
    if (!series || index < 0 || index > m_vsSeries.size() || m_vsSeries.contains(series))
        return;
    series->m_pPanel = this;
    series->m_pXAxis = &m_xAxis;
    series->m_pYAxis = &m_yAxis;
    m_vsSeries.insert(index, series);
}

void AxisPanel::AddSeries(ChartSeries* series) { InsertSeries(GetSeriesCount(), series); }

ChartSeries* AxisPanel::GetSeries(int index) const { return index >= 0 && index < m_vsSeries.size() ? m_vsSeries.at(index) : nullptr; }

ChartSeries* AxisPanel::FindSeries(int type) const
{
    for (ChartSeries* series : m_vsSeries) {
        if (series->GetSeriesType() == type)
            return series;
    }
    return nullptr;
}

void AxisPanel::FindSeriesList(int type, QVector<ChartSeries*>& list) const
{
    for (ChartSeries* series : m_vsSeries) {
        if (series->GetSeriesType() == type)
            list.append(series);
    }
}

void AxisPanel::RemoveSeries(int index)
{
    if (index < 0 || index >= m_vsSeries.size())
        return;
    delete m_vsSeries.takeAt(index);
}

void AxisPanel::RemoveAllSeries()
{
    const QVector<ChartSeries*> series = std::exchange(m_vsSeries, {});
    qDeleteAll(series);
}

void AxisPanel::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    // Both old scales are read before the layout overwrites them: on a scaled axis 200 pixels
    // long, panning from 0-100 to 50-150 keeps 2, while zooming to 0-50 gives 4 and recomputes
    // every series.
    const double xScale = m_xAxis.GetScale();
    const double yScale = m_yAxis.GetScale();
    m_xAxis.UpdateLayout();
    m_yAxis.UpdateLayout();
    if (!style || !painter)
        return;
    const bool scaleChanged = xScale != m_xAxis.GetScale() || yScale != m_yAxis.GetScale();
    for (ChartSeries* series : qAsConst(m_vsSeries)) {
        if (scaleChanged || series->IsDirty()) {
            series->SetDirty(true);
            series->UpdateSeries();
            series->SetDirty(false);
        }
        // Keeps one series' pen and font from reaching the next.
        painter->save();
        series->Paint(painter, style);
        painter->restore();
    }
}

} // namespace kelui
