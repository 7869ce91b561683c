/*
 * Keeps one recording period as a plain value and converts between times and pixels on a day's
 * track. Both conversions count whole minutes, so on a 576 px track a pixel turned into a time and
 * back lands on the same pixel. The overlap test and the end-of-day rule work on bare times and
 * need no period object.
 */
#include "Schedule/ScheduleData.h"

#include <QtMath>

namespace kelui {

namespace {

    // The signals spell the type without its namespace; queued connections and signal spies
    // find it only under that name as well.
    const int typeRegistered = [] {
        qRegisterMetaType<ScheduleData::ScheduleItemType>();
        return qRegisterMetaType<ScheduleData::ScheduleItemType>("ScheduleData::ScheduleItemType");
    }();

}

ScheduleData::ScheduleData(QTime begin, QTime end, ScheduleItemType type)
    : m_begin(begin)
    , m_end(end)
    , m_type(type)
{
}

ScheduleData::ScheduleData(const ScheduleData& other) = default;

ScheduleData& ScheduleData::operator=(const ScheduleData& other) = default;

ScheduleData::~ScheduleData() = default;

QTime ScheduleData::GetBeginTime() const { return m_begin; }

QTime ScheduleData::GetEndTime() const { return m_end; }

ScheduleData::ScheduleItemType ScheduleData::GetScheduleType() const { return m_type; }

bool operator==(const ScheduleData& left, const ScheduleData& right)
{
    return left.GetBeginTime() == right.GetBeginTime() && left.GetEndTime() == right.GetEndTime() && left.GetScheduleType() == right.GetScheduleType();
}

QColor ScheduleTypeColor(ScheduleData::ScheduleItemType type)
{
    switch (type) {
    case ScheduleData::Continuous:
        return QColor(93, 128, 248);
    case ScheduleData::Command:
        return QColor(142, 212, 99);
    case ScheduleData::Intelligent:
        return QColor(160, 170, 222);
    case ScheduleData::Event:
    default:
        return QColor(197, 113, 45);
    }
}

// On a 576 px track a pixel covers 2.5 minutes: 08:01 is minute 481, 576 * 481 / 1440 = 192.4, so
// it shares x = 192 with 08:00.
int ScheduleTimeToPos(qreal trackWidth, const QTime& time) { return qRound(trackWidth * (time.hour() * 60 + time.minute()) / 1440.0); }

QTime SchedulePosToTime(int trackWidth, int x)
{
    if (trackWidth < 1)
        return QTime(0, 0);
    // The product is 64 bits wide because 86400 * x leaves the int range from x = 24856. At x = 1
    // of 576 it gives 150 s, which the last line cuts to 00:02.
    const qint64 seconds = qint64(86400) * x / trackWidth;
    if (seconds == 86400)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(int(seconds - seconds % 60));
}

QTime ScheduleEndOfDay(const QTime& end)
{
    if (end.hour() == 23 && end.minute() == 59)
        return QTime(23, 59, 59);
    return end;
}

bool ScheduleOverlap(const QTime& begin1, const QTime& end1, const QTime& begin2, const QTime& end2)
{
    // The earlier period has to reach past the later one's begin: 08:00-10:00 against 10:00-12:00
    // compares 10:00 > 10:00 and finds no overlap.
    if (begin1 < begin2)
        return end1 > begin2;
    if (begin2 < begin1)
        return end2 > begin1;
    return true;
}

}
