/*
 * Checks the chart's arithmetic and bookkeeping without a window: the axes' conversion between
 * values and pixels, the panel's list of series, and the points held by a series. Conversions are
 * table-driven over a small chart rectangle whose origin is not zero, so a forgotten offset shows
 * up. A counting series stands in for real drawing to show when the panel recomputes a series and
 * when it merely paints it.
 */
#include "TimeSlider/AxisPanel.h"
#include "TimeSlider/ChartAxis.h"
#include "TimeSlider/ChartPaintStyle.h"
#include "TimeSlider/ChartSeries.h"
#include "TimeSlider/GrooveSeries.h"
#include "TimeSlider/LineSeries.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

using kelui::AxisPanel;
using kelui::ChartAxis;
using kelui::ChartPaintStyle;
using kelui::ChartSeries;

namespace {

// Counts the panel's calls, so the rule about when geometry is recomputed can be seen.
class CountingSeries : public ChartSeries {
public:
    explicit CountingSeries(int type = kelui::ChartSeriesTypeNone)
        : m_type(type)
    {
    }
    void UpdateSeries() override
    {
        ++updates;
        // Recorded during the call because the flag is cleared by the time Paint returns, as the
        // test below checks.
        sawDirty = IsDirty();
    }
    void Paint(QPainter*, const ChartPaintStyle*) override { ++paints; }
    int GetSeriesType() const override { return m_type; }

    int updates = 0;
    int paints = 0;
    bool sawDirty = false;

private:
    int m_type;
};

// Passes a real style, unlike the layout-only test, so the panel goes on to update and paint its
// series.
void paint(AxisPanel& panel)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const ChartPaintStyle style;
    panel.Paint(&painter, &style);
}

}

class tst_ChartEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueToPixel_data();
    void valueToPixel();
    void pixelToValue_data();
    void pixelToValue();
    void nullStyleOnlyLaysOut();
    void recomputesOnlyWhenScaleOrDataChanged_data();
    void recomputesOnlyWhenScaleOrDataChanged();
    void findsSeriesByType();
    void refusesBadInsertions();
    void pointsAppendAndIgnoreBadIndexes();
};

void tst_ChartEngine::valueToPixel_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    // The chart rectangle is (10, 50, 100, 200): x from 10, 100 wide; y from 50, 200 high.
    QTest::newRow("scaled") << true << false << true << 0.0 << 100.0 << 25.0 << 35;
    // The scale is 100 / 200 = 0.5, so 5 becomes 2.5, rounds to 3 and lands on 10 + 3 = 13.
    QTest::newRow("half rounds up") << true << false << true << 0.0 << 200.0 << 5.0 << 13;
    // Halves go towards the larger number on both sides of zero: -2.5 becomes -2, giving 8, where
    // rounding away from zero would give 7.
    QTest::newRow("negative half rounds up") << true << false << true << 0.0 << 200.0 << -5.0 << 8;
    QTest::newRow("negative below half rounds down") << true << false << true << 0.0 << 200.0 << -7.2 << 6;
    // With 200 pixels for 400 units, 100 is 50 pixels and the result is 200 - 50. The rectangle's
    // top of 50 isn't added, otherwise it would be 200.
    QTest::newRow("reversed from pixel 0") << false << true << true << 0.0 << 400.0 << 100.0 << 150;
    QTest::newRow("unscaled is value - min + start") << true << false << false << 30.0 << 1000.0 << 45.0 << 25;
    QTest::newRow("unscaled vertical") << false << false << false << 24.0 << 146.0 << 74.0 << 100;
    // An empty range has no usable scale, so even a value far outside it maps to the start of the
    // chart instead of dividing by zero.
    QTest::newRow("zero range maps to start") << true << false << true << 5.0 << 5.0 << 1000.0 << 10;
    // At 100 / 45 pixels a unit this value lies about 2.2 billion pixels away, beyond a 32-bit
    // int. The distance is held at 2^30 before the start of 10 is added.
    QTest::newRow("decades before at the finest zoom") << true << false << true << 0.0 << 45.0 << -1.0e9 << -(1 << 30) + 10;
    QTest::newRow("decades after at the finest zoom") << true << false << true << 0.0 << 45.0 << 1.0e9 << (1 << 30) + 10;
}

void tst_ChartEngine::valueToPixel()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, reversed);
    QFETCH(bool, scaled);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, pixel);

    AxisPanel panel;
    panel.SetChartRect(10, 50, 100, 200);
    ChartAxis& axis = horizontal ? panel.XAxis() : panel.YAxis();
    axis.SetReversed(reversed);
    axis.SetScaled(scaled);
    axis.SetRange(min, max);
    // No Paint runs in this test, so the axis is laid out by hand once the rectangle, the flags
    // and the range are all set.
    axis.UpdateLayout();
    QCOMPARE(axis.ValueToPixel(value), pixel);
}

void tst_ChartEngine::pixelToValue_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<double>("value");

    // Range 40 to 240 over a chart at (10, 50).
    QTest::newRow("horizontal") << true << 100 << 60 << 140.0;
    // The y axis is reversed unless told otherwise: 25 pixels below the top at 2 units a pixel
    // gives 240 - 50 = 190.
    QTest::newRow("vertical counts down from max") << false << 100 << 75 << 190.0;
    QTest::newRow("no pixels gives the start value") << true << 0 << 60 << 40.0;
    QTest::newRow("vertical without pixels") << false << 0 << 75 << 240.0;
}

void tst_ChartEngine::pixelToValue()
{
    QFETCH(bool, horizontal);
    QFETCH(int, length);
    QFETCH(int, pixel);
    QFETCH(double, value);

    AxisPanel panel;
    // Only the tested axis gets the row's length, so a length of zero leaves the other direction
    // at 100.
    panel.SetChartRect(10, 50, horizontal ? length : 100, horizontal ? 100 : length);
    ChartAxis& axis = horizontal ? panel.XAxis() : panel.YAxis();
    axis.SetRange(40, 240);
    axis.UpdateLayout();
    QCOMPARE(axis.PixelToValue(pixel), value);
}

void tst_ChartEngine::nullStyleOnlyLaysOut()
{
    AxisPanel panel;
    auto* series = new CountingSeries;
    panel.AddSeries(series);
    panel.SetChartRect(0, 0, 200, 50);
    panel.XAxis().SetRange(0, 100);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    panel.Paint(&painter, nullptr);
    // The layout was still done: 200 pixels over 100 units make a scale of 2, although no series
    // was updated or painted.
    QCOMPARE(panel.XAxis().GetScale(), 2.0);
    QCOMPARE(series->updates, 0);
    QCOMPARE(series->paints, 0);
}

void tst_ChartEngine::recomputesOnlyWhenScaleOrDataChanged_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cleanUpdates");

    // The range moves by an hour but stays 3600 long at the same width, so the scale is unchanged
    // and a clean series keeps its geometry.
    QTest::newRow("pan keeps the span") << 3600.0 << 7200.0 << 200 << 0;
    QTest::newRow("zoom changes the span") << 0.0 << 1800.0 << 200 << 1;
    QTest::newRow("resize changes the width") << 0.0 << 3600.0 << 150 << 1;
}

void tst_ChartEngine::recomputesOnlyWhenScaleOrDataChanged()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, width);
    QFETCH(int, cleanUpdates);

    AxisPanel panel;
    auto* clean = new CountingSeries;
    auto* dirty = new CountingSeries;
    panel.AddSeries(clean);
    panel.AddSeries(dirty);
    panel.SetChartRect(0, 0, 200, 100);
    panel.XAxis().SetRange(0, 3600);
    // The first paint settles the scale. The update counters then restart, but the paint counters
    // do not, which is why two paints are expected at the end.
    paint(panel);
    clean->updates = 0;
    dirty->updates = 0;

    dirty->SetDirty(true);
    panel.SetChartRect(0, 0, width, 100);
    panel.XAxis().SetRange(min, max);
    paint(panel);
    QCOMPARE(clean->updates, cleanUpdates);
    // One update is enough even in the rows where the scale changed as well as the data.
    QCOMPARE(dirty->updates, 1);
    QVERIFY(dirty->sawDirty);
    QVERIFY(!dirty->IsDirty());
    QCOMPARE(clean->paints, 2);
}

void tst_ChartEngine::findsSeriesByType()
{
    AxisPanel panel;
    auto* record = new kelui::TimeRectSeries;
    auto* groove = new kelui::GrooveSeries;
    auto* line = new kelui::LineSeries;
    auto* secondRecord = new kelui::TimeRectSeries;
    panel.AddSeries(record);
    panel.AddSeries(groove);
    panel.AddSeries(line);
    panel.AddSeries(secondRecord);

    // Here -1 is the groove's own type and not a sign for "not found"; a failed search returns
    // null.
    QCOMPARE(panel.FindSeries(-1), groove);
    QCOMPARE(panel.FindSeries(kelui::ChartSeriesTypeTimeRect), record);
    QCOMPARE(panel.FindSeries(4), nullptr);
    QVector<ChartSeries*> records;
    panel.FindSeriesList(kelui::ChartSeriesTypeTimeRect, records);
    QCOMPARE(records, (QVector<ChartSeries*> { record, secondRecord }));
    QCOMPARE(panel.GetSeries(4), nullptr);
    QCOMPARE(panel.GetSeries(-1), nullptr);

    panel.RemoveSeries(7);
    QCOMPARE(panel.GetSeriesCount(), 4);
    panel.RemoveSeries(1);
    QCOMPARE(panel.FindSeries(-1), nullptr);
    QCOMPARE(panel.GetSeries(1), line);
}

void tst_ChartEngine::refusesBadInsertions()
{
    AxisPanel panel;
    panel.InsertSeries(0, nullptr);
    // A refused insertion must leave the series with the caller. The unique_ptr keeps it until
    // release() hands it over with the valid index, which avoids both a leak and a double delete.
    auto series = std::make_unique<CountingSeries>();
    panel.InsertSeries(1, series.get());
    panel.InsertSeries(-1, series.get());
    QCOMPARE(panel.GetSeriesCount(), 0);

    auto* first = new CountingSeries;
    panel.InsertSeries(0, series.release());
    panel.InsertSeries(0, first);
    QCOMPARE(panel.GetSeries(0), first);
    QCOMPARE(panel.GetSeriesCount(), 2);
}

void tst_ChartEngine::pointsAppendAndIgnoreBadIndexes()
{
    CountingSeries series;
    series.AddPoint(5, 1);
    series.AddPoint(6, 2);
    series.AddPoint(7, 3);
    series.AddPoint(9);
    QCOMPARE(series.GetPointCount(), 4);
    // AddPoint with a single argument takes it as y and uses the point's index as x, here 3 for
    // the fourth point.
    QCOMPARE(series.GetX(3), 3.0);
    QCOMPARE(series.GetY(3), 9.0);

    // With four points the last index is 3. Bad indexes change nothing and add no point.
    series.SetX(4, 100);
    series.SetPoint(-1, 100, 100);
    series.SetPoint(1, 60, 20);
    QCOMPARE(series.GetX(1), 60.0);
    QCOMPARE(series.GetY(1), 20.0);
    QCOMPARE(series.GetPointCount(), 4);

    series.Clear();
    QCOMPARE(series.GetPointCount(), 0);
    QVERIFY(series.IsDirty());
}

// The panels paint into a QImage and draw no text, so a core application is enough and no display
// is needed.
QTEST_GUILESS_MAIN(tst_ChartEngine)
#include "tst_ChartEngine.moc"
