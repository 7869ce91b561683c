/*
 * Exercises MultiTimeSlider and its filter popup from outside: it adds recordings, sends mouse
 * events to the chart view and compares signals, axis ranges and buffer pixels. Many tests start
 * from DaySlider, whose ready() must come before pixels are read because it waits for the window
 * and centres the view on noon. The expected numbers share one geometry: 50 pixels of axis, 24 a
 * row, bars 10 below their band, and 100 seconds to a pixel from x 15. Changes may reach the chart
 * through the event loop, so a first look often polls with a QTRY macro and later ones compare
 * directly.
 */
#include "ScopedTimeZone.h"
#include "SliderHelpers.h"

#include "CheckWidget/CheckBox.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TimeRectSeries.h"
#include "TimeSlider/TimeSliderFilterPopup.h"

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::MultiTimeSlider;
using kelui::TimeSliderFilterPopup;
using kelui::struTimeSliderData::TimeSegmentParam;
using namespace SliderHelpers;

namespace {

// A slider whose chart is 864 pixels wide from x 15 and shows 2024-05-01 whole: 100 seconds a pixel.
struct DaySlider {
    // The chart takes 894 - 15 - 15 = 864 pixels, and 86400 seconds over 864 pixels give the 100
    // seconds a pixel that xOf relies on. The default height of 300 holds three rows without a
    // scroll bar; a test that needs scrolling passes more rows and a smaller height.
    explicit DaySlider(uint rows = 3, int height = 300)
    {
        slider.resize(894, height);
        slider.SetTimeSliderCount(rows);
        slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
        slider.show();
    }

    // Waits for the window, then puts noon at the centre, so the whole day lies in the chart.
    // False means the window did not appear in time, and callers stop on it through QVERIFY.
    bool ready()
    {
        if (!QTest::qWaitForWindowExposed(&slider))
            return false;
        slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
        return true;
    }

    // Adds one segment to the row and keeps those already there, so a test may call it several
    // times for a row. The level is what the filter works on.
    void record(int row, const QString& from, const QString& to, int level = 1, const QColor& colour = Qt::red)
    {
        QList<TimeSegmentParam> segments { { at(from), at(to), colour, level } };
        slider.AddTime(segments, row);
    }

    // The rows come back in order, so the index is the row number. The downcast holds because the
    // search asks for that series type alone.
    QVector<kelui::TimeRectSeries*> records()
    {
        QVector<kelui::ChartSeries*> found;
        viewOf(slider)->FindSeriesList(kelui::ChartSeriesTypeTimeRect, found);
        QVector<kelui::TimeRectSeries*> rows;
        for (kelui::ChartSeries* series : found)
            rows.append(static_cast<kelui::TimeRectSeries*>(series));
        return rows;
    }

    // Reads the view's buffer and not the screen, so child widgets such as buttons cannot hide a
    // pixel. The whole buffer is converted on each call.
    QColor pixel(int x, int y) { return viewOf(slider)->GetBuffer().toImage().pixelColor(x, y); }

    MultiTimeSlider slider;
};

// x of a local time on 2024-05-01.
int xOf(const QString& time) { return 15 + static_cast<int>(QTime(0, 0).secsTo(QTime::fromString(time, QStringLiteral("hh:mm"))) / 100); }

qint64 secs(const QString& time) { return at(QStringLiteral("2024-05-01T") + time + QStringLiteral(":00")).toSecsSinceEpoch(); }

}

class tst_MultiTimeSlider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void rowCountSetsBoundariesAndScrollRange();
    void rowCountIsCappedWithOneSelection();
    void clicksAndSelectionsNameTheRow();
    void pressOutsideTheChartArmsNothing();
    void dragStopsAtLeftSpace_data();
    void dragStopsAtLeftSpace();
    void wholeRangeSegmentIsDrawn();
    void marqueeSelectsRowAndClipsToRecordings();
    void filterHidesLevelsAndClearShowsAll();
    void popupTristateAndCancel();
    void popupKeepsOneBoxPerLevelAndAmpersands();
    void popupPosition_data();
    void popupPosition();
    void currentTimeOnAnotherDayReportsTwice();
    void showIndexScrollsOnlyWhenNeeded();
    void pressNamesTheRowOfTheBar_data();
    void pressNamesTheRowOfTheBar();
    void playLinesShowOverTheirRowsBars();
    void hiddenScrollBarLeavesNoOffset();
    void playTimeFollows_data();
    void playTimeFollows();
    void syncTimeCentresOnlyWhileSynchronous();
    void simplifiedRowsAreTenPixels();
    void resetRestoresTodayAndTheSpan();
    void clearAndRemoveKeepToTheirRow();
    void filterPopupOpensAboveTheCursorOnceItHasLevels();
    void unsetBackgroundsTakeTheSkinsColours();
    void selectionFrameAndMarqueeCoverTheRowsBar();
    void elidedNameShowsWholeInTheTip();

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
};

void tst_MultiTimeSlider::init() { m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin"); }

void tst_MultiTimeSlider::rowCountSetsBoundariesAndScrollRange()
{
    MultiTimeSlider slider;
    slider.resize(600, 100);
    slider.SetTimeSliderCount(3);
    auto* selection = static_cast<kelui::SelectRectSeries*>(viewOf(slider)->FindSeries(kelui::ChartSeriesTypeSelectRect));
    QVERIFY(selection);
    // Three rows have four boundaries: 50 for the axis and then 24 a row, up to 50 + 3 * 24 = 122.
    QVector<double> boundaries;
    for (int i = 0; i < selection->GetPointCount(); ++i)
        boundaries << selection->GetY(i);
    QCOMPARE(boundaries, (QVector<double> { 50, 74, 98, 122 }));
    // The range reaches the last row's bar, which lies 10 px below its band (132, not 122): the
    // rest of it was never shown.
    double min = 0;
    double max = 0;
    viewOf(slider)->YAxis().GetRange(min, max);
    QCOMPARE(max - min, 132.0);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    auto* scrollBar = slider.findChild<QScrollBar*>();
    QTRY_VERIFY(scrollBar->isVisible());
    QCOMPARE(scrollBar->minimum(), 0);
    // The chart is 2 pixels shorter than the slider's 100, so 132 - 98 = 34 remain to be scrolled.
    QCOMPARE(scrollBar->maximum(), 34);
}

void tst_MultiTimeSlider::rowCountIsCappedWithOneSelection()
{
    MultiTimeSlider slider;
    slider.SetTimeSliderCount(3);
    slider.SetSelectIndex(2);
    // Raising the count from 3 to 5 must leave a single selection series, now with 5 + 1
    // boundaries, and keep the selected row.
    slider.SetTimeSliderCount(5);
    QVector<kelui::ChartSeries*> found;
    viewOf(slider)->FindSeriesList(kelui::ChartSeriesTypeSelectRect, found);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->GetPointCount(), 6);
    QCOMPARE(slider.GetSelectIndex(), 2);

#ifdef QT_NO_DEBUG
    // 65 is one above the limit, and the slider stops at 64 rows. Built just when QT_NO_DEBUG is
    // defined.
    slider.SetTimeSliderCount(65);
    found.clear();
    viewOf(slider)->FindSeriesList(kelui::ChartSeriesTypeTimeRect, found);
    QCOMPARE(found.size(), 64);
#endif
}

void tst_MultiTimeSlider::clicksAndSelectionsNameTheRow()
{
    DaySlider day;
    QVERIFY(day.ready());
    day.record(1, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T16:00:00"));
    auto* row = day.records().at(1);
    // Row 1's bars: 50 + 24 + 10 = 84 to 108.
    QTRY_VERIFY(row->ContainsY(QPoint(0, 90)));

    // Two signals share this name, one with the row and one with the time alone; QOverload picks
    // each, and a click must send both.
    QSignalSpy clicks(&day.slider, QOverload<int, qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy times(&day.slider, QOverload<qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy selections(&day.slider, &MultiTimeSlider::SignalSelect);
    QSignalSpy pressed(&day.slider, &MultiTimeSlider::SignalClicked);
    // Noon is x 15 + 43200 / 100 = 447. The division leaves no remainder, so the time comes back
    // exact to the second.
    QTest::mouseClick(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 90));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toInt(), 1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(0).toInt(), 1);
    QCOMPARE(clicks.first().at(1).toLongLong(), secs(QStringLiteral("12:00")));
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.first().at(0).toLongLong(), secs(QStringLiteral("12:00")));

    // The pointer goes from x 375 to 411 between press and release, which makes this a selection
    // and not a click: the click count stays at 1. Both y values lie in row 1's bar.
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("10:00")), 90));
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("11:00")), 95));
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.first().at(0).toInt(), 1);
    QCOMPARE(selections.first().at(1).toLongLong(), secs(QStringLiteral("10:00")));
    QCOMPARE(selections.first().at(2).toLongLong(), secs(QStringLiteral("11:00")));
    QCOMPARE(clicks.count(), 1);
}

void tst_MultiTimeSlider::pressOutsideTheChartArmsNothing()
{
    DaySlider day;
    QVERIFY(day.ready());
    day.record(0, QStringLiteral("2024-05-01T00:00:00"), QStringLiteral("2024-05-01T23:00:00"));
    QTRY_VERIFY(day.records().at(0)->ContainsY(QPoint(0, 70)));
    QSignalSpy clicks(&day.slider, QOverload<qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy selections(&day.slider, &MultiTimeSlider::SignalSelect);
    // x 5 lies left of the chart, which starts at 15, so the press starts nothing and the later
    // release inside the chart has nothing to finish.
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(5, 70));
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 70));
    // A press of the right button must not pair up with a release of the left one.
    QTest::mousePress(viewOf(day.slider), Qt::RightButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("10:00")), 70));
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 70));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(selections.count(), 0);
}

void tst_MultiTimeSlider::dragStopsAtLeftSpace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("towardsLater");
    QTest::addColumn<QString>("range");

    // A drag can bring the day's start or end no further than the middle of the day view: midnight
    // at the centre leaves twelve hours before and after it.
    QTest::newRow("day view, earlier") << 9 << false << QStringLiteral("04-30 12:00 - 05-01 12:00");
    QTest::newRow("day view, later") << 9 << true << QStringLiteral("05-01 12:00 - 05-02 12:00");
    // The 12 minute view stops sooner: 3 minutes may show before the day and 2 after it, so the
    // day's edge does not reach the centre.
    QTest::newRow("12 minutes, earlier") << 14 << false << QStringLiteral("04-30 23:57 - 05-01 00:09");
    QTest::newRow("12 minutes, later") << 14 << true << QStringLiteral("05-01 23:50 - 05-02 00:02");
}

void tst_MultiTimeSlider::dragStopsAtLeftSpace()
{
    QFETCH(int, level);
    QFETCH(bool, towardsLater);
    QFETCH(QString, range);

    DaySlider day;
    QVERIFY(day.ready());
    day.slider.SetSpanType(static_cast<kelui::TimeSliderOneScale>(level));
    day.slider.OnPlayTime(at(towardsLater ? QStringLiteral("2024-05-01T23:55:00") : QStringLiteral("2024-05-01T00:05:00")));
    // Dragged in the axis band, far beyond the range's end.
    const QPoint press(450, 20);
    // Dragging right shows earlier times. 420 pixels are 11 hours 40 minutes in the day view and 5
    // minutes 50 seconds in the 12 minute view, both past the limit.
    const QPoint release(towardsLater ? 20 : 870, 20);
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, press);
    moveMouse(viewOf(day.slider), release, Qt::LeftButton);
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, release);
    QCOMPARE(rangeText(day.slider), range);
}

void tst_MultiTimeSlider::wholeRangeSegmentIsDrawn()
{
    DaySlider day;
    QVERIFY(day.ready());
    // Both ends lie two hours outside the day, so neither falls in the visible chart; the segment
    // must still be cut to it and drawn.
    day.record(0, QStringLiteral("2024-04-30T22:00:00"), QStringLiteral("2024-05-02T02:00:00"), 1, Qt::green);
    QTRY_COMPARE(day.pixel(xOf(QStringLiteral("12:00")) + 3, 70), QColor(Qt::green));
    QCOMPARE(day.pixel(xOf(QStringLiteral("00:00")) + 2, 70), QColor(Qt::green));
}

void tst_MultiTimeSlider::marqueeSelectsRowAndClipsToRecordings()
{
    DaySlider day;
    viewOf(day.slider)->setProperty("m_bOpenSelectRect", true);
    QVERIFY(day.ready());
    day.record(2, QStringLiteral("2024-05-01T09:00:00"), QStringLiteral("2024-05-01T10:00:00"));
    day.record(2, QStringLiteral("2024-05-01T11:00:00"), QStringLiteral("2024-05-01T11:30:00"));
    QTRY_VERIFY(day.records().at(2)->ContainsY(QPoint(0, 120)));
    // Row 2 spans y 98 to 122.
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("08:00")), 110));
    // The row is selected by the press itself, before a move or release.
    QCOMPARE(day.slider.GetSelectIndex(), 2);
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("12:00")), 112), Qt::LeftButton);
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 112));
    // A move with no button held, after the release, must not stretch the marquee to 14:00.
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("14:00")), 112));

    uint row = 0;
    QList<kelui::struTimeSliderData::SelectedData> areas;
    day.slider.GetMarqueeAreaRects(row, areas);
    QCOMPARE(row, 2u);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(static_cast<qint64>(areas.first().dBegin), secs(QStringLiteral("08:00")));
    QCOMPARE(static_cast<qint64>(areas.first().dEnd), secs(QStringLiteral("12:00")));
    // Trimmed to the recordings, 08:00 to 12:00 becomes 09:00 to 11:30: the start of the first
    // segment and the end of the last. The gap from 10:00 to 11:00 stays inside, as the result is
    // one area.
    day.slider.GetValidMarqueeAreaRects(row, areas);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(static_cast<qint64>(areas.first().dBegin), secs(QStringLiteral("09:00")));
    QCOMPARE(static_cast<qint64>(areas.first().dEnd), secs(QStringLiteral("11:30")));

    day.slider.ClearMarqueeArea();
    // With the marquee gone the call warns and returns without emptying the list, so the one entry
    // from the previous call is still there. The expected message must be announced before the
    // call, and the test fails if it does not come.
    QTest::ignoreMessage(
        QtWarningMsg, "CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || static_cast<int>(uIndex) >= vsChartSeries.size()");
    day.slider.GetValidMarqueeAreaRects(row, areas);
    QCOMPARE(areas.size(), 1);
}

void tst_MultiTimeSlider::filterHidesLevelsAndClearShowsAll()
{
    DaySlider day;
    QVERIFY(day.ready());
    day.record(0, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T10:00:00"), 1, Qt::green);
    day.record(0, QStringLiteral("2024-05-01T14:00:00"), QStringLiteral("2024-05-01T16:00:00"), 2, Qt::blue);
    QTRY_COMPARE(day.pixel(xOf(QStringLiteral("15:00")), 70), QColor(Qt::blue));
    // Level 1 alone stays visible: the blue level 2 segment goes and the green one remains.
    day.slider.OnFilterTriggered({ 1 });
    QTRY_VERIFY(day.pixel(xOf(QStringLiteral("15:00")), 70) != QColor(Qt::blue));
    QCOMPARE(day.pixel(xOf(QStringLiteral("09:00")), 70), QColor(Qt::green));
    day.slider.ClearTimeLevel();
    day.slider.OnScrollBarValueChanged(0);
    QTRY_COMPARE(day.pixel(xOf(QStringLiteral("15:00")), 70), QColor(Qt::blue));
}

void tst_MultiTimeSlider::popupTristateAndCancel()
{
    TimeSliderFilterPopup popup;
    QVERIFY(popup.HasNoLevels());
    popup.AddLevel(QIcon(), QStringLiteral("Motion"), 1);
    popup.AddLevel(QIcon(), QStringLiteral("Alarm"), 2);
    QVERIFY(!popup.HasNoLevels());
    kelui::CheckBox* allBox = nullptr;
    QList<kelui::CheckBox*> levelBoxes;
    // The popup has one box for the levels as a whole beside one per level, and the text tells
    // them apart. The level boxes come out in the order they were added, so at(0) is level 1 and
    // at(1) is level 2.
    for (kelui::CheckBox* box : popup.findChildren<kelui::CheckBox*>()) {
        if (box->text() == QStringLiteral("All"))
            allBox = box;
        else
            levelBoxes << box;
    }
    QVERIFY(allBox);
    QCOMPARE(levelBoxes.size(), 2);
    QSignalSpy filters(&popup, &TimeSliderFilterPopup::SignalFilter);

    levelBoxes.at(0)->click();
    QCOMPARE(allBox->checkState(), Qt::PartiallyChecked);
    allBox->click();
    QCOMPARE(allBox->checkState(), Qt::Checked);
    QVERIFY(levelBoxes.at(0)->isChecked() && levelBoxes.at(1)->isChecked());

    levelBoxes.at(1)->click();
    popup.OnClickOkBtn();
    QCOMPARE(filters.count(), 1);
    QCOMPARE(filters.first().at(0).value<QList<int>>(), QList<int> { 1 });

    // Both boxes are turned round, to off and on. Cancel brings back the state stored by the last
    // OK, on and off, and sends no signal.
    levelBoxes.at(0)->click();
    levelBoxes.at(1)->click();
    popup.OnClickCancelBtn();
    QVERIFY(levelBoxes.at(0)->isChecked());
    QVERIFY(!levelBoxes.at(1)->isChecked());
    QCOMPARE(allBox->checkState(), Qt::PartiallyChecked);
    QCOMPARE(filters.count(), 1);
}

void tst_MultiTimeSlider::popupKeepsOneBoxPerLevelAndAmpersands()
{
    TimeSliderFilterPopup popup;
    popup.AddLevel(QIcon(), QStringLiteral("Motion & Line && Zone"), 1);
    // A level is known by its number, so a second name for level 1 adds no box and does not
    // replace the first.
    popup.AddLevel(QIcon(), QStringLiteral("Again"), 1);
    popup.findChildren<kelui::CheckBox*>().last()->click();
    popup.OnClickOkBtn();
    popup.AddLevel(QIcon(), QStringLiteral("Again"), 1);
    QCOMPARE(popup.findChildren<kelui::CheckBox*>().size(), 2);
    // Qt takes a single & in a button's text as a shortcut mark, so each one is doubled: & becomes
    // && and && becomes &&&&.
    QCOMPARE(popup.findChildren<kelui::CheckBox*>().last()->text(), QStringLiteral("Motion && Line &&&& Zone"));
}

void tst_MultiTimeSlider::popupPosition_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("position");

    // A 200 x 120 popup on a screen at (0, 0, 800, 600).
    QTest::newRow("above the cursor") << QPoint(300, 400) << QPoint(300, 280);
    // Above would need y 50 - 120 = -70, off the screen, so the popup goes 2 pixels below the
    // cursor instead.
    QTest::newRow("below near the top") << QPoint(300, 50) << QPoint(300, 52);
    // From x 750 it would end at 950, so it is moved left to 800 - 200 = 600.
    QTest::newRow("kept on the screen at the right") << QPoint(750, 400) << QPoint(600, 280);
}

void tst_MultiTimeSlider::popupPosition()
{
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, position);

    QCOMPARE(TimeSliderFilterPopup::PopupPosition(cursor, QSize(200, 120), QRect(0, 0, 800, 600)), position);
}

void tst_MultiTimeSlider::currentTimeOnAnotherDayReportsTwice()
{
    DaySlider day;
    QSignalSpy dates(&day.slider, &MultiTimeSlider::SignalCalendarDateChanged);
    day.slider.SetCurrentTime(at(QStringLiteral("2024-05-01T10:00:00")));
    QCOMPARE(dates.count(), 2);
    // Same day as before: one signal is added, against two for the first time set.
    day.slider.SetCurrentTime(at(QStringLiteral("2024-05-01T11:00:00")));
    QCOMPARE(dates.count(), 3);
}

void tst_MultiTimeSlider::showIndexScrollsOnlyWhenNeeded()
{
    DaySlider day(10, 120);
    QVERIFY(QTest::qWaitForWindowExposed(&day.slider));
    auto* scrollBar = day.slider.findChild<QScrollBar*>();
    QTRY_VERIFY(scrollBar->isVisible());
    day.slider.SetShowIndex(5);
    QCOMPARE(scrollBar->value(), 2 * 24);
    day.slider.SetShowIndex(2);
    // Row 2's bar lies at 108 to 131 unscrolled and at 60 to 83 with an offset of 48. It is in
    // view already, so the scroll bar must not move.
    QCOMPARE(scrollBar->value(), 2 * 24);
}

void tst_MultiTimeSlider::pressNamesTheRowOfTheBar_data()
{
    QTest::addColumn<uint>("rows");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("y");

    // Row r's bar covers y 60 + 24r to 83 + 24r, less the scroll offset.
    QTest::newRow("row 0, top pixel") << 3u << 0 << 0 << 60;
    QTest::newRow("row 0, middle") << 3u << 0 << 0 << 72;
    QTest::newRow("row 0, bottom pixel") << 3u << 0 << 0 << 83;
    // y 83 and 84 are neighbours in different rows, so an error of one pixel in the row's position
    // shows up here.
    QTest::newRow("row 1, top pixel") << 3u << 0 << 1 << 84;
    QTest::newRow("row 1, bottom pixel") << 3u << 0 << 1 << 107;
    QTest::newRow("row 2, bottom pixel") << 3u << 0 << 2 << 131;
    // Row 3 starts at 60 + 72 = 132, and less the offset of 48 its top pixel is 84, the same y as
    // row 1's when unscrolled.
    QTest::newRow("scrolled two rows, row 3 top pixel") << 10u << 48 << 3 << 84;
    QTest::newRow("scrolled two rows, row 3 middle") << 10u << 48 << 3 << 96;
    QTest::newRow("scrolled two rows, row 3 bottom pixel") << 10u << 48 << 3 << 107;
}

void tst_MultiTimeSlider::pressNamesTheRowOfTheBar()
{
    QFETCH(uint, rows);
    QFETCH(int, scroll);
    QFETCH(int, row);
    QFETCH(int, y);

    DaySlider day(rows, 200);
    viewOf(day.slider)->setProperty("m_bOpenSelectRect", true);
    QVERIFY(day.ready());
    for (int each = 0; each < static_cast<int>(rows); ++each)
        day.record(each, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T16:00:00"));
    auto* scrollBar = day.slider.findChild<QScrollBar*>();
    // Ten rows need 50 + 240 + 10 = 300 pixels and scroll at height 200; three need 132 and do
    // not.
    QTRY_COMPARE(scrollBar->isVisible(), scroll > 0);
    scrollBar->setValue(scroll);
    QTRY_VERIFY(day.records().at(row)->ContainsY(QPoint(0, y)));

    QSignalSpy pressed(&day.slider, &MultiTimeSlider::SignalClicked);
    QSignalSpy clicks(&day.slider, QOverload<int, qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy selections(&day.slider, &MultiTimeSlider::SignalSelect);
    QTest::mouseClick(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), y));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toInt(), row);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(0).toInt(), row);

    // A marquee drag over the same pixels belongs to the same row.
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("10:00")), y));
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("11:00")), y), Qt::LeftButton);
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("11:00")), y));
    QCOMPARE(day.slider.GetSelectIndex(), row);
    uint marqueeRow = 0;
    QList<kelui::struTimeSliderData::SelectedData> areas;
    day.slider.GetMarqueeAreaRects(marqueeRow, areas);
    QCOMPARE(marqueeRow, static_cast<uint>(row));
    // The spy has watched the click as well, so a count of 1 shows that the click made no
    // selection.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.first().at(0).toInt(), row);
}

void tst_MultiTimeSlider::playLinesShowOverTheirRowsBars()
{
    DaySlider day;
    QVERIFY(day.ready());
    for (int row = 0; row < 3; ++row)
        day.record(row, QStringLiteral("2024-05-01T00:00:00"), QStringLiteral("2024-05-01T23:59:00"));
    // The rows' own play lines are hidden while the rows run synchronously, so this comes first.
    day.slider.CloseSynTime();
    day.slider.SetPlayTime(2, static_cast<uint>(secs(QStringLiteral("12:00"))), false);
    day.slider.SetPlayTime(1, static_cast<uint>(secs(QStringLiteral("06:00"))), false);
    const QColor line = viewOf(day.slider)->property("m_colorMidLine").value<QColor>();
    // The whole height of each bar, top, middle and bottom pixel: row 1 from 84, row 2 from 108.
    for (int offset : { 0, 12, 23 }) {
        QTRY_COMPARE(day.pixel(xOf(QStringLiteral("12:00")), 108 + offset), line);
        QCOMPARE(day.pixel(xOf(QStringLiteral("06:00")), 84 + offset), line);
        // Each line keeps to its own row.
        QCOMPARE(day.pixel(xOf(QStringLiteral("12:00")), 84 + offset), QColor(Qt::red));
        QCOMPARE(day.pixel(xOf(QStringLiteral("06:00")), 108 + offset), QColor(Qt::red));
        QCOMPARE(day.pixel(xOf(QStringLiteral("06:00")), 60 + offset), QColor(Qt::red));
    }
}

void tst_MultiTimeSlider::hiddenScrollBarLeavesNoOffset()
{
    DaySlider day(10, 120);
    QVERIFY(day.ready());
    auto* scrollBar = day.slider.findChild<QScrollBar*>();
    QTRY_VERIFY(scrollBar->isVisible());
    scrollBar->setValue(scrollBar->maximum());
    // 400 pixels hold the 300 that ten rows need, so the scroll bar goes. It stood at its end, and
    // the axis must start at 0 again; otherwise the top rows would stay out of reach with nothing
    // left to scroll them back.
    day.slider.resize(day.slider.width(), 400);
    QTRY_VERIFY(!scrollBar->isVisible());
    double min = 0;
    double max = 0;
    viewOf(day.slider)->YAxis().GetRange(min, max);
    QCOMPARE(min, 0.0);
    QCOMPARE(max, 50.0 + 10 * 24 + 10);
}

void tst_MultiTimeSlider::playTimeFollows_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("range");

    // The view shows 11:00 to 13:00.
    QTest::newRow("outside, followed") << true << QStringLiteral("15:00") << QStringLiteral("05-01 14:00 - 05-01 16:00");
    // Without following, the play time is stored but the view stays where it is.
    QTest::newRow("outside, not followed") << false << QStringLiteral("15:00") << QStringLiteral("05-01 11:00 - 05-01 13:00");
    // 12:30 is already visible, so even with following the view is not centred again.
    QTest::newRow("inside, followed") << true << QStringLiteral("12:30") << QStringLiteral("05-01 11:00 - 05-01 13:00");
}

void tst_MultiTimeSlider::playTimeFollows()
{
    QFETCH(bool, follow);
    QFETCH(QString, time);
    QFETCH(QString, range);

    DaySlider day;
    QVERIFY(day.ready());
    // This scale shows two hours, so with noon at the centre the view runs from 11:00 to 13:00.
    day.slider.SetSpanType(kelui::OneScale10Minutes);
    QCOMPARE(rangeText(day.slider), QStringLiteral("05-01 11:00 - 05-01 13:00"));
    day.slider.CloseSynTime();
    day.slider.SetPlayTime(0, static_cast<uint>(secs(time)), follow);
    QCOMPARE(rangeText(day.slider), range);
    auto* lines = viewOf(day.slider)->FindSeries(kelui::ChartSeriesTypeLine);
    QCOMPARE(static_cast<qint64>(lines->GetX(0)), secs(time));

    // Synchronous, the play lines stay hidden and the view stays.
    day.slider.OpenSynTime();
    // 18:00 lies outside the view and following is asked for, yet the view does not move in
    // synchronous mode. The x of -1 marks a play line that is not shown.
    day.slider.SetPlayTime(0, static_cast<uint>(secs(QStringLiteral("18:00"))), true);
    QCOMPARE(rangeText(day.slider), range);
    QCOMPARE(lines->GetX(0), -1.0);
}

void tst_MultiTimeSlider::syncTimeCentresOnlyWhileSynchronous()
{
    DaySlider day;
    day.slider.SetSpanType(kelui::OneScale10Minutes);
    day.slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    day.slider.CloseSynTime();
    QVERIFY(!day.slider.IsSyncTime());
    day.slider.SetPlayTime(0, static_cast<uint>(secs(QStringLiteral("12:30"))), false);
    day.slider.SetSyncTime(static_cast<uint>(secs(QStringLiteral("15:00"))));
    QCOMPARE(rangeText(day.slider), QStringLiteral("05-01 11:00 - 05-01 13:00"));

    day.slider.OpenSynTime();
    QVERIFY(day.slider.IsSyncTime());
    // Going synchronous takes away the play line set at 12:30 above, without waiting for a new
    // time.
    QCOMPARE(viewOf(day.slider)->FindSeries(kelui::ChartSeriesTypeLine)->GetX(0), -1.0);
    day.slider.SetSyncTime(static_cast<uint>(secs(QStringLiteral("15:00"))));
    QCOMPARE(rangeText(day.slider), QStringLiteral("05-01 14:00 - 05-01 16:00"));
    QCOMPARE(day.slider.CurrentTime(), at(QStringLiteral("2024-05-01T15:00:00")));
}

void tst_MultiTimeSlider::simplifiedRowsAreTenPixels()
{
    DaySlider day(3, 60);
    day.slider.SetShowSimplifyMode();
    QVERIFY(day.ready());
    QCOMPARE(day.slider.GetHintHeight(), 24);
    double min = 0;
    double max = 0;
    viewOf(day.slider)->YAxis().GetRange(min, max);
    // Down to the last row's bar, a pixel below its band.
    QCOMPARE(max - min, 41.0);
    for (int row = 0; row < 3; ++row)
        day.record(row, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T16:00:00"));
    // Row 1's bar: y 21 to 30.
    QTRY_VERIFY(day.records().at(1)->ContainsY(QPoint(0, 21)));
    QSignalSpy pressed(&day.slider, &MultiTimeSlider::SignalClicked);
    for (int y : { 21, 25, 30 })
        QTest::mouseClick(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), y));
    QCOMPARE(pressed.count(), 3);
    for (const QList<QVariant>& press : qAsConst(pressed))
        QCOMPARE(press.at(0).toInt(), 1);
    QCOMPARE(day.pixel(xOf(QStringLiteral("12:00")), 21), QColor(Qt::red));
    QCOMPARE(day.pixel(xOf(QStringLiteral("12:00")), 30), QColor(Qt::red));
    QVERIFY(!viewOf(day.slider)->findChild<QWidget*>(QStringLiteral("CalendarBtn"))->isVisible());
}

void tst_MultiTimeSlider::resetRestoresTodayAndTheSpan()
{
    DaySlider day;
    day.slider.SetSpanType(kelui::OneScale10Minutes);
    day.record(1, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T16:00:00"));
    day.slider.SetSelectIndex(1);
    // Zooming changes the span, so the final check can tell a restored two hours from a span that
    // was left alone.
    day.slider.OnSlotZoomIn();
    day.slider.Reset();
    QCOMPARE(day.slider.GetSelectIndex(), -1);
    QVERIFY(!day.records().at(1)->HasSegments());
    QDateTime begin;
    QDateTime end;
    day.slider.GetTimeRange(begin, end);
    QCOMPARE(begin, QDate::currentDate().startOfDay());
    QCOMPARE(day.slider.CurrentTime(), QDate::currentDate().startOfDay());
    double min = 0;
    double max = 0;
    viewOf(day.slider)->XAxis().GetRange(min, max);
    QCOMPARE(max - min, 7200.0);
}

void tst_MultiTimeSlider::clearAndRemoveKeepToTheirRow()
{
    DaySlider day;
    QVERIFY(day.ready());
    day.slider.CloseSynTime();
    for (int row = 0; row < 2; ++row) {
        day.record(row, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T10:00:00"), 1, Qt::green);
        day.record(row, QStringLiteral("2024-05-01T14:00:00"), QStringLiteral("2024-05-01T16:00:00"), 2, Qt::blue);
        day.slider.SetPlayTime(static_cast<uint>(row), static_cast<uint>(secs(QStringLiteral("12:00"))), false);
    }
    auto* lines = viewOf(day.slider)->FindSeries(kelui::ChartSeriesTypeLine);
    QTRY_COMPARE(day.pixel(xOf(QStringLiteral("15:00")), 96), QColor(Qt::blue));

    // Level first, then row: level 2 goes from row 1, read at y 96, while row 0, read at 72, keeps
    // its blue segment.
    day.slider.RemoveTimeByTimeLevel(2, 1);
    QTRY_VERIFY(day.pixel(xOf(QStringLiteral("15:00")), 96) != QColor(Qt::blue));
    QCOMPARE(day.pixel(xOf(QStringLiteral("15:00")), 72), QColor(Qt::blue));
    QCOMPARE(day.pixel(xOf(QStringLiteral("09:00")), 96), QColor(Qt::green));

    // Clearing a row also takes its play line, which goes to -1; row 1 keeps its segments and its
    // line.
    day.slider.ClearTime(0);
    QTRY_VERIFY(day.pixel(xOf(QStringLiteral("09:00")), 72) != QColor(Qt::green));
    QCOMPARE(day.pixel(xOf(QStringLiteral("09:00")), 96), QColor(Qt::green));
    QCOMPARE(lines->GetX(0), -1.0);
    QCOMPARE(static_cast<qint64>(lines->GetX(1)), secs(QStringLiteral("12:00")));
    // Rows 7 and -1 do not exist, and both calls must leave the rest untouched.
    day.slider.RemoveTimeByTimeLevel(1, 7);
    day.slider.ClearTime(-1);
    QCOMPARE(static_cast<qint64>(lines->GetX(1)), secs(QStringLiteral("12:00")));
    QVERIFY(day.records().at(1)->HasSegments());

    day.slider.ClearAllTimeRectSeries();
    QVERIFY(!day.records().at(1)->HasSegments());
    QCOMPARE(lines->GetX(1), -1.0);
}

void tst_MultiTimeSlider::filterPopupOpensAboveTheCursorOnceItHasLevels()
{
    DaySlider day;
    QVERIFY(day.ready());
    auto* popup = day.slider.findChild<TimeSliderFilterPopup*>();
    // y 400 leaves room for the popup above the cursor, as near the top it would open below.
    QCursor::setPos(300, 400);
    day.slider.OnPopupFilterMenu();
    QVERIFY(!popup->isVisible());
    day.slider.AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
    day.slider.OnPopupFilterMenu();
    QTRY_VERIFY(popup->isVisible());
    // Above the cursor; the offscreen platform places windows inside a 2-pixel frame.
    QCOMPARE(popup->geometry().bottom() + 1 - 2, QCursor::pos().y());
    QSignalSpy filters(popup, &TimeSliderFilterPopup::SignalFilter);
    popup->OnClickOkBtn();
    QCOMPARE(filters.count(), 1);
    QVERIFY(!popup->isVisible());
    day.slider.ClearTimeLevel();
    day.slider.OnPopupFilterMenu();
    QVERIFY(!popup->isVisible());
}

void tst_MultiTimeSlider::unsetBackgroundsTakeTheSkinsColours()
{
    // The backgrounds are invalid colours by default, so what is drawn here is the fallback: one
    // colour for the chart and another left of x 15. The last bar ends at y 131, well above the
    // 250 that is read.
    DaySlider day;
    QVERIFY(day.ready());
    // Below the rows: in the chart, and left of it.
    QTRY_COMPARE(day.pixel(xOf(QStringLiteral("12:00")), 250), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(day.pixel(5, 250), QColor(0xF5, 0xF7, 0xFA));
}

void tst_MultiTimeSlider::selectionFrameAndMarqueeCoverTheRowsBar()
{
    DaySlider day;
    viewOf(day.slider)->setProperty("m_bOpenSelectRect", true);
    QVERIFY(day.ready());
    for (int row = 0; row < 3; ++row)
        day.record(row, QStringLiteral("2024-05-01T08:00:00"), QStringLiteral("2024-05-01T16:00:00"), 1, Qt::green);
    day.slider.SetSelectIndex(1);
    // Row 1's bar covers y 84 to 107; the frame runs down the left edge.
    for (int y : { 84, 96, 107 })
        QTRY_COMPARE(day.pixel(0, y), QColor(Qt::red));
    // 74 is where row 1's band starts, 83 the last pixel of row 0's bar and 108 the first of row
    // 2's: the frame follows the bar and not the band.
    for (int y : { 74, 83, 108 })
        QVERIFY(day.pixel(0, y) != QColor(Qt::red));

    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("10:00")), 96));
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("11:00")), 96), Qt::LeftButton);
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("11:00")), 96));
    const int x = xOf(QStringLiteral("10:30"));
    // The fill has an opacity of 0.7 by default, so the test asks for a change from green and not
    // for an exact colour.
    QTRY_VERIFY(day.pixel(x, 96) != QColor(Qt::green));
    // The pointer stayed at y 96, yet the marquee covers the bar's height, so it shows near the
    // ends at 84 and 107 too.
    QVERIFY(day.pixel(x, 86) != QColor(Qt::green));
    QVERIFY(day.pixel(x, 105) != QColor(Qt::green));
    // 80 is in row 0's bar and 110 in row 2's; neither may be tinted.
    QCOMPARE(day.pixel(x, 80), QColor(Qt::green));
    QCOMPARE(day.pixel(x, 110), QColor(Qt::green));
}

void tst_MultiTimeSlider::elidedNameShowsWholeInTheTip()
{
    DaySlider day;
    QVERIFY(day.ready());
    const QString longName = QStringLiteral("Garage entrance, west side, second level");
    day.slider.SetChartNames({ QStringLiteral("Lobby"), longName });
    // Over the names column, at the middle of each row's bar.
    moveMouse(viewOf(day.slider), QPoint(8, 96));
    QCOMPARE(viewOf(day.slider)->toolTip(), longName);
    moveMouse(viewOf(day.slider), QPoint(8, 72));
    // This name fits its column, so there is no tip, and the one set by the move before must be
    // cleared.
    QCOMPARE(viewOf(day.slider)->toolTip(), QString());
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("12:00")), 96));
    QCOMPARE(viewOf(day.slider)->toolTip(), QString());
}

QTEST_MAIN(tst_MultiTimeSlider)
#include "tst_MultiTimeSlider.moc"
