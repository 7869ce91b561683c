#ifndef QUILLON_TIMESLIDER_AXISSERIES_H
#define QUILLON_TIMESLIDER_AXISSERIES_H

#include "TimeSlider/ChartSeries.h"
#include "TimeSlider/ChartTextCache.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace kelui {

/**
 * Time ticks and "hh:mm" labels. Ticks stand at each local day's wall-clock multiples of the
 * interval (from 00:00), at the real instant of that wall time; wall times a day lacks (a
 * daylight-saving gap) get no tick. Every m_iLabelEvery-th tick from the left edge is a labelled
 * 2 x 7 tick, the others 1 x 5. Nothing is drawn without a positive interval or on a chart
 * narrower than 70 pixels.
 */
class QUILLON_INTERNAL_EXPORT AxisSeries : public ChartSeries {
public:
    struct Tick {
        double value; // on the axis
        QString label; // the wall time, "hh:mm"
    };

    /** Blank pixels that a label keeps from every tick. */
    static constexpr int LabelClearance = 3;

    /** timeZoneOffset: the local zone offset (seconds) when the axis values were laid down. */
    explicit AxisSeries(int timeZoneOffset);
    ~AxisSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /**
     * 0 centres labels on their tick; 1 puts them right of it. Either way a label that would cross
     * its tick, a button over the view or the drawing area's edge goes beside the tick, right or
     * left, or is left out.
     */
    void SetLabelAlign(int align) { m_iLabelAlign = align; }
    /** Labels every n-th tick; 0 or 1 labels every tick. */
    void SetLabelEvery(int every) { m_iLabelEvery = every; }
    void SetTextY(int y) { m_iTextY = y; }
    int GetTextY() const { return m_iTextY; }
    /** The labels' font while not at normal size: 7 points. */
    QFont GetFont() const { return m_font; }
    void SetTickY(int y) { m_iTickY = y; }

    /**
     * The ticks in [min, max] in ascending order. axisToUtc is added to an axis value to give
     * seconds since the epoch. No ticks for an interval <= 0.
     */
    static QVector<Tick> Ticks(double min, double max, int interval, qint64 axisToUtc);

    /** The tick and label rectangles of the last paint, in the view's pixels; empty before one. */
    QVector<QRect> PaintedTicks() const { return m_vsPaintedTicks; }
    QVector<QRect> PaintedLabels() const { return m_vsPaintedLabels; }

private:
    /**
     * Where the label of the painted tick goes, clear of the previous label, or a null rectangle
     * when it has no free place.
     */
    QRect placeLabel(int tickIndex, const QSize& size, const QRect& previous) const;

    int m_iTextY = 42;
    int m_iTickY = 42;
    QFont m_font;
    int m_iTimeZoneOffset = 0;
    int m_iLabelAlign = 0;
    int m_iLabelEvery = 1;
    ChartTextCache m_textCache;
    QVector<QRect> m_vsPaintedTicks;
    QVector<QRect> m_vsPaintedLabels;
};

} // namespace kelui

#endif
