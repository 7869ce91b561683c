/*
 * Keeps a layer's points in two parallel vectors and converts them to pixels through the axes the
 * panel has assigned. Both vectors grow and empty together, so an index checked against the x
 * count also holds for y. The index overloads read through QVector::value(), which yields 0
 * outside the range, and then share the path of the value overloads.
 */
#include "TimeSlider/ChartSeries.h"

#include "TimeSlider/ChartAxis.h"

namespace kelui {

ChartSeries::~ChartSeries() = default;

void ChartSeries::Clear()
{
    m_vsX.clear();
    m_vsY.clear();
    m_bDirty = true;
}

int ChartSeries::GetSeriesType() const { return ChartSeriesTypeNone; }

// Unlike Clear(), appending leaves the dirty flag as it is.
void ChartSeries::AddPoint(double x, double y)
{
    m_vsX.append(x);
    m_vsY.append(y);
}

void ChartSeries::AddPoint(double y) { AddPoint(m_vsX.size(), y); }

void ChartSeries::SetX(int index, double x)
{
    if (index >= 0 && index < m_vsX.size())
        m_vsX[index] = x;
}

void ChartSeries::SetPoint(int index, double x, double y)
{
    if (index < 0 || index >= m_vsX.size())
        return;
    m_vsX[index] = x;
    m_vsY[index] = y;
}

// Series are drawn only once the panel has given them its axes; before that every pixel is 0.
int ChartSeries::XToPixel(int index) const { return XToPixel(m_vsX.value(index)); }

int ChartSeries::XToPixel(double value) const { return m_pXAxis ? m_pXAxis->ValueToPixel(value) : 0; }

int ChartSeries::YToPixel(int index) const { return YToPixel(m_vsY.value(index)); }

int ChartSeries::YToPixel(double value) const { return m_pYAxis ? m_pYAxis->ValueToPixel(value) : 0; }

void ChartSeries::visibleRange(double& min, double& max) const
{
    min = 0;
    max = 0;
    if (m_pXAxis)
        m_pXAxis->GetRange(min, max);
}

} // namespace kelui
