/*
 * Checks how the slider base zooms, steps, limits its view and follows play times, mostly in the
 * Asia/Shanghai zone. A typical test sets a date range, then a level or a view, makes a move and
 * reads the shown range as text. The level decides the span and the step, while the date range
 * decides how far the view may go: half a day past either end. A step also holds off play times
 * until OnSlotReleaseMove, so tests that mix the two depend on that order.
 */
#include "ScopedTimeZone.h"
#include "SliderHelpers.h"

#include "TimeSlider/MultiTimeSlider.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::MultiTimeSlider;
using kelui::TimeSlider;
using namespace SliderHelpers;

// The base's zoom, steps, limits and play times, driven through the multi-row slider (level 9 at start).
class tst_TimeSlider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void levelsHaveStepsSpansAndSpaces_data();
    void levelsHaveStepsSpansAndSpaces();
    void zoomKeepsCentreOrPointer_data();
    void zoomKeepsCentreOrPointer();
    void zoomStopsAtLevels9And14();
    void stepMovesOneTickWithinLimits_data();
    void stepMovesOneTickWithinLimits();
    void rangeLimitsReachHalfADay();
    void rangeStartsAtTheDaysFirstInstant();
    void playTimeClampsAndWaitsForRelease();
    void shownTimesConvertBackAfterZoneChange();

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
};

// Shanghai has no clock changes on the dates used, so its days there are 24 hours long.
void tst_TimeSlider::init() { m_zone = std::make_unique<ScopedTimeZone>("Asia/Shanghai"); }

void tst_TimeSlider::levelsHaveStepsSpansAndSpaces_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("space");

    // Levels 7 and 8 share the one-day span of level 9 but lie outside the zoom limits tested
    // below. From level 9 on, a span is 12 steps: 12 times 7200 is 86400.
    QTest::newRow("12 hours") << 7 << 43200 << 86400 << 43200;
    QTest::newRow("6 hours") << 8 << 21600 << 86400 << 43200;
    QTest::newRow("2 hours") << 9 << 7200 << 86400 << 43200;
    QTest::newRow("1 hour") << 10 << 3600 << 43200 << 21600;
    QTest::newRow("30 minutes") << 11 << 1800 << 21600 << 10800;
    QTest::newRow("10 minutes") << 12 << 600 << 7200 << 3600;
    QTest::newRow("5 minutes") << 13 << 300 << 3600 << 1800;
    // The one row whose space is not half its span: 150, where half would be 360.
    QTest::newRow("1 minute") << 14 << 60 << 720 << 150;
}

void tst_TimeSlider::levelsHaveStepsSpansAndSpaces()
{
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, span);
    QFETCH(int, space);

    QCOMPARE(TimeSlider::GetOneStepSpan(level), step);
    QCOMPARE(TimeSlider::GetLevelSpan(level), span);
    QCOMPARE(TimeSlider::GetLeftSpace(level), space);
}

void tst_TimeSlider::zoomKeepsCentreOrPointer_data()
{
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<QString>("range");

    QTest::newRow("button zoom keeps the centre") << false << QStringLiteral("05-01 06:00 - 05-01 18:00");
    // The pointer is a quarter of the way along, at 06:00. A quarter of the new 12 hours is 3
    // hours, so the view starts at 03:00.
    QTest::newRow("wheel keeps the time under the pointer") << true << QStringLiteral("05-01 03:00 - 05-01 15:00");
}

void tst_TimeSlider::zoomKeepsCentreOrPointer()
{
    QFETCH(bool, wheel);
    QFETCH(QString, range);

    // Chart 864 pixels wide from x 15: 100 seconds a pixel for a day.
    MultiTimeSlider slider;
    slider.resize(894, 200);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    // Places 00:00 exactly at x 15, which the pointer arithmetic below relies on.
    setRange(slider, at(QStringLiteral("2024-05-01T00:00:00")), at(QStringLiteral("2024-05-02T00:00:00")));
    QTRY_COMPARE(viewOf(slider)->GetChartRect().width(), 864);
    if (wheel) {
        const QPoint quarter(15 + 216, 120);
        moveMouse(viewOf(slider), quarter);
        turnWheel(&slider, quarter, -120);
    } else {
        slider.OnSlotZoomOut();
    }
    QCOMPARE(rangeText(slider), range);
}

void tst_TimeSlider::zoomStopsAtLevels9And14()
{
    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    const QString dayView = rangeText(slider);
    slider.OnSlotZoomIn();
    QCOMPARE(rangeText(slider), dayView);
    // Past level 9 and back one: level 10.
    slider.OnSlotZoomOut();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 06:00 - 05-01 18:00"));
    // Four of these steps reach level 14 and the other six must do nothing. If they were counted,
    // the single step back would not leave level 14.
    for (int i = 0; i < 10; ++i)
        slider.OnSlotZoomOut();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 11:54 - 05-01 12:06"));
    // Past level 14 and back one: level 13.
    slider.OnSlotZoomIn();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 11:30 - 05-01 12:30"));
}

void tst_TimeSlider::stepMovesOneTickWithinLimits_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("range");

    QTest::newRow("right one tick") << true << QStringLiteral("2024-05-01T10:00:00") << QStringLiteral("05-01 10:10 - 05-01 12:10");
    QTest::newRow("left one tick") << false << QStringLiteral("2024-05-01T10:00:00") << QStringLiteral("05-01 09:50 - 05-01 11:50");
    // One tick on would end the view at 12:15, past the limit at noon on the next day. The view is
    // shifted back whole and keeps its two hours.
    QTest::newRow("right pinned at the limit") << true << QStringLiteral("2024-05-02T10:05:00") << QStringLiteral("05-02 10:00 - 05-02 12:00");
    // One tick back would start at 11:55, before the limit at noon on the previous day.
    QTest::newRow("left pinned at the limit") << false << QStringLiteral("2024-04-30T12:05:00") << QStringLiteral("04-30 12:00 - 04-30 14:00");
}

void tst_TimeSlider::stepMovesOneTickWithinLimits()
{
    QFETCH(bool, right);
    QFETCH(QString, from);
    QFETCH(QString, range);

    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.SetSpanType(kelui::OneScale10Minutes);
    // Matches the span of the level just set, 12 ticks of 600 seconds.
    setRange(slider, at(from), at(from).addSecs(7200));
    if (right)
        slider.MoveRight();
    else
        slider.MoveLeft();
    QCOMPARE(rangeText(slider), range);
}

void tst_TimeSlider::rangeLimitsReachHalfADay()
{
    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2020, 1, 1), QDate(2020, 1, 3));
    QDateTime begin;
    QDateTime end;
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin, at(QStringLiteral("2020-01-01T00:00:00")));
    QCOMPARE(end, at(QStringLiteral("2020-01-03T23:59:59")));

    // Whichever order the dates come in, the earlier one has to be the beginning.
    slider.SetTimeRange(QDate(2020, 1, 3), QDate(2020, 1, 1));
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin, at(QStringLiteral("2020-01-01T00:00:00")));

    // A day view pushed before the range stops 12 hours before its start.
    slider.SetTimeRange(QDate(2020, 1, 1), QDate(2020, 1, 1));
    setRange(slider, at(QStringLiteral("2019-12-30T00:00:00")), at(QStringLiteral("2019-12-31T00:00:00")));
    // Setting the type applies the limits to the view that setRange put outside them; at 6 hours a
    // tick it still spans a day.
    slider.SetSpanType(kelui::OneScale6Hours);
    QCOMPARE(rangeText(slider), QStringLiteral("12-31 12:00 - 01-01 12:00"));

    // Without a call to SetTimeRange, the view covers the 24 hours up to noon today.
    MultiTimeSlider fresh;
    const QString yesterdayNoon = QDate::currentDate().addDays(-1).startOfDay().addSecs(43200).toString(QStringLiteral("MM-dd hh:mm"));
    const QString todayNoon = QDate::currentDate().startOfDay().addSecs(43200).toString(QStringLiteral("MM-dd hh:mm"));
    QCOMPARE(rangeText(fresh), yesterdayNoon + QStringLiteral(" - ") + todayNoon);
}

void tst_TimeSlider::rangeStartsAtTheDaysFirstInstant()
{
    // Santiago's clocks skip from 00:00 to 01:00 on this date, so midnight does not exist there
    // and the day's first instant is 01:00.
    const ScopedTimeZone santiago("America/Santiago");
    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 9, 8), QDate(2024, 9, 8));
    QDateTime begin;
    QDateTime end;
    slider.GetTimeRange(begin, end);
    QVERIFY(begin.isValid());
    QCOMPARE(begin.toString(Qt::ISODate), QStringLiteral("2024-09-08T01:00:00"));
    QCOMPARE(end.toString(Qt::ISODate), QStringLiteral("2024-09-08T23:59:59"));
}

void tst_TimeSlider::playTimeClampsAndWaitsForRelease()
{
    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    QSignalSpy dates(&slider, &MultiTimeSlider::SignalCalendarDateChanged);
    // A time before the range is clamped to its start, and centring on 00:00 shows 12 hours on
    // either side.
    slider.OnPlayTime(at(QStringLiteral("2024-04-29T08:00:00")));
    QCOMPARE(slider.CurrentTime(), at(QStringLiteral("2024-05-01T00:00:00")));
    QCOMPARE(rangeText(slider), QStringLiteral("04-30 12:00 - 05-01 12:00"));
    QCOMPARE(dates.count(), 1);

    // After a step the view stays where the user put it: the next play time is ignored, and the
    // same one works after the release.
    slider.MoveRight();
    const QString moved = rangeText(slider);
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T20:00:00")));
    QCOMPARE(rangeText(slider), moved);
    slider.OnSlotReleaseMove();
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T20:00:00")));
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 08:00 - 05-02 08:00"));
    // Neither the largest unsigned 32-bit value nor a null date-time may move the view.
    slider.OnPlayTime(0xFFFFFFFFu);
    slider.OnPlayTime(QDateTime());
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 08:00 - 05-02 08:00"));
    // Times a play time cannot hold are ignored like an invalid one, not wrapped into the range.
    slider.OnPlayTime(at(QStringLiteral("1969-12-31T23:00:00")));
    // This is 16:00 UTC on 2106-02-07, past 06:28:15, the last second an unsigned 32-bit count
    // holds. The time before it is 32400 seconds short of the epoch.
    slider.OnPlayTime(at(QStringLiteral("2106-02-08T00:00:00")));
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 08:00 - 05-02 08:00"));
    QCOMPARE(slider.CurrentTime(), at(QStringLiteral("2024-05-01T20:00:00")));
}

void tst_TimeSlider::shownTimesConvertBackAfterZoneChange()
{
    MultiTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.SetSpanType(kelui::OneScale10Minutes);
    const QDateTime noon = at(QStringLiteral("2024-05-01T12:00:00"));
    slider.OnPlayTime(noon);

    // The zone moves on by an hour; steps and shown times keep to real instants.
    const ScopedTimeZone tokyo("Asia/Tokyo");
    slider.MoveRight();
    QCOMPARE(slider.CurrentTime().toSecsSinceEpoch(), noon.toSecsSinceEpoch() + 600);
    // Needed after MoveRight, or the play time below would be ignored.
    slider.OnSlotReleaseMove();
    slider.OnPlayTime(noon);
    QCOMPARE(slider.CurrentTime().toSecsSinceEpoch(), noon.toSecsSinceEpoch());
    double min = 0;
    double max = 0;
    viewOf(slider)->XAxis().GetRange(min, max);
    // The axis centre is now an hour ahead of the instant that CurrentTime returns, so axis values
    // cannot be read as plain epoch seconds.
    QCOMPARE(static_cast<qint64>((min + max) / 2), noon.toSecsSinceEpoch() + 3600);
}

QTEST_MAIN(tst_TimeSlider)
#include "tst_TimeSlider.moc"
