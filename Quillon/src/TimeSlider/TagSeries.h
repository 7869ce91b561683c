#ifndef QUILLON_TIMESLIDER_TAGSERIES_H
#define QUILLON_TIMESLIDER_TAGSERIES_H

#include "TimeSlider/ChartSeries.h"

#include <QMap>
#include <QRect>
#include <QString>

class QPoint;

namespace kelui {

/**
 * Tags: a bar over each tag's time span and the tag pixmap above its start. Icons closer than 16
 * pixels to the previous one are left out, and so is their hit rectangle. Tags are known by their
 * begin time (seconds, 64-bit).
 */
class QUILLON_INTERNAL_EXPORT TagSeries : public ChartSeries {
public:
    struct Tag {
        qint64 begin;
        qint64 end;
        int top;
        int bottom;
        QString name;
    };

    TagSeries();
    ~TagSeries() override;

    /** Drops the tags and their hit rectangles, then the points. */
    void Clear() override;
    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    void AddTag(qint64 begin, qint64 end, int top, int bottom, const QString& name);
    /** Removes the first tag that begins at time. */
    void RemoveTag(qint64 time);
    /** The name of the first tag that begins at time; empty when there is none. */
    QString GetTagName(qint64 time) const;
    /** Whether the point lies in an icon of the last paint; time receives that tag's begin. */
    bool HitTest(const QPoint& point, qint64& time) const;

private:
    QVector<Tag> m_vsTags;
    QMap<qint64, QRect> m_mapTagRects;
};

} // namespace kelui

#endif
