#include "TimeSlider/ChartAxis.h"

#include "TimeSlider/AxisPanel.h"

#include <QtGlobal>

#include <cmath>

namespace kelui {

namespace {
    constexpr double pixelBound = 1073741824.0; // 2^30

    // qRound's rule (halves towards positive infinity) over the whole 64-bit range.
    qint64 roundHalfUp(double value) { return static_cast<qint64>(std::floor(value + 0.5)); }
}

ChartAxis::~ChartAxis() = default;

void ChartAxis::SetRange(double min, double max)
{
    m_dMin = min;
    m_dMax = max;
}

void ChartAxis::GetRange(double& min, double& max) const
{
    min = m_dMin;
    max = m_dMax;
}

int ChartAxis::ValueToPixel(double value) const
{
    // The start pixel is added after rounding, as the rounding rule is applied to the offset.
    if (m_bReversed)
        return qRound(qBound(-pixelBound, (m_dMax - value) * m_dScale, pixelBound));
    return qRound(qBound(-pixelBound, (value - m_dMin) * m_dScale, pixelBound)) + m_iPixStart;
}

qint64 ChartAxis::ValueToPixel64(double value) const
{
    if (m_bReversed)
        return roundHalfUp((m_dMax - value) * m_dScale);
    return roundHalfUp((value - m_dMin) * m_dScale) + m_iPixStart;
}

double ChartAxis::PixelToValue(int pixel) const
{
    // A chart rectangle without width used to give NaN here, which a wheel zoom then took as its range.
    const double offset = m_iPixLength == 0 ? 0.0 : (pixel - m_iPixStart) * m_dRange / m_iPixLength;
    return m_bHorizontal ? m_dMin + offset : m_dMax - offset;
}

void ChartAxis::UpdateLayout()
{
    if (m_pPanel) {
        const QRect chart = m_pPanel->GetChartRect();
        m_iPixStart = m_bHorizontal ? chart.left() : chart.top();
        m_iPixEnd = m_iPixStart + (m_bHorizontal ? chart.width() : chart.height());
    }
    m_iPixLength = m_iPixEnd - m_iPixStart;
    m_dRange = m_dMax - m_dMin;
    if (!m_bScaled)
        m_dScale = 1.0;
    else
        m_dScale = m_dRange == 0 ? 0 : m_iPixLength / m_dRange;
}

} // namespace kelui
