#include "TimeSlider/AxisSeries.h"

#include "PublicControlFunc.h"
#include "TimeSlider/AxisPanel.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelui {

namespace {
    constexpr int minimumChartWidth = 70;
    constexpr int secondsPerDay = 86400;
    // More than any daylight-saving shift.
    constexpr int wallClockSlack = 3 * 3600;
    const QSize majorTick(2, 7);
    const QSize minorTick(1, 5);
    const QSize labelBox(15, 8);

    int wallSeconds(const QDateTime& local) { return QTime(0, 0).secsTo(local.time()); }
}

AxisSeries::AxisSeries(int timeZoneOffset)
    : m_iTimeZoneOffset(timeZoneOffset)
{
    m_font.setPointSize(7);
}

AxisSeries::~AxisSeries() = default;

void AxisSeries::UpdateSeries() { }

int AxisSeries::GetSeriesType() const { return ChartSeriesTypeAxis; }

QVector<AxisSeries::Tick> AxisSeries::Ticks(double min, double max, int interval, qint64 axisToUtc)
{
    QVector<Tick> ticks;
    // A fixed offset modulo the interval put every tick an hour off after a daylight-saving change,
    // so each local day is walked by its own wall clock.
    if (interval <= 0 || !(min <= max) || !std::isfinite(min) || !std::isfinite(max))
        return ticks;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(min)) + axisToUtc);
    const QDateTime last = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::ceil(max)) + axisToUtc);
    const int lastOfDay = (secondsPerDay - 1) / interval;
    // Across a change of offset the wall clock of an instant in the view may lie outside the wall
    // times of its ends; only then are more wall times tried.
    const int slack = first.offsetFromUtc() == last.offsetFromUtc() ? 0 : wallClockSlack;
    for (QDate day = first.date(); day.isValid() && day <= last.date(); day = day.addDays(1)) {
        int from = 0;
        int to = lastOfDay;
        if (day == first.date())
            from = qMax(0, (wallSeconds(first) - slack) / interval);
        if (day == last.date())
            to = qMin(lastOfDay, (wallSeconds(last) + slack) / interval);
        for (int k = from; k <= to; ++k) {
            const QTime wall = QTime(0, 0).addSecs(k * interval);
            const QDateTime instant(day, wall);
            if (!instant.isValid() || instant.time() != wall)
                continue;
            const double value = static_cast<double>(instant.toSecsSinceEpoch() - axisToUtc);
            if (value >= min && value <= max)
                ticks.append({ value, wall.toString(QStringLiteral("hh:mm")) });
        }
    }
    // Around a change back to standard time the walk may meet an instant twice or out of order.
    std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.value < b.value; });
    ticks.erase(std::unique(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.value == b.value; }), ticks.end());
    return ticks;
}

void AxisSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    if (!m_pPanel || m_iInterval <= 0 || m_pPanel->GetChartRect().width() < minimumChartWidth)
        return;
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    const QVector<Tick> ticks = Ticks(min, max, m_iInterval, m_iTimeZoneOffset - GetTimeZoneOffset());
    painter->setPen(style->colorAxisText);
    if (!m_bNormalSize) {
        painter->setFont(m_font);
        painter->setPen(style->colorAxisSmallText);
    }
    for (int count = 0; count < ticks.size(); ++count) {
        const Tick& tick = ticks.at(count);
        int x = XToPixel(tick.value);
        if (tick.value == max)
            x -= 1;
        else if (tick.value == min)
            x += 1;
        if (m_iLabelEvery != 0 && count % m_iLabelEvery != 0) {
            painter->fillRect(QRect(QPoint(x - 1, m_iTickY), minorTick), style->colorScaleLine);
            continue;
        }
        painter->fillRect(QRect(QPoint(x - 1, m_iTickY), majorTick), style->colorScaleLine);
        QRect label(QPoint(x, m_iTextY), m_textCache.TextSize(painter, labelBox, Qt::AlignLeft, tick.label));
        if (m_bNormalSize)
            label.moveTop(label.top() - 6);
        if (m_iLabelAlign == 1)
            label.moveLeft(x + 2);
        else
            label.moveLeft(x - label.width() / 2);
        // A label centred on a tick at the chart's end would stick out past a margin narrower
        // than half the label (the single-channel view's right margin is 8): it keeps to the edge.
        const QRect area = m_pPanel->GetWidgetRect();
        if (area.isValid()) {
            if (label.right() > area.right())
                label.moveRight(area.right());
            if (label.left() < area.left())
                label.moveLeft(area.left());
        }
        if (label.isValid())
            m_textCache.Draw(painter, label.topLeft(), label.size(), Qt::AlignLeft, tick.label);
    }
}

} // namespace kelui
