#ifndef QUILLON_SCHEDULE_SCHEDULEDATA_H
#define QUILLON_SCHEDULE_SCHEDULEDATA_H

#include "quillon_export.h"

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QTime>

#include <vector>

namespace kelui {

/**
 * One recording period of a day: begin, end and the kind of recording. The constructor stores the
 * values as given; nothing orders or checks them.
 */
class QUILLON_EXPORT ScheduleData {
public:
    enum ScheduleItemType {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Intelligent = 16,
    };

    ScheduleData(QTime begin, QTime end, ScheduleItemType type);
    ScheduleData(const ScheduleData& other);
    ScheduleData& operator=(const ScheduleData& other);
    virtual ~ScheduleData();

    QTime GetBeginTime() const;
    QTime GetEndTime() const;
    ScheduleItemType GetScheduleType() const;

private:
    QTime m_begin;
    QTime m_end;
    ScheduleItemType m_type;
};

/** Equal times (to the millisecond) and equal types. */
QUILLON_EXPORT bool operator==(const ScheduleData& left, const ScheduleData& right);

/** A whole week: day index (0 Monday ... 6 Sunday, 7 Holiday) to that day's periods in insertion order. */
using ScheduleTemplateData = QMap<int, std::vector<ScheduleData>>;

/** The width in pixels of one day's track; the left edge is 00:00, the right edge the end of the day. */
constexpr int ScheduleDayTrackWidth = 576;
/** The height in pixels of one day's track. */
constexpr int ScheduleDayTrackHeight = 14;

/** The fill colour of a period's bar; an unknown type is drawn as Event. */
QUILLON_EXPORT QColor ScheduleTypeColor(ScheduleData::ScheduleItemType type);

/** The x of a time on a track trackWidth wide; seconds are ignored, 23:59 lies on the right edge. */
QUILLON_EXPORT int ScheduleTimeToPos(qreal trackWidth, const QTime& time);

/**
 * The time at x on a track trackWidth wide, rounded down to the minute; the right edge is
 * 23:59:59. A track narrower than one pixel gives 00:00.
 */
QUILLON_EXPORT QTime SchedulePosToTime(int trackWidth, int x);

/** An explicit end time 23:59 (any seconds) stands for the end of the day, 23:59:59. */
QUILLON_EXPORT QTime ScheduleEndOfDay(const QTime& end);

/** Whether two periods share time; periods that only touch do not, equal begins always do. */
QUILLON_EXPORT bool ScheduleOverlap(const QTime& begin1, const QTime& end1, const QTime& begin2, const QTime& end2);

}

Q_DECLARE_METATYPE(kelui::ScheduleData::ScheduleItemType)

#endif
