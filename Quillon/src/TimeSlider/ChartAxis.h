#ifndef QUILLON_TIMESLIDER_CHARTAXIS_H
#define QUILLON_TIMESLIDER_CHARTAXIS_H

#include "TimeSlider/ChartEngineExport.h"

#include <QtGlobal>

namespace kelui {

class AxisPanel;

/**
 * One value axis of a chart panel: maps values to pixels of the panel's chart rectangle and back.
 * The range (default 0 to 100) takes effect at the next layout. A reversed axis counts from pixel 0
 * (the start pixel is not added); an unscaled axis maps one value unit to one pixel.
 */
class QUILLON_INTERNAL_EXPORT ChartAxis {
public:
    ChartAxis() = default;
    virtual ~ChartAxis();

    void SetPanel(AxisPanel* panel) { m_pPanel = panel; }
    void SetHorizontal(bool horizontal) { m_bHorizontal = horizontal; }
    void SetReversed(bool reversed) { m_bReversed = reversed; }
    void SetScaled(bool scaled) { m_bScaled = scaled; }
    void SetRange(double min, double max);
    void GetRange(double& min, double& max) const;
    /** Pixels per value unit from the last layout; 0 for an empty range, 1 when unscaled. */
    double GetScale() const { return m_dScale; }

    /**
     * The pixel of a value, rounded halves up. Positions are held within ±2^30 before rounding, so a
     * value far outside the range lands far off the chart instead of overflowing.
     */
    int ValueToPixel(double value) const;
    /** The same position without the ±2^30 bound, for callers that keep 64-bit positions. */
    qint64 ValueToPixel64(double value) const;
    /** The value at a pixel; the value at the axis start when the axis has no pixels. */
    double PixelToValue(int pixel) const;
    /** Takes start, end and scale from the panel's chart rectangle and the current range. */
    void UpdateLayout();

    int PixelStart() const { return m_iPixStart; }

private:
    AxisPanel* m_pPanel = nullptr;
    double m_dMin = 0;
    double m_dMax = 100.0;
    bool m_bHorizontal = true;
    bool m_bReversed = false;
    bool m_bScaled = true;
    int m_iPixStart = 0;
    int m_iPixEnd = 0;
    int m_iPixLength = 0;
    double m_dScale = 0;
    double m_dRange = 100.0;
};

} // namespace kelui

#endif
