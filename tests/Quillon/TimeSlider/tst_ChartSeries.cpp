/*
 * Paints the time slider's series into an in-memory image and reads the pixels back. Most tests
 * put one or a few series on a Canvas, whose default axes map one second to one column and one y
 * value to one row, so expected columns can be read from the times. Rows of pixels are compared as
 * text runs such as "100-120 200-220". Tick placement and the search through recorded segments are
 * also tested as plain calculations, the ticks under several time zones because they must follow
 * the local wall clock.
 */
#include "ScopedTimeZone.h"

#include "TimeSlider/AxisPanel.h"
#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/BackGroundSeries.h"
#include "TimeSlider/ChartPaintStyle.h"
#include "TimeSlider/GrooveSeries.h"
#include "TimeSlider/LineSeries.h"
#include "TimeSlider/MouseTextSeries.h"
#include "TimeSlider/RectSeries.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TagSeries.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

using kelui::AxisPanel;
using kelui::AxisSeries;
using kelui::ChartPaintStyle;
using kelui::TimeRectSeries;

namespace {

// Pixels are compared for exact equality with these; black is also the canvas colour, so it means
// "nothing drawn here".
const QColor black(Qt::black);
const QColor red(Qt::red);
const QColor yellow(Qt::yellow);

// A panel over an image: the horizontal axis in seconds, the vertical one in plain pixel rows
// (as the multi-row slider sets it up), painted on black.
struct Canvas {
    explicit Canvas(int width = 400, int height = 100, int chartLeft = 0)
        : image(width, height, QImage::Format_RGB32)
    {
        // chartLeft keeps a margin free at the left. The x range is as long as the chart is wide,
        // so by default a value v lies at column chartLeft + v.
        panel.SetChartRect(chartLeft, 0, width - chartLeft, height);
        panel.SetWidgetRect(QRect(0, 0, width, height));
        panel.XAxis().SetRange(0, width - chartLeft);
        panel.YAxis().SetReversed(false);
        panel.YAxis().SetScaled(false);
        panel.YAxis().SetRange(0, height);
        style.colorMidLine = yellow;
        style.colorTag = Qt::gray;
        style.colorScaleLine = Qt::green;
        style.colorAxisText = Qt::cyan;
        style.colorAxisSmallText = Qt::white;
        style.colorMouseText = Qt::white;
        style.colorSelectGridLine = red;
        style.colorSelectRect = Qt::white;
        style.colorTopBackground = Qt::blue;
        style.colorLeftChartBackground = Qt::darkBlue;
        style.colorRightChartBackground = Qt::darkGreen;
    }

    // Gives the series to the panel and returns it with its own type, so a test can go on setting
    // it up after adding it.
    template <class Series> Series* add(Series* series)
    {
        panel.AddSeries(series);
        return series;
    }

    void paint()
    {
        // Each paint starts from black, so the pixels read afterwards come from this paint alone.
        image.fill(black);
        QPainter painter(&image);
        panel.Paint(&painter, &style);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    // Columns of one row that are not black, as "first-last" runs.
    QString runs(int y) const
    {
        QStringList found;
        int start = -1;
        // Goes one column past the image so that a run touching the right edge is closed too: with
        // 398 and 399 lit in a width of 400, x = 400 counts as unlit and "398-399" is stored. The
        // width is checked before the pixel is read.
        for (int x = 0; x <= image.width(); ++x) {
            const bool lit = x < image.width() && at(x, y) != black;
            if (lit && start < 0)
                start = x;
            if (!lit && start >= 0) {
                found << QStringLiteral("%1-%2").arg(start).arg(x - 1);
                start = -1;
            }
        }
        return found.join(QLatin1Char(' '));
    }

    bool blank() const
    {
        for (int y = 0; y < image.height(); ++y) {
            if (!runs(y).isEmpty())
                return false;
        }
        return true;
    }

    AxisPanel panel;
    ChartPaintStyle style;
    QImage image;
};

// Reads the text in the zone in force at the time of the call, so a ScopedTimeZone has to be set
// up first.
qint64 localSecs(const QString& text) { return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch(); }

}

class tst_ChartSeries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playLinesAre48PixelsLong();
    void recordFillsFromTheLeftEdge();
    void recordFollowsLevelFilter_data();
    void recordFollowsLevelFilter();
    void panPlacesSegmentsFromCachedOffsets();
    void farSegmentsStayOffTheChart();
    void containsYOnlyThePaintedBand();
    void intersectsAndClips_data();
    void intersectsAndClips();
    void ticksStandOnLocalWallClock_data();
    void ticksStandOnLocalWallClock();
    void ticksOfAYearMatchEachTicksOwnClock_data();
    void ticksOfAYearMatchEachTicksOwnClock();
    void axisDrawsMajorAndMinorTicks();
    void axisNeedsSeventyPixels_data();
    void axisNeedsSeventyPixels();
    void selectionFramesRowAndFillsMarquee();
    void tagsSkipCrowdedIcons();
    void mouseTextClearedDrawsNothing();
    void backgroundGrooveAndTopBand();
    void namesFollowTheirFontBoxAndTexts();
    void seriesWithoutPointsDrawNothing();
};

void tst_ChartSeries::playLinesAre48PixelsLong()
{
    Canvas canvas;
    auto* lines = canvas.add(new kelui::LineSeries);
    lines->AddPoint(100, 10);
    // This time lies beyond the 400 seconds in view, so it must add nothing to the row checked
    // below.
    lines->AddPoint(500, 10);
    canvas.paint();
    // The line is two pixels wide and covers the column of its time and the one before it.
    QCOMPARE(canvas.runs(30), QStringLiteral("99-100"));
    // Starting at y 10, 48 pixels end with row 57.
    QCOMPARE(canvas.at(100, 57), yellow);
    QCOMPARE(canvas.runs(61), QString());

    lines->ResetX(-1);
    canvas.paint();
    QVERIFY(canvas.blank());
}

void tst_ChartSeries::recordFillsFromTheLeftEdge()
{
    // 09:30 to 12:00 over 300 pixels from x 10: 30 seconds a pixel.
    Canvas canvas(310, 100, 10);
    // Times are seconds of the day here. The record starts 60 pixels before the view and is cut at
    // column 10; its end at 10:00 is 1800 / 30 = 60 pixels in, at column 70.
    canvas.panel.XAxis().SetRange(9.5 * 3600, 12 * 3600);
    auto* records = canvas.add(new TimeRectSeries);
    records->AddSegment(9 * 3600, 10 * 3600, 20, 40, red, 0);
    canvas.paint();
    QCOMPARE(canvas.runs(30), QStringLiteral("10-70"));
    QCOMPARE(canvas.runs(19), QString());
    // The band from 20 to 40 fills rows 20 to 39: the lower edge is left out, whereas the end
    // column is painted.
    QCOMPARE(canvas.runs(39), QStringLiteral("10-70"));
    QCOMPARE(canvas.runs(40), QString());
}

void tst_ChartSeries::recordFollowsLevelFilter_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("drawn");

    // -1 in the list stands for all levels, whereas an empty list, as in the last row, shows none.
    QTest::newRow("every level") << QList<int> { -1 } << QStringLiteral("50-100 150-200");
    QTest::newRow("only level 2") << QList<int> { 2 } << QStringLiteral("150-200");
    QTest::newRow("only level 1") << QList<int> { 1 } << QStringLiteral("50-100");
    QTest::newRow("no level") << QList<int> {} << QString();
}

void tst_ChartSeries::recordFollowsLevelFilter()
{
    QFETCH(QList<int>, levels);
    QFETCH(QString, drawn);

    Canvas canvas;
    auto* records = canvas.add(new TimeRectSeries);
    // The later segment is added first, so drawing can't rely on the order of insertion across
    // levels.
    records->AddSegment(150, 200, 10, 20, red, 2);
    records->AddSegment(50, 100, 10, 20, red, 1);
    records->SetLevels(levels);
    canvas.paint();
    QCOMPARE(canvas.runs(15), drawn);
}

void tst_ChartSeries::panPlacesSegmentsFromCachedOffsets()
{
    Canvas canvas;
    auto* records = canvas.add(new TimeRectSeries);
    records->AddSegment(100, 120, 10, 20, red, 0);
    records->AddSegment(200, 220, 10, 20, red, 0);
    records->AddSegment(330, 390, 10, 20, red, 0);
    canvas.paint();
    QCOMPARE(canvas.runs(15), QStringLiteral("100-120 200-220 330-390"));

    // The span is still 400 seconds, so the scale doesn't change and everything must simply appear
    // 50 columns further left, 330-390 at 280-340.
    canvas.panel.XAxis().SetRange(50, 450);
    canvas.paint();
    QCOMPARE(canvas.runs(15), QStringLiteral("50-70 150-170 280-340"));

    // The first segment out of the view: the level is placed from the next one.
    canvas.panel.XAxis().SetRange(150, 550);
    canvas.paint();
    QCOMPARE(canvas.runs(15), QStringLiteral("50-70 180-240"));
}

void tst_ChartSeries::farSegmentsStayOffTheChart()
{
    // 45 seconds over 400 pixels, the finest zoom; segments decades either side of the view.
    Canvas canvas;
    // At 400 / 45 pixels a second, 9 and 18 seconds fall on columns 80 and 160. A billion seconds
    // would be almost nine billion pixels, which overflows a 32-bit int and could wrap back into
    // the view.
    canvas.panel.XAxis().SetRange(0, 45);
    auto* records = canvas.add(new TimeRectSeries);
    records->AddSegment(-1000000000, -999999990, 10, 20, red, 0);
    records->AddSegment(9, 18, 10, 20, red, 0);
    records->AddSegment(1000000000, 1000000010, 10, 20, red, 0);
    // This time doesn't fit a 32-bit int even in seconds, so the segment must be stored and
    // compared in 64 bits.
    records->AddSegment(3000000000LL, 3000000010LL, 10, 20, red, 0);
    canvas.paint();
    QCOMPARE(canvas.runs(15), QStringLiteral("80-160"));
    // After the pan the middle segment starts exactly at the view's edge, 0-80, and the distant
    // ones still have to stay out.
    canvas.panel.XAxis().SetRange(9, 54);
    canvas.paint();
    QCOMPARE(canvas.runs(15), QStringLiteral("0-80"));
}

void tst_ChartSeries::containsYOnlyThePaintedBand()
{
    Canvas canvas;
    auto* records = canvas.add(new TimeRectSeries);
    records->SetUseYAxis(true);
    records->AddSegment(500, 600, 30, 40, red, 0);
    canvas.paint();
    // The segment starts at 500, outside the view of 0 to 400. Nothing was painted, so no row may
    // count as hit.
    for (int y = 0; y < 100; ++y)
        QVERIFY(!records->ContainsY(QPoint(10, y)));

    canvas.panel.XAxis().SetRange(450, 850);
    canvas.paint();
    // The segment now covers columns 50 to 150, yet the point at column 10 hits: only the row
    // matters. Both edges, 30 and 40, belong to the band.
    QVERIFY(records->ContainsY(QPoint(10, 30)));
    QVERIFY(records->ContainsY(QPoint(10, 40)));
    QVERIFY(!records->ContainsY(QPoint(10, 41)));
    QVERIFY(!records->ContainsY(QPoint(10, 29)));
}

void tst_ChartSeries::intersectsAndClips_data()
{
    QTest::addColumn<QList<int>>("segments"); // begin, end pairs in minutes, alternately at levels 0 and 1
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("segment inside") << QList<int> { 630, 660 } << 600 << 720 << true << 630 << 660;
    QTest::newRow("segment covering") << QList<int> { 540, 780 } << 600 << 720 << true << 600 << 720;
    // The two segments lie on different levels. The result runs from the earliest start to the
    // latest end, 610 to 700, and ignores the gap between them.
    QTest::newRow("later segment added first") << QList<int> { 690, 700, 610, 620 } << 600 << 720 << true << 610 << 700;
    // The first and third pairs share level 0 in descending order, with an early segment on level
    // 1 between them, so a search that trusts insertion order would miss one.
    QTest::newRow("same level in any order") << QList<int> { 690, 700, 0, 1, 610, 620 } << 600 << 720 << true << 610 << 700;
    QTest::newRow("start recorded") << QList<int> { 590, 605, 700, 800 } << 600 << 720 << true << 600 << 720;
    // The bounds are inclusive: a segment starting exactly at the end of the range counts, and the
    // clipped result has zero length.
    QTest::newRow("touching the end") << QList<int> { 720, 800 } << 600 << 720 << true << 720 << 720;
    // One segment ends a minute before the range and the other starts a minute after it. The two
    // zeros are placeholders that the test doesn't compare.
    QTest::newRow("nothing recorded") << QList<int> { 500, 599, 721, 800 } << 600 << 720 << false << 0 << 0;
    QTest::newRow("no segments") << QList<int> {} << 600 << 720 << false << 0 << 0;
}

void tst_ChartSeries::intersectsAndClips()
{
    QFETCH(QList<int>, segments);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, recorded);
    QFETCH(int, start);
    QFETCH(int, end);

    TimeRectSeries records;
    // Steps through the pairs and alternates their levels: the pair at i = 0 gets level 0, i = 2
    // gets 1 and i = 4 gets 0 again.
    for (int i = 0; i + 1 < segments.size(); i += 2)
        records.AddSegment(segments.at(i) * 60, segments.at(i + 1) * 60, 0, 10, red, (i / 2) % 2);
    QCOMPARE(records.Intersects(from * 60, to * 60), recorded);
    qint64 clippedStart = 0;
    qint64 clippedEnd = 0;
    QCOMPARE(records.ClipToSegments(from * 60, to * 60, clippedStart, clippedEnd), recorded);
    // The clipped times are compared only when something was found, so their values after a failed
    // search are left open.
    if (recorded) {
        QCOMPARE(clippedStart, qint64(start) * 60);
        QCOMPARE(clippedEnd, qint64(end) * 60);
    }
}

void tst_ChartSeries::ticksStandOnLocalWallClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QStringList>("labels");

    // Ticks are counted from midnight, not from the view's start: of 00:00, 02:00, 04:00 and 06:00
    // the first is before 01:00 and drops out.
    QTest::newRow("midnight before the view is skipped")
        << QByteArray("Asia/Shanghai") << QStringLiteral("2024-05-01T01:00:00") << QStringLiteral("2024-05-01T07:00:00") << 7200
        << QStringList { QStringLiteral("02:00"), QStringLiteral("04:00"), QStringLiteral("06:00") };
    QTest::newRow("ticks across midnight") << QByteArray("Asia/Shanghai") << QStringLiteral("2024-05-01T18:00:00") << QStringLiteral("2024-05-02T06:00:00")
                                           << 21600 << QStringList { QStringLiteral("18:00"), QStringLiteral("00:00"), QStringLiteral("06:00") };
    // Clocks jump from 02:00 to 03:00 that night, so the five labels span only four real hours.
    QTest::newRow("spring gap has no 02:00") << QByteArray("Europe/Berlin") << QStringLiteral("2024-03-31T00:00:00") << QStringLiteral("2024-03-31T05:00:00")
                                             << 3600
                                             << QStringList { QStringLiteral("00:00"), QStringLiteral("01:00"), QStringLiteral("03:00"),
                                                    QStringLiteral("04:00"), QStringLiteral("05:00") };
    // The hour from 02:00 is repeated, so the first step lasts four real hours. Adding 10800
    // seconds to midnight would land on 02:00 instead of 03:00.
    QTest::newRow("autumn change keeps wall hours") << QByteArray("Europe/Berlin") << QStringLiteral("2024-10-27T00:00:00")
                                                    << QStringLiteral("2024-10-27T12:00:00") << 10800
                                                    << QStringList { QStringLiteral("00:00"), QStringLiteral("03:00"), QStringLiteral("06:00"),
                                                           QStringLiteral("09:00"), QStringLiteral("12:00") };
    // Clocks go from 23:59 straight to 01:00, so the day has no midnight to count from and 00:00
    // must be missing.
    QTest::newRow("day without midnight") << QByteArray("America/Santiago") << QStringLiteral("2024-09-07T22:00:00") << QStringLiteral("2024-09-08T03:00:00")
                                          << 3600
                                          << QStringList { QStringLiteral("22:00"), QStringLiteral("23:00"), QStringLiteral("01:00"), QStringLiteral("02:00"),
                                                 QStringLiteral("03:00") };
    // The offset is five and a half hours. Rounding the UTC seconds to 7200 would put ticks at
    // 01:30, 03:30 and 05:30.
    QTest::newRow("half-hour zone") << QByteArray("Asia/Kolkata") << QStringLiteral("2024-05-01T00:10:00") << QStringLiteral("2024-05-01T06:00:00") << 7200
                                    << QStringList { QStringLiteral("02:00"), QStringLiteral("04:00"), QStringLiteral("06:00") };
    QTest::newRow("minutes") << QByteArray("Europe/Berlin") << QStringLiteral("2024-05-01T10:00:30") << QStringLiteral("2024-05-01T10:03:00") << 60
                             << QStringList { QStringLiteral("10:01"), QStringLiteral("10:02"), QStringLiteral("10:03") };
    // An interval of zero or below must return an empty list rather than divide by it or loop
    // without advancing.
    QTest::newRow("interval zero") << QByteArray("Europe/Berlin") << QStringLiteral("2024-05-01T10:00:00") << QStringLiteral("2024-05-01T12:00:00") << 0
                                   << QStringList {};
    QTest::newRow("negative interval") << QByteArray("Europe/Berlin") << QStringLiteral("2024-05-01T10:00:00") << QStringLiteral("2024-05-01T12:00:00") << -5
                                       << QStringList {};
}

void tst_ChartSeries::ticksStandOnLocalWallClock()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, interval);
    QFETCH(QStringList, labels);

    // Must come before localSecs, which converts the row's texts in the zone set here.
    const ScopedTimeZone timeZone(zone);
    // The axis runs an hour behind the clock: a zone change since the slider laid down its values.
    const qint64 axisToUtc = 3600;
    // An axis value plus axisToUtc is the real UTC second, so the offset is taken off the bounds
    // here and added again below before a tick is compared with its label.
    const QVector<AxisSeries::Tick> ticks = AxisSeries::Ticks(localSecs(from) - axisToUtc, localSecs(to) - axisToUtc, interval, axisToUtc);
    QStringList found;
    double previous = -1;
    for (const AxisSeries::Tick& tick : ticks) {
        found << tick.label;
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(tick.value) + axisToUtc);
        QCOMPARE(instant.toString(QStringLiteral("hh:mm")), tick.label);
        // Strictly increasing values also rule out the same tick being returned twice around a
        // clock change.
        QVERIFY(tick.value > previous);
        previous = tick.value;
    }
    QCOMPARE(found, labels);
}

void tst_ChartSeries::ticksOfAYearMatchEachTicksOwnClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("interval");
    QTest::newRow("two changes a year") << QByteArray("Europe/Berlin") << 3600;
    QTest::newRow("changes at midnight") << QByteArray("America/Santiago") << 1800;
    // Clocks here move by only 30 minutes. With a tick every 15 minutes, some ticks fall inside
    // the skipped half hour.
    QTest::newRow("half-hour change") << QByteArray("Australia/Lord_Howe") << 900;
    QTest::newRow("no change, half-hour offset") << QByteArray("Asia/Kolkata") << 7200;
    // Summer time ended there in February 2019 and didn't come back that year, so a single change
    // falls inside the range.
    QTest::newRow("zone dropped its changes") << QByteArray("America/Sao_Paulo") << 3600;
}

// Days of one offset are walked from their midnight; every tick of a year in zones with every kind
// of change must stand where each tick's own wall clock puts it.
void tst_ChartSeries::ticksOfAYearMatchEachTicksOwnClock()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, interval);
    const ScopedTimeZone timeZone(zone);
    // Negative here, so the axis runs ahead of the clock, the opposite of the test above.
    const qint64 axisToUtc = -1800;
    // Starts ten minutes past the hour and inside the previous day, so neither the first tick nor
    // the first midnight coincides with the view's start.
    const double min = localSecs(QStringLiteral("2018-12-31T22:10:00")) - axisToUtc;
    const double max = localSecs(QStringLiteral("2020-01-01T01:00:00")) - axisToUtc;

    QVector<AxisSeries::Tick> expected;
    for (QDate day(2018, 12, 31); day <= QDate(2020, 1, 1); day = day.addDays(1)) {
        // Builds the expected list the slow way: every wall-clock time of every day is converted
        // on its own, with no assumption about how long a day lasts.
        for (int secs = 0; secs < 86400; secs += interval) {
            const QTime wall = QTime(0, 0).addSecs(secs);
            const QDateTime local(day, wall);
            // A time skipped by a clock change comes back either invalid or moved to another hour,
            // and in both cases it has no tick.
            if (!local.isValid() || local.time() != wall)
                continue;
            const double value = static_cast<double>(local.toSecsSinceEpoch() - axisToUtc);
            if (value >= min && value <= max)
                expected.append({ value, wall.toString(QStringLiteral("hh:mm")) });
        }
    }
    // Sorting has to come before the removal of duplicates, because std::unique compares only
    // neighbours.
    std::sort(expected.begin(), expected.end(), [](const AxisSeries::Tick& a, const AxisSeries::Tick& b) { return a.value < b.value; });
    expected.erase(
        std::unique(expected.begin(), expected.end(), [](const AxisSeries::Tick& a, const AxisSeries::Tick& b) { return a.value == b.value; }), expected.end());

    const QVector<AxisSeries::Tick> ticks = AxisSeries::Ticks(min, max, interval, axisToUtc);
    // A failed QCOMPARE returns from the test, so past this point the index is valid in both
    // lists.
    QCOMPARE(ticks.size(), expected.size());
    for (int i = 0; i < ticks.size(); ++i) {
        QCOMPARE(ticks.at(i).value, expected.at(i).value);
        QCOMPARE(ticks.at(i).label, expected.at(i).label);
    }
}

void tst_ChartSeries::axisDrawsMajorAndMinorTicks()
{
    // 10:00 to 14:00 over 400 pixels, a tick an hour, every second one labelled.
    const ScopedTimeZone timeZone("Asia/Shanghai");
    Canvas canvas;
    const qint64 ten = localSecs(QStringLiteral("2024-05-01T10:00:00"));
    canvas.panel.XAxis().SetRange(ten, ten + 4 * 3600);
    auto* axis = canvas.add(new AxisSeries(8 * 3600));
    axis->SetInterval(3600);
    axis->SetLabelEvery(2);
    axis->SetTickY(42);
    axis->SetTextY(52);
    canvas.paint();
    // Ticks at 10:00 (moved one right at the left edge), 11:00, 12:00, 13:00 and 14:00 (one left).
    QCOMPARE(canvas.runs(44), QStringLiteral("0-1 99-99 199-200 299-299 398-399"));
    // Further down only the ticks of 10:00, 12:00 and 14:00 are left: labelled ticks are longer.
    QCOMPARE(canvas.runs(48), QStringLiteral("0-1 199-200 398-399"));
    QCOMPARE(canvas.runs(41), QString());
    QCOMPARE(canvas.at(200, 48), QColor(Qt::green));
    // The shape of the digits depends on the installed font, so the test only counts lit pixels
    // around the 12:00 tick instead of expecting an exact picture.
    int labelPixels = 0;
    for (int y = 50; y < 70; ++y) {
        for (int x = 170; x < 230; ++x)
            labelPixels += canvas.at(x, y) != black;
    }
    QVERIFY(labelPixels > 10);
}

void tst_ChartSeries::axisNeedsSeventyPixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("69 pixels") << 69 << false;
    QTest::newRow("70 pixels") << 70 << true;
}

void tst_ChartSeries::axisNeedsSeventyPixels()
{
    QFETCH(int, width);
    QFETCH(bool, drawn);

    Canvas canvas(width, 100);
    // A whole day is squeezed into the row's width, and one pixel less than 70 must suppress the
    // axis altogether.
    canvas.panel.XAxis().SetRange(0, 86400);
    auto* axis = canvas.add(new AxisSeries(0));
    axis->SetInterval(3600);
    canvas.paint();
    QCOMPARE(!canvas.blank(), drawn);

    // A negative interval draws nothing at either width.
    axis->SetInterval(-1);
    canvas.paint();
    QVERIFY(canvas.blank());
}

void tst_ChartSeries::selectionFramesRowAndFillsMarquee()
{
    Canvas canvas;
    canvas.style.bOpenSelectRect = true;
    canvas.style.dSelectRectOpacity = 0.5;
    auto* selection = canvas.add(new kelui::SelectRectSeries);
    // Three boundaries make two rows: row 0 from 50 to 74 and row 1 from 74 to 98.
    for (int boundary : { 50, 74, 98 })
        selection->AddPoint(boundary);
    selection->SetSelIndex(1);
    // The ends are given in reverse, 200 before 100. The series has to put them in order, as the
    // painted columns 100-199 and the begin of 100 below show.
    selection->SetArea(0, 200, 100);
    canvas.paint();
    QCOMPARE(canvas.runs(74), QStringLiteral("0-399"));
    QCOMPARE(canvas.runs(98), QStringLiteral("0-399"));
    // Between its upper and lower lines the frame of row 1 is just one pixel at each side of the
    // widget.
    QCOMPARE(canvas.runs(86), QStringLiteral("0-0 399-399"));
    QCOMPARE(canvas.runs(50), QString());
    // The marquee stays inside its row, filling 51 to 72, so rows 50 and 73 remain black.
    QCOMPARE(canvas.runs(51), QStringLiteral("100-199"));
    QCOMPARE(canvas.runs(72), QStringLiteral("100-199"));
    QCOMPARE(canvas.runs(73), QString());
    // White at half opacity over black is about 128; the tolerance allows for rounding in the
    // blend.
    QVERIFY(qAbs(canvas.at(150, 60).red() - 128) <= 2);

    QCOMPARE(selection->RowAt(QPoint(5, 80)), 1);
    QCOMPARE(selection->RowAt(QPoint(5, 30)), -1);
    int row = -1;
    QVector<kelui::SelectRectSeries::Area> areas;
    selection->GetAreas(row, areas);
    QCOMPARE(row, 0);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.first().begin, 100.0);

    // The area belongs to row 0, so clearing for row 1 must leave it in place. Clearing for row 0
    // removes it but keeps the selected index and the boundaries.
    selection->ClearIfRow(1);
    selection->GetAreas(row, areas);
    QCOMPARE(areas.size(), 1);
    selection->ClearIfRow(0);
    selection->GetAreas(row, areas);
    QCOMPARE(row, -1);
    QVERIFY(areas.isEmpty());
    QCOMPARE(selection->GetSelIndex(), 1);
    QCOMPARE(selection->GetPointCount(), 3);
}

void tst_ChartSeries::tagsSkipCrowdedIcons()
{
    Canvas canvas;
    QPixmap icon(16, 16);
    icon.fill(red);
    canvas.style.pixTag = icon;
    auto* tags = canvas.add(new kelui::TagSeries);
    tags->AddTag(100, 150, 40, 60, QStringLiteral("first"));
    tags->AddTag(110, 130, 40, 60, QStringLiteral("second"));
    tags->AddTag(300, 300, 40, 60, QStringLiteral("third"));
    canvas.paint();
    // A tag's end column is not painted, so 100 to 150 gives 100-149, yet a tag of zero length
    // still shows as one pixel.
    QCOMPARE(canvas.runs(50), QStringLiteral("100-149 300-300"));
    // Icons are 16 pixels wide from the tag's start. The second would begin at 110, inside the
    // first one's 100-115, and is left out.
    QCOMPARE(canvas.runs(25), QStringLiteral("100-115 300-315"));
    qint64 time = 0;
    QVERIFY(tags->HitTest(QPoint(105, 25), time));
    QCOMPARE(time, qint64(100));
    // Column 122 would lie on the second tag's icon, 110-125, had it been drawn. A skipped icon
    // must not react either.
    QVERIFY(!tags->HitTest(QPoint(122, 25), time));

    // A tag cut off by the view's start keeps its own time.
    canvas.panel.XAxis().SetRange(120, 520);
    canvas.paint();
    // The tag starts 20 columns before the view, so its icon sits at the left edge, but the hit
    // must report 100 and not the edge's 120. The name lookup and the removal below both use that
    // time.
    QVERIFY(tags->HitTest(QPoint(2, 25), time));
    QCOMPARE(tags->GetTagName(time), QStringLiteral("first"));
    tags->RemoveTag(time);
    QCOMPARE(tags->GetTagName(100), QString());
    QCOMPARE(tags->GetTagName(110), QStringLiteral("second"));
}

void tst_ChartSeries::mouseTextClearedDrawsNothing()
{
    Canvas canvas;
    auto* mouseText = canvas.add(new kelui::MouseTextSeries);
    mouseText->SetText(200, QStringLiteral("12:00:00"));
    canvas.paint();
    QVERIFY(!canvas.blank());

    // 500 is outside the range of 0 to 400, so the text must vanish rather than stick to the edge.
    mouseText->SetText(500, QStringLiteral("12:00:00"));
    canvas.paint();
    QVERIFY(canvas.blank());

    mouseText->Clear();
    // Clearing leaves a single space, not an empty string. Setting it again at a visible time must
    // still paint nothing.
    QCOMPARE(mouseText->GetText(), QStringLiteral(" "));
    mouseText->SetText(200, mouseText->GetText());
    canvas.paint();
    QVERIFY(canvas.blank());
}

void tst_ChartSeries::backgroundGrooveAndTopBand()
{
    Canvas canvas(400, 100, 15);
    QPixmap groove(20, 11);
    groove.fill(Qt::magenta);
    canvas.style.pixGroove = groove;
    auto* background = canvas.add(new kelui::BackGroundSeries);
    background->AddPoint(0, 75);
    background->SetNames({ QStringLiteral("Camera 01") });
    canvas.add(new kelui::GrooveSeries)->AddPoint(0, 60);
    canvas.add(new kelui::RectSeries)->SetHeight(28);
    canvas.paint();
    QCOMPARE(canvas.at(5, 40), QColor(Qt::darkBlue));
    // The background on the right reaches the last column, and below it starts a little before the
    // chart itself: column 14 already has its colour, though the chart begins at 15.
    QCOMPARE(canvas.at(390, 40), QColor(Qt::darkGreen));
    QCOMPARE(canvas.at(399, 40), QColor(Qt::darkGreen));
    QCOMPARE(canvas.at(12, 40), QColor(Qt::darkBlue));
    // The band is 28 high, so row 27 is its last, and it covers the left margin as well.
    QCOMPARE(canvas.at(5, 27), QColor(Qt::blue));
    // The pixmap is only 20 pixels wide, so finding its colour at column 200 means the groove is
    // carried along the chart.
    QCOMPARE(canvas.at(200, 65), QColor(Qt::magenta));
    QCOMPARE(canvas.at(14, 65), QColor(Qt::darkGreen));
    QCOMPARE(canvas.at(15, 65), QColor(Qt::magenta));
}

// The names' elisions are kept from one redraw to the next; whatever changes the font, the box or
// the texts must show in the next one.
void tst_ChartSeries::namesFollowTheirFontBoxAndTexts()
{
    // The left margin of 150 leaves room for the widest name box used below, 120.
    Canvas canvas(400, 100, 150);
    auto* background = canvas.add(new kelui::BackGroundSeries);
    background->AddPoint(0, 0);
    background->AddPoint(0, 40);
    QFont small = QGuiApplication::font();
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(17);
    const QString longName = QStringLiteral("Garage entrance, west side, second level");
    struct Step {
        QFont font;
        int width;
        QStringList names;
    };
    // The same series goes through all steps, and up to the fourth just one thing changes at a
    // time: the font, the width, then the order of the texts. A stale elision is thus tied to one
    // cause. The last step changes font and texts together.
    const QVector<Step> steps {
        { small, 60, { QStringLiteral("Lobby"), longName } },
        { large, 60, { QStringLiteral("Lobby"), longName } },
        { large, 120, { QStringLiteral("Lobby"), longName } },
        { large, 120, { longName, QStringLiteral("Lobby") } },
        { small, 120, { QStringLiteral("Yard"), longName.left(20) } },
    };
    for (const Step& step : steps) {
        background->SetNameFont(step.font);
        background->SetNameBox(0, 24, step.width);
        background->SetNames(step.names);
        canvas.paint();
        // Measured for the image, so the expected widths use the same resolution as the painted
        // ones.
        const QFontMetrics metrics(step.font, &canvas.image);
        const QVector<QRect> painted = background->PaintedNames();
        QCOMPARE(painted.size(), step.names.size());
        for (int i = 0; i < painted.size(); ++i)
            QCOMPARE(painted.at(i).width(), metrics.horizontalAdvance(metrics.elidedText(step.names.at(i), Qt::ElideRight, step.width)));
    }
}

void tst_ChartSeries::seriesWithoutPointsDrawNothing()
{
#ifndef QT_NO_DEBUG
    // QSKIP leaves the function, so in builds without QT_NO_DEBUG nothing below is run.
    QSKIP("Debug builds stop at the assertion first.");
#endif
    Canvas canvas;
    QPixmap groove(20, 11);
    groove.fill(Qt::magenta);
    // With a groove picture in place, a blank image can only come from the missing points, not
    // from a missing picture.
    canvas.style.pixGroove = groove;
    canvas.add(new kelui::BackGroundSeries);
    // Row 0 is selected although there are no boundaries to frame it with.
    canvas.add(new kelui::SelectRectSeries)->SetSelIndex(0);
    canvas.add(new kelui::GrooveSeries);
    canvas.paint();
    QVERIFY(canvas.blank());
}

// QPixmap and text drawing need a GUI application object, so the guiless variant of this macro
// wouldn't do here.
QTEST_MAIN(tst_ChartSeries)
#include "tst_ChartSeries.moc"
