#ifndef QUILLON_TIMESLIDER_TIMERECTSERIES_H
#define QUILLON_TIMESLIDER_TIMERECTSERIES_H

#include "TimeSlider/ChartSeries.h"

#include <QBrush>
#include <QList>
#include <QMap>

class QPoint;

namespace kelui {

/**
 * Recorded segments by level, drawn as bars. Levels paint in ascending order, segments of a level in
 * insertion order; a level list holding -1 (the default) admits every level. Segment pixels are
 * taken from the axis as it stood when the scale or the data last changed; a pan places each
 * level's segments relative to its first visible one, so it recomputes nothing. A level whose
 * segments arrive in time order is searched, so segments outside the view cost nothing.
 * Times are seconds (64-bit).
 */
class QUILLON_INTERNAL_EXPORT TimeRectSeries : public ChartSeries {
public:
    struct Segment {
        qint64 begin;
        qint64 end;
        int top; // pixels, or vertical axis values when the series uses the y axis
        int bottom;
        QBrush brush;
        int iLevel;
    };

    TimeRectSeries();
    ~TimeRectSeries() override;

    /** Drops every segment. */
    void Clear() override;
    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /** Whether top and bottom of segments are values of the vertical axis (else pixels). Default false. */
    void SetUseYAxis(bool use) { m_bUseYAxis = use; }
    void AddSegment(qint64 begin, qint64 end, int top, int bottom, const QBrush& brush, int level);
    void RemoveLevel(int level);
    void SetLevels(const QList<int>& levels) { m_listLevels = levels; }
    bool HasSegments() const { return !m_mapSegments.isEmpty(); }
    /** Whether the point's y lies in the band painted last; false before anything was painted. */
    bool ContainsY(const QPoint& point) const;
    /** Whether a segment of any level (the level filter ignored) reaches into [a, b]. */
    bool Intersects(qint64 a, qint64 b) const;
    /** The earliest and latest recorded times in [a, b]; false when nothing is recorded there. */
    bool ClipToSegments(qint64 a, qint64 b, qint64& start, qint64& end) const;

private:
    // Per level: the latest end among the segments up to each index, and whether begins ascend.
    struct LevelIndex {
        QVector<qint64> reach;
        bool ordered = true;
    };
    // The horizontal axis at the last recompute, from which segment pixels are derived.
    struct PixelBase {
        double min = 0;
        double scale = 0;
        int start = 0;
    };

    bool admits(int level) const;
    qint64 pixelFromBase(qint64 value) const;
    void paintLevel(QPainter* painter, const QVector<Segment>& segments, const LevelIndex& index, double min, double max);

    bool m_bUseYAxis = false;
    QMap<int, QVector<Segment>> m_mapSegments;
    QMap<int, LevelIndex> m_mapIndexes;
    PixelBase m_pixelBase;
    int m_iTop = -1;
    int m_iBottom = -1;
    QList<int> m_listLevels { -1 };
};

} // namespace kelui

#endif
