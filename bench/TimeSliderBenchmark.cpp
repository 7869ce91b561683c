// Redraws a 1600 x 800 multi-row chart view of 64 rows with 2,000 recorded segments each while
// panning and while zooming, then drags a 64-row multi-row slider holding a year of recordings at
// zoom levels 9 and 14, each beside a bare-Qt baseline that fills the same visible rectangles
// (background, chart strip, bars and top band) into a pixmap of the same size in the same run.
// Prints the median time per frame of each; the last line is the slider's ratio at level 14.

#include "PrivateHome.h"

#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/BackGroundSeries.h"
#include "TimeSlider/LineSeries.h"
#include "TimeSlider/MouseTextSeries.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/RectSeries.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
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

// Runs the chart's frames and the baseline's alternately, both warm, so that a busy spell of the
// machine weighs on both sides of a ratio alike. The baseline fills, in the chart's order, the
// buffer, the whole area and the chart strip (colours unset by default), the bars and the top
// band; texts and lines are the chart's own work.
Result measure(const std::function<void(int)>& chart, const QVector<QVector<QRect>>& rects, const QVector<QBrush>& brushes, const QColor& background,
    const QSize& size, const QRect& chartRect)
{
    QPixmap pixmap(size);
    const QRect chartStrip(13, 0, chartRect.width() + 4, chartRect.height());
    const auto baseline = [&](int index) {
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), background);
        painter.fillRect(pixmap.rect(), QColor());
        painter.fillRect(chartStrip, QColor());
        for (const QRect& rect : rects.at(index))
            painter.fillRect(rect, brushes.at((rect.top() - top - barOffset) / rowHeight));
        painter.fillRect(QRect(0, 0, size.width(), top), QColor(Qt::black));
    };
    // One untimed run of each first: the chart has just drawn these frames (their rectangles were
    // read from it), and a baseline timed cold from its first frame would flatter the chart.
    msPerFrame(chart, rects.size());
    msPerFrame(baseline, rects.size());
    QVector<double> chartRuns;
    QVector<double> baselineRuns;
    QVector<double> ratios;
    for (int run = 0; run < repeats; ++run) {
        chartRuns.append(msPerFrame(chart, rects.size()));
        baselineRuns.append(msPerFrame(baseline, rects.size()));
        ratios.append(chartRuns.last() / baselineRuns.last());
    }
    return { median(chartRuns), median(baselineRuns), median(ratios) };
}

Result measureView(kelui::MultiChartView& view, const QVector<Segment>& segments, const QVector<QBrush>& brushes, const QVector<Frame>& frames)
{
    QVector<QVector<QRect>> rects;
    for (const Frame& frame : frames)
        rects.append(visibleRects(segments, frame.min, frame.max));
    const auto chart = [&view, &frames](int index) {
        view.XAxis().SetRange(frames.at(index).min, frames.at(index).max);
        view.RedrawChart();
    };
    return measure(chart, rects, brushes, view.palette().color(view.backgroundRole()), view.size(), view.GetChartRect());
}

// A year of recordings per row, 12 a day: 90 minutes every two hours, each row a minute later.
QList<kelui::struTimeSliderData::TimeSegmentParam> yearOfRow(int row, const QDate& first, int days, const QBrush& brush, QVector<Segment>& segments)
{
    QList<kelui::struTimeSliderData::TimeSegmentParam> list;
    for (QDate day = first; day < first.addDays(days); day = day.addDays(1)) {
        const QDateTime midnight = day.startOfDay();
        for (int k = 0; k < 12; ++k) {
            const QDateTime begin = midnight.addSecs(k * 7200 + row * 60);
            const QDateTime stop = begin.addSecs(5400);
            list.append({ begin, stop, brush, 1 });
            segments.append({ begin.toSecsSinceEpoch(), stop.toSecsSinceEpoch(), row });
        }
    }
    return list;
}

struct SliderScene {
    SliderScene(const QDate& first, int days, const QVector<QBrush>& brushes)
        : year(first.year())
    {
        slider.resize(viewWidth, viewHeight);
        slider.SetTimeSliderCount(rows);
        slider.SetTimeRange(QDate(first.year(), 1, 1), QDate(first.year(), 12, 31));
        for (int row = 0; row < rows; ++row) {
            QList<kelui::struTimeSliderData::TimeSegmentParam> list = yearOfRow(row, first, days, brushes.at(row), segments);
            slider.AddTime(list, row);
        }
        slider.show();
        QCoreApplication::processEvents();
        view = slider.findChild<kelui::MultiChartView*>();
    }

    // One frame of a drag in the axis band from mid-year noon, 2 pixels a frame towards later times:
    // the pointer's move and the redraw it posts.
    void dragFrame(int index, int frames)
    {
        const QPoint press(viewWidth / 2, top / 2);
        if (index == 0) {
            slider.OnPlayTime(QDateTime(QDate(year, 7, 1), QTime(12, 0)));
            QMouseEvent pressEvent(QEvent::MouseButtonPress, press, view->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &pressEvent);
        }
        const QPoint position = press - QPoint(2 * (index + 1), 0);
        QMouseEvent move(QEvent::MouseMove, position, view->mapToGlobal(position), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCoreApplication::sendPostedEvents(view, QEvent::User);
        if (index == frames - 1) {
            QMouseEvent release(QEvent::MouseButtonRelease, position, view->mapToGlobal(position), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &release);
        }
    }

    Result measureDrag(int level, const QVector<QBrush>& brushes)
    {
        slider.SetSpanType(static_cast<kelui::TimeSliderOneScale>(level));
        // The rectangles in view at each frame, as the chart shows them; rows below the view are not filled.
        const QRect chart = view->GetChartRect();
        QVector<QVector<QRect>> rects;
        for (int index = 0; index < framesPerRun; ++index) {
            dragFrame(index, framesPerRun);
            Frame frame {};
            view->XAxis().GetRange(frame.min, frame.max);
            const double scale = chart.width() / (frame.max - frame.min);
            const auto pixel = [&](double value) { return qRound((value - frame.min) * scale) + chart.left(); };
            QVector<QRect> visible;
            for (const Segment& segment : qAsConst(segments)) {
                const int barTop = top + segment.row * rowHeight + barOffset;
                if (segment.end < frame.min || segment.begin > frame.max || barTop >= viewHeight)
                    continue;
                const int left = pixel(std::max<double>(segment.begin, frame.min));
                visible.append(QRect(left, barTop, pixel(std::min<double>(segment.end, frame.max)) - left + 1, rowHeight));
            }
            rects.append(visible);
        }
        return measure(
            [this](int index) { dragFrame(index, framesPerRun); }, rects, brushes, view->palette().color(view->backgroundRole()), view->size(), chart);
    }

    int year;
    kelui::MultiTimeSlider slider;
    kelui::MultiChartView* view = nullptr;
    QVector<Segment> segments;
};

void report(const char* name, const Result& result)
{
    std::printf("%-44s chart %8.3f ms   baseline %8.3f ms   ratio %.2f\n", name, result.chart, result.baseline, result.ratio);
}

}

int main(int argc, char** argv)
{
    BenchHome::usePrivateHome();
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
    const Result panned = measureView(view, segments, brushes, pan);
    report("pan (2 h view, 30 s a frame)", panned);
    const Result zoomed = measureView(view, segments, brushes, zoom);
    report("zoom (1 h <-> 2 h, geometry recomputed)", zoomed);
    std::printf("zoom ratio: %.2f\n", zoomed.ratio);
    std::printf("chart pan ratio: %.2f\n", panned.ratio);

    // The multi-row slider over a year, 64 rows of 12 recordings a day, dragged in its axis band.
    std::printf("\n%d x %d multi-row slider, %d rows, a year of 12 recordings a day; medians of %d runs of %d drag frames\n", viewWidth, viewHeight, rows,
        repeats, framesPerRun);
    SliderScene year(QDate(2024, 1, 1), 366, brushes);
    const Result level9 = year.measureDrag(kelui::OneScale2Hours, brushes);
    report("drag at level 9 (a day in view)", level9);
    const Result level14 = year.measureDrag(kelui::OneScale1Minute, brushes);
    report("drag at level 14 (12 minutes in view)", level14);
    // The same with only the day in view loaded: the time should not grow with the year around it.
    SliderScene day(QDate(2024, 7, 1), 1, brushes);
    const Result dayOnly = day.measureDrag(kelui::OneScale1Minute, brushes);
    report("drag at level 14, only that day loaded", dayOnly);
    std::printf("level 9 ratio: %.2f\n", level9.ratio);
    std::printf("ratio: %.2f\n", level14.ratio);
    return 0;
}
