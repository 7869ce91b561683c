#ifndef QUILLON_TIMESLIDER_SELECTRECTSERIES_H
#define QUILLON_TIMESLIDER_SELECTRECTSERIES_H

#include "TimeSlider/ChartSeries.h"

class QPoint;

namespace kelui {

/**
 * The selected row's frame and the marquee areas of one row. Its points are row boundaries (the top
 * of row 0, then each row's bottom); by default the frame is 24 and a marquee fill 22 pixels high
 * from the boundary, whatever the row height (see SetRowBox). Clear() drops only the marquee; the
 * boundaries and the selection stay.
 */
class QUILLON_INTERNAL_EXPORT SelectRectSeries : public ChartSeries {
public:
    struct Area {
        double begin;
        double end;
    };

    SelectRectSeries();
    ~SelectRectSeries() override;

    void Clear() override;
    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /** The selected row; -1 (the default) selects none. */
    void SetSelIndex(int row) { m_iSelIndex = row; }
    int GetSelIndex() const { return m_iSelIndex; }
    /** The first row whose band between two boundaries holds the point's y, else -1. */
    int RowAt(const QPoint& point) const;
    /** Appends the area [min(a, b), max(a, b)] and makes row the marquee row. */
    void SetArea(int row, double a, double b);
    /** The marquee row (-1 when none) and all its areas; the vector is replaced. */
    void GetAreas(int& row, QVector<Area>& areas) const;
    /** Clear() when row is the marquee row. */
    void ClearIfRow(int row);
    /** Frames a row from offset pixels below its boundary, height high; marquees fill inside the frame. */
    void SetRowBox(int offset, int height);

private:
    int m_iBoxOffset = 0;
    int m_iBoxHeight = 24;
    int m_iSelIndex = -1;
    int m_iAreaIndex = -1;
    QVector<Area> m_vsAreas;
};

} // namespace kelui

#endif
