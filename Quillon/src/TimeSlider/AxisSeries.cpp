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
        // Each local time read costs the C library a look at the zone file, dozens a frame; a day
        // with one offset from midnight to its last second is walked from midnight instead.
        const QDateTime midnight(day, QTime(0, 0));
        const QDateTime lastSecond(day, QTime(23, 59, 59));
        const bool oneOffset = midnight.isValid() && midnight.time() == QTime(0, 0) && lastSecond.isValid() && lastSecond.time() == QTime(23, 59, 59)
            && midnight.offsetFromUtc() == lastSecond.offsetFromUtc();
        const qint64 midnightSecs = oneOffset ? midnight.toSecsSinceEpoch() : 0;
        for (int k = from; k <= to; ++k) {
            const int wallSecs = k * interval;
            qint64 instant = midnightSecs + wallSecs;
            if (!oneOffset) {
                const QDateTime local(day, QTime(0, 0).addSecs(wallSecs));
                if (!local.isValid() || wallSeconds(local) != wallSecs)
                    continue;
                instant = local.toSecsSinceEpoch();
            }
            const double value = static_cast<double>(instant - axisToUtc);
            if (value >= min && value <= max)
                ticks.append({ value, QString::asprintf("%02d:%02d", wallSecs / 3600, wallSecs / 60 % 60) });
        }
    }
    // Around a change back to standard time the walk may meet an instant twice or out of order.
    std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.value < b.value; });
    ticks.erase(std::unique(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.value == b.value; }), ticks.end());
    return ticks;
}

QRect AxisSeries::placeLabel(int tickIndex, const QSize& size, const QRect& previous) const
{
    // A label stands beside its tick, never across it: centred over or under it when the tick
    // leaves the label's lines free, else to its right, or to its left where the right has no room
    // (the chart's end, a button over the view). It keeps clear of every tick, of the label before
    // it and of the buttons, inside the drawing area.
    const QRect tick = m_vsPaintedTicks.at(tickIndex);
    QRect label(QPoint(tick.center().x(), m_iTextY), size);
    if (m_bNormalSize)
        label.moveTop(label.top() - 6);
    const QRect area = m_pPanel->GetWidgetRect();
    const QVector<QRect> covered = m_pPanel->GetCoveredRects();
    const auto free = [&](const QRect& place) {
        if ((area.isValid() && !area.contains(place)) || place.intersects(previous))
            return false;
        const QRect clear = place.adjusted(-LabelClearance, -LabelClearance, LabelClearance, LabelClearance);
        for (const QRect& mark : m_vsPaintedTicks) {
            if (clear.intersects(mark))
                return false;
        }
        for (const QRect& button : covered) {
            if (place.intersects(button))
                return false;
        }
        return true;
    };
    QVector<QRect> places;
    if (m_iLabelAlign != 1) {
        QRect centred = label;
        centred.moveLeft(tick.center().x() - label.width() / 2);
        // At the ends of the chart a centred label keeps to the drawing area.
        if (area.isValid()) {
            if (centred.right() > area.right())
                centred.moveRight(area.right());
            if (centred.left() < area.left())
                centred.moveLeft(area.left());
        }
        places << centred;
    }
    QRect right = label;
    right.moveLeft(tick.right() + 1 + LabelClearance);
    QRect left = label;
    left.moveRight(tick.left() - 1 - LabelClearance);
    places << right << left;
    for (const QRect& place : qAsConst(places)) {
        if (free(place))
            return place;
    }
    return QRect();
}

void AxisSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    m_vsPaintedTicks.clear();
    m_vsPaintedLabels.clear();
    if (!m_pPanel || m_iInterval <= 0 || m_pPanel->GetChartRect().width() < minimumChartWidth)
        return;
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    const QVector<Tick> ticks = Ticks(min, max, m_iInterval, m_iTimeZoneOffset - GetTimeZoneOffset());
    // Every tick first: a label must keep clear of its neighbours' ticks too.
    QVector<bool> labelled;
    for (int count = 0; count < ticks.size(); ++count) {
        const Tick& tick = ticks.at(count);
        int x = XToPixel(tick.value);
        if (tick.value == max)
            x -= 1;
        else if (tick.value == min)
            x += 1;
        const bool major = m_iLabelEvery == 0 || count % m_iLabelEvery == 0;
        m_vsPaintedTicks.append(QRect(QPoint(x - 1, m_iTickY), major ? majorTick : minorTick));
        labelled.append(major);
        painter->fillRect(m_vsPaintedTicks.constLast(), style->colorScaleLine);
    }
    painter->setPen(style->colorAxisText);
    if (!m_bNormalSize) {
        painter->setFont(m_font);
        painter->setPen(style->colorAxisSmallText);
    }
    // Labels that find no free place beside their tick are left out, the ticks stay; the last
    // tick's label, the end of the view, wins over the labels before it.
    QVector<int> labelTicks;
    const int last = labelled.lastIndexOf(true);
    for (int count = 0; count < ticks.size(); ++count) {
        if (!labelled.at(count))
            continue;
        const QSize size = m_textCache.TextSize(painter, labelBox, Qt::AlignLeft, ticks.at(count).label);
        QRect label = placeLabel(count, size, m_vsPaintedLabels.isEmpty() ? QRect() : m_vsPaintedLabels.constLast());
        if (!label.isValid() && count == last) {
            label = placeLabel(count, size, QRect());
            while (label.isValid() && !m_vsPaintedLabels.isEmpty() && m_vsPaintedLabels.constLast().intersects(label)) {
                m_vsPaintedLabels.removeLast();
                labelTicks.removeLast();
            }
        }
        if (!label.isValid())
            continue;
        m_vsPaintedLabels.append(label);
        labelTicks.append(count);
    }
    for (int i = 0; i < m_vsPaintedLabels.size(); ++i) {
        const QRect& label = m_vsPaintedLabels.at(i);
        m_textCache.Draw(painter, label.topLeft(), label.size(), Qt::AlignLeft, ticks.at(labelTicks.at(i)).label);
    }
}

} // namespace kelui
