#include "ScopedTimeZone.h"
#include "SliderHelpers.h"

#include "CheckWidget/CheckBox.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TimeRectSeries.h"
#include "TimeSlider/TimeSliderFilterPopup.h"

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
    explicit DaySlider(uint rows = 3, int height = 300)
    {
        slider.resize(894, height);
        slider.SetTimeSliderCount(rows);
        slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
        slider.show();
    }

    bool ready()
    {
        if (!QTest::qWaitForWindowExposed(&slider))
            return false;
        slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
        return true;
    }

    void record(int row, const QString& from, const QString& to, int level = 1, const QColor& colour = Qt::red)
    {
        QList<TimeSegmentParam> segments { { at(from), at(to), colour, level } };
        slider.AddTime(segments, row);
    }

    QVector<kelui::TimeRectSeries*> records()
    {
        QVector<kelui::ChartSeries*> found;
        viewOf(slider)->FindSeriesList(kelui::ChartSeriesTypeTimeRect, found);
        QVector<kelui::TimeRectSeries*> rows;
        for (kelui::ChartSeries* series : found)
            rows.append(static_cast<kelui::TimeRectSeries*>(series));
        return rows;
    }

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
    QVector<double> boundaries;
    for (int i = 0; i < selection->GetPointCount(); ++i)
        boundaries << selection->GetY(i);
    QCOMPARE(boundaries, (QVector<double> { 50, 74, 98, 122 }));
    double min = 0;
    double max = 0;
    viewOf(slider)->YAxis().GetRange(min, max);
    QCOMPARE(max - min, 122.0);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    auto* scrollBar = slider.findChild<QScrollBar*>();
    QTRY_VERIFY(scrollBar->isVisible());
    QCOMPARE(scrollBar->minimum(), 0);
    QCOMPARE(scrollBar->maximum(), 24);
}

void tst_MultiTimeSlider::rowCountIsCappedWithOneSelection()
{
    MultiTimeSlider slider;
    slider.SetTimeSliderCount(3);
    slider.SetSelectIndex(2);
    slider.SetTimeSliderCount(5);
    QVector<kelui::ChartSeries*> found;
    viewOf(slider)->FindSeriesList(kelui::ChartSeriesTypeSelectRect, found);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->GetPointCount(), 6);
    QCOMPARE(slider.GetSelectIndex(), 2);

#ifdef QT_NO_DEBUG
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

    QSignalSpy clicks(&day.slider, QOverload<int, qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy times(&day.slider, QOverload<qint64>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy selections(&day.slider, &MultiTimeSlider::SignalSelect);
    QSignalSpy pressed(&day.slider, &MultiTimeSlider::SignalClicked);
    QTest::mouseClick(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 90));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toInt(), 1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(0).toInt(), 1);
    QCOMPARE(clicks.first().at(1).toLongLong(), secs(QStringLiteral("12:00")));
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.first().at(0).toLongLong(), secs(QStringLiteral("12:00")));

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
    QTest::mousePress(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(5, 70));
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 70));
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

    QTest::newRow("day view, earlier") << 9 << false << QStringLiteral("04-30 12:00 - 05-01 12:00");
    QTest::newRow("day view, later") << 9 << true << QStringLiteral("05-01 12:00 - 05-02 12:00");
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
    QCOMPARE(day.slider.GetSelectIndex(), 2);
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("12:00")), 112), Qt::LeftButton);
    QTest::mouseRelease(viewOf(day.slider), Qt::LeftButton, Qt::NoModifier, QPoint(xOf(QStringLiteral("12:00")), 112));
    moveMouse(viewOf(day.slider), QPoint(xOf(QStringLiteral("14:00")), 112));

    uint row = 0;
    QList<kelui::struTimeSliderData::SelectedData> areas;
    day.slider.GetMarqueeAreaRects(row, areas);
    QCOMPARE(row, 2u);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(static_cast<qint64>(areas.first().dBegin), secs(QStringLiteral("08:00")));
    QCOMPARE(static_cast<qint64>(areas.first().dEnd), secs(QStringLiteral("12:00")));
    day.slider.GetValidMarqueeAreaRects(row, areas);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(static_cast<qint64>(areas.first().dBegin), secs(QStringLiteral("09:00")));
    QCOMPARE(static_cast<qint64>(areas.first().dEnd), secs(QStringLiteral("11:30")));

    day.slider.ClearMarqueeArea();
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
    popup.AddLevel(QIcon(), QStringLiteral("Again"), 1);
    popup.findChildren<kelui::CheckBox*>().last()->click();
    popup.OnClickOkBtn();
    popup.AddLevel(QIcon(), QStringLiteral("Again"), 1);
    QCOMPARE(popup.findChildren<kelui::CheckBox*>().size(), 2);
    QCOMPARE(popup.findChildren<kelui::CheckBox*>().last()->text(), QStringLiteral("Motion && Line &&&& Zone"));
}

void tst_MultiTimeSlider::popupPosition_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("position");

    // A 200 x 120 popup on a screen at (0, 0, 800, 600).
    QTest::newRow("above the cursor") << QPoint(300, 400) << QPoint(300, 280);
    QTest::newRow("below near the top") << QPoint(300, 50) << QPoint(300, 52);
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
    QCOMPARE(scrollBar->value(), 2 * 24);
}

QTEST_MAIN(tst_MultiTimeSlider)
#include "tst_MultiTimeSlider.moc"
