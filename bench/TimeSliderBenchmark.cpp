// Redraws a 1600 x 800 multi-row chart view of 64 rows with 2,000 recorded segments each, while
// panning and while zooming, beside a bare-Qt baseline that fills the same rectangles (background,
// chart strip, bars and top band) into a pixmap of the same size in the same run. Prints the median redraw time of each; the last line is the
// pan's ratio of the chart view over the baseline.

#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/BackGroundSeries.h"
#include "TimeSlider/LineSeries.h"
#include "TimeSlider/MouseTextSeries.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/RectSeries.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int viewWidth = 1600;
constexpr int viewHeight = 800;
constexpr int rows = 64;
constexpr int segmentsPerRow = 2000;
constexpr int top = 50;
constexpr int rowHeight = 24;
constexpr int barOffset = 10;
constexpr int margin = 15;
constexpr qint64 day = 86400;
// Each measurement redraws this often; it is repeated and the median is printed, which keeps a
// stray pause of the machine out of the numbers.
constexpr int framesPerRun = 60;
constexpr int repeats = 15;

struct Segment {
    qint64 begin;
    qint64 end;
    int row;
};

// A day of recordings per row: 2,000 segments of 30 s, each row shifted a little.
QVector<Segment> makeSegments(qint64 dayStart)
{
    QVector<Segment> segments;
    segments.reserve(rows * segmentsPerRow);
    const qint64 pitch = day / segmentsPerRow;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < segmentsPerRow; ++i) {
            const qint64 begin = dayStart + i * pitch + (row * 7) % 13;
            segments.append({ begin, begin + 30, row });
        }
    }
    return segments;
}

// One brush a row, shared by its segments as a client's copies of one brush are.
QVector<QBrush> rowBrushes()
{
    QVector<QBrush> brushes;
    for (int row = 0; row < rows; ++row)
        brushes.append(QColor::fromHsv((row * 37) % 360, 160, 220));
    return brushes;
}

void buildView(kelui::MultiChartView& view, const QVector<Segment>& segments, const QVector<QBrush>& brushes)
{
    view.YAxis().SetReversed(false);
    view.YAxis().SetScaled(false);
    view.YAxis().SetRange(0, rowHeight * rows + top);
    auto* background = new kelui::BackGroundSeries;
    QStringList names;
    for (int row = 0; row < rows; ++row) {
        background->AddPoint(0, top + row * rowHeight);
        names << QStringLiteral("Camera %1").arg(row + 1, 2, 10, QLatin1Char('0'));
    }
    background->SetNames(names);
    view.AddSeries(background);
    QVector<kelui::TimeRectSeries*> records;
    for (int row = 0; row < rows; ++row) {
        records.append(new kelui::TimeRectSeries);
        records.last()->SetUseYAxis(true);
        view.AddSeries(records.last());
    }
    for (const Segment& segment : segments) {
        const int barTop = top + segment.row * rowHeight + barOffset;
        records.at(segment.row)->AddSegment(segment.begin, segment.end, barTop, barTop + rowHeight - barOffset - 2, brushes.at(segment.row), 1);
    }
    auto* lines = new kelui::LineSeries;
    lines->AddPoint(-1, top);
    view.AddSeries(lines);
    auto* band = new kelui::RectSeries;
    band->SetHeight(top);
    view.AddSeries(band);
    auto* axis = new kelui::AxisSeries(QDateTime::currentDateTime().offsetFromUtc());
    axis->SetTickY(top - 8);
    axis->SetTextY(top - 18);
    view.AddSeries(axis);
    auto* mouseText = new kelui::MouseTextSeries;
    mouseText->SetTextY(top - 18);
    view.AddSeries(mouseText);
    auto* selection = new kelui::SelectRectSeries;
    for (int row = 0; row <= rows; ++row)
        selection->AddPoint(0, top + row * rowHeight);
    selection->SetSelIndex(2);
    view.AddSeries(selection);
}

// The rectangles a frame shows: every segment reaching into [min, max], clipped to the chart.
QVector<QRect> visibleRects(const QVector<Segment>& segments, double min, double max)
{
    const double scale = (viewWidth - 2 * margin) / (max - min);
    const auto pixel = [&](double value) { return qRound((value - min) * scale) + margin; };
    QVector<QRect> rects;
    for (const Segment& segment : segments) {
        if (segment.end < min || segment.begin > max)
            continue;
        const int left = pixel(std::max<double>(segment.begin, min));
        const int right = pixel(std::min<double>(segment.end, max));
        const int barTop = top + segment.row * rowHeight + barOffset;
        rects.append(QRect(left, barTop, right - left + 1, rowHeight - barOffset - 2));
    }
    return rects;
}

struct Frame {
    double min;
    double max;
};

struct Result {
    double chart;
    double baseline;
    double ratio;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double msPerFrame(const std::function<void(int)>& draw, int frames)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i)
        draw(i);
    return timer.nsecsElapsed() / 1.0e6 / frames;
}

Result measure(kelui::MultiChartView& view, const QVector<Segment>& segments, const QVector<QBrush>& brushes, const QVector<Frame>& frames)
{
    QVector<QVector<QRect>> rects;
    for (const Frame& frame : frames)
        rects.append(visibleRects(segments, frame.min, frame.max));
    const QColor background = view.palette().color(view.backgroundRole());

    const auto chart = [&view, &frames](int index) {
        view.XAxis().SetRange(frames.at(index).min, frames.at(index).max);
        view.RedrawChart();
    };
    // The rectangles the chart fills, in its order: the buffer, the whole area and the chart strip
    // (colours unset by default), the bars, the top band. Texts and lines are the chart's own work.
    QPixmap pixmap(viewWidth, viewHeight);
    const QRect chartStrip(13, 0, viewWidth - 2 * margin + 4, viewHeight - 2);
    const auto baseline = [&](int index) {
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), background);
        painter.fillRect(pixmap.rect(), QColor());
        painter.fillRect(chartStrip, QColor());
        for (const QRect& rect : rects.at(index))
            painter.fillRect(rect, brushes.at((rect.top() - top - barOffset) / rowHeight));
        painter.fillRect(QRect(0, 0, viewWidth, top), QColor(Qt::black));
    };
    // Runs alternate, so that a busy spell of the machine weighs on both sides of a ratio alike.
    QVector<double> chartRuns;
    QVector<double> baselineRuns;
    QVector<double> ratios;
    for (int run = 0; run < repeats; ++run) {
        chartRuns.append(msPerFrame(chart, frames.size()));
        baselineRuns.append(msPerFrame(baseline, frames.size()));
        ratios.append(chartRuns.last() / baselineRuns.last());
    }
    return { median(chartRuns), median(baselineRuns), median(ratios) };
}

void report(const char* name, const Result& result)
{
    std::printf("%-44s chart %8.3f ms   baseline %8.3f ms   ratio %.2f\n", name, result.chart, result.baseline, result.ratio);
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const qint64 dayStart = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    const QVector<Segment> segments = makeSegments(dayStart);

    const QVector<QBrush> brushes = rowBrushes();
    kelui::MultiChartView view;
    view.resize(viewWidth, viewHeight);
    buildView(view, segments, brushes);
    auto* axis = view.FindSeries(kelui::ChartSeriesTypeAxis);
    axis->SetInterval(600);

    // A two-hour view from 10:00, dragged 30 s a frame; then zoomed between one and two hours.
    const double from = dayStart + 10 * 3600;
    QVector<Frame> pan;
    QVector<Frame> zoom;
    for (int i = 0; i < framesPerRun; ++i) {
        pan.append({ from + i * 30.0, from + 7200 + i * 30.0 });
        const double span = i % 2 ? 3600 : 7200;
        zoom.append({ from + 3600 - span / 2, from + 3600 + span / 2 });
    }
    view.XAxis().SetRange(pan.first().min, pan.first().max);
    view.RedrawChart();

    std::printf("%d x %d multi-row chart view, %d rows x %d segments; medians of %d runs of %d redraws\n", viewWidth, viewHeight, rows, segmentsPerRow, repeats,
        framesPerRun);
    const Result panned = measure(view, segments, brushes, pan);
    report("pan (2 h view, 30 s a frame)", panned);
    const Result zoomed = measure(view, segments, brushes, zoom);
    report("zoom (1 h <-> 2 h, geometry recomputed)", zoomed);
    std::printf("zoom ratio: %.2f\n", zoomed.ratio);
    std::printf("ratio: %.2f\n", panned.ratio);
    return 0;
}
