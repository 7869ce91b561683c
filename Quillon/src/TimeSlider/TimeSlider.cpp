/*
 * Holds what time sliders share: the zoom levels, the limits of the axis, panning, following the
 * play time and the conversion between axis values and real time. Zooming and panning read the
 * visible range from the view's x axis, change it within m_tmMin and m_tmMax and write it back,
 * then ask for a repaint. m_bMoving blocks play time updates while the user moves the view. A
 * derived slider adds the series, calls connectViewControls() and sets the time range.
 */
#include "TimeSlider/TimeSlider.h"

#include "PublicControlFunc.h"
#include "TimeSlider/ChartView.h"
#include "TimeSlider/MouseTextSeries.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace kelui {

namespace {
    // OnPlayTime() ignores this value, and its QDateTime overload turns away seconds that reach
    // it.
    constexpr uint noTime = 0xFFFFFFFF;
    constexpr qint64 halfDay = 43200;

    // All in seconds: the axis interval, the visible span, and how far a drag may show time beyond
    // either end of the range.
    struct Level {
        int step;
        int span;
        int leftSpace;
    };

    const Level* levelOf(int level)
    {
        // Indexed by level minus OneScale12Hours, so the rows must keep the order of the levels.
        static const Level levels[] = {
            { 43200, 86400, 43200 }, // 7
            { 21600, 86400, 43200 }, { 7200, 86400, 43200 }, { 3600, 43200, 21600 }, { 1800, 21600, 10800 }, { 600, 7200, 3600 }, { 300, 3600, 1800 },
            { 60, 720, 150 }, // 14
        };
        if (level < OneScale12Hours || level > OneScale1Minute)
            return nullptr;
        return &levels[level - OneScale12Hours];
    }
}

TimeSlider::TimeSlider(ChartView* view, QWidget* parent)
    : QFrame(parent)
    , m_pChartView(view)
    , m_iTimeZoneOffset(GetTimeZoneOffset())
    , m_pUpdateTimer(new QTimer(this))
{
    Q_ASSERT_X(view, "TimeSlider::TimeSlider", "pChartView");
    const QDate today = QDate::currentDate();
    m_tmMin = today.startOfDay().toSecsSinceEpoch();
    m_tmMax = today.addDays(1).startOfDay().toSecsSinceEpoch();
    setMouseTracking(true);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &TimeSlider::OnUpdateTimeSlider);
    connect(this, &TimeSlider::SignalMouseEnter, this, &TimeSlider::OnUpdateTimeSlider);
}

// The series can still be reached here: a view that is a child widget is deleted later, in
// QWidget's destructor.
TimeSlider::~TimeSlider() { Clear(); }

int TimeSlider::GetOneStepSpan(int level)
{
    Q_ASSERT_X(levelOf(level), "TimeSlider::GetOneStepSpan", "0");
    return levelOf(level) ? levelOf(level)->step : -1;
}

int TimeSlider::GetLevelSpan(int level) { return levelOf(level) ? levelOf(level)->span : 86400; }

int TimeSlider::GetLeftSpace(int level)
{
    Q_ASSERT_X(levelOf(level), "TimeSlider::GetLeftSpace", "0");
    return levelOf(level) ? levelOf(level)->leftSpace : 0;
}

// How far the time zone offset has moved since construction. Axis values are real seconds plus
// this shift: with an offset of 28800 then and 32400 now, they lie 3600 above real time, which
// emittedTime() takes off again.
qint64 TimeSlider::axisShift() const { return GetTimeZoneOffset() - m_iTimeZoneOffset; }

qint64 TimeSlider::emittedTime(double axisValue) const { return static_cast<qint64>(axisValue - axisShift()); }

// Seconds from the chart's left edge, not an axis value; axisValueAt() adds the minimum. On a
// chart 960 pixels wide showing 86400 seconds, 480 pixels from the edge give 43200. Left of the
// chart the result is negative.
double TimeSlider::secondsAt(int x, double min, double max) const
{
    const QRect chart = m_pChartView ? m_pChartView->GetChartRect() : QRect();
    if (chart.width() <= 0)
        return 0;
    return (x - chart.left()) * (max - min) / chart.width();
}

double TimeSlider::axisValueAt(int x) const
{
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    return secondsAt(x, min, max) + min;
}

void TimeSlider::SetTimeRange(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid() || begin > end)
        return;
    // startOfDay(): a day may lack 00:00 (a change to summer time at midnight), and begins later.
    const QDateTime first = begin.startOfDay();
    const QDateTime afterLast = end.addDays(1).startOfDay();
    if (first == m_dtBegin && afterLast == m_dtEnd)
        return;
    m_dtBegin = first;
    m_dtEnd = afterLast;
    // The limits reach half a day past the range on both sides, so that even a view spanning a
    // whole day can have the first or last moment in its centre.
    m_tmMin = first.toSecsSinceEpoch() + axisShift() - halfDay;
    m_tmMax = afterLast.toSecsSinceEpoch() + axisShift() + halfDay;
}

void TimeSlider::GetTimeRange(QDateTime& begin, QDateTime& end) const
{
    begin = m_dtBegin;
    // m_dtEnd is the start of the day after the last one; a second less gives the last second
    // inside the range.
    end = m_dtEnd.addSecs(-1);
}

QDateTime TimeSlider::CurrentTime() const { return m_pChartView->GetTime(); }

void TimeSlider::Reset() { }

void TimeSlider::ShowZoomByType(int level)
{
    Q_ASSERT_X(levelOf(level), "TimeSlider::ShowZoomByType", "NULL");
    if (!levelOf(level))
        return;
    SetMinMaxBySpan(GetLevelSpan(level));
    if (ChartSeries* axis = m_pChartView->FindSeries(ChartSeriesTypeAxis))
        axis->SetInterval(GetOneStepSpan(level));
    RepaintTimeSlider();
}

void TimeSlider::SetMinMaxBySpan(double span)
{
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    double newMin = 0;
    // Keeps the time under the pointer in place. For a range of 0 to 86400 with the pointer at
    // 21600, the fraction is 0.25; a new span of 43200 starts at 21600 - 10800 = 10800, and the
    // pointer is again a quarter of the way in.
    if (m_bZoomAtMouse && max > min) {
        const double pointer = axisValueAt(m_ptMouse.x());
        const double fraction = (pointer - min) / (max - min);
        newMin = pointer - span * fraction;
    } else {
        newMin = (min + max) / 2 - span / 2;
    }
    // Correcting one end cannot push the other out: the padded range of even one day is about two
    // days long, and the widest level span is one.
    if (m_tmMin > newMin)
        newMin = m_tmMin;
    else if (m_tmMax < newMin + span)
        newMin = m_tmMax - span;
    m_pChartView->XAxis().SetRange(newMin, newMin + span);
}

void TimeSlider::wheelEvent(QWheelEvent* event)
{
    // Set only for this call, since the zoom buttons use the same slots but zoom around the
    // centre. A wheel event without vertical movement takes the first branch.
    m_bZoomAtMouse = true;
    if (event->angleDelta().y() <= 0)
        OnSlotZoomOut();
    else
        OnSlotZoomIn();
    m_bZoomAtMouse = false;
    event->accept();
}

// A lower level has a longer step, and its span is as long or longer. Level 9 is the lowest this
// reaches; a slider already at 7 or 8 stays there.
void TimeSlider::OnSlotZoomIn()
{
    if (m_iLevel <= OneScale2Hours)
        return;
    --m_iLevel;
    ShowZoomByType(m_iLevel);
}

void TimeSlider::OnSlotZoomOut()
{
    if (m_iLevel >= OneScale1Minute)
        return;
    ++m_iLevel;
    ShowZoomByType(m_iLevel);
}

void TimeSlider::showCentreTime()
{
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    // Converted back like a play time: after a zone change the axis value is off by the change.
    m_pChartView->SetTime(QDateTime::fromSecsSinceEpoch(emittedTime(std::floor((min + max) / 2))));
}

void TimeSlider::MoveRight()
{
    // Keeps OnPlayTime() from pulling the view back until the view signals the delayed release.
    m_bMoving = true;
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    const double span = max - min;
    // The right edge is limited first and the left derived from it, so the span survives at the
    // end: with 1000 seconds left and a step of 3600, the view moves by 1000.
    const double newMax = qMin<double>(max + GetOneStepSpan(m_iLevel), m_tmMax);
    m_pChartView->XAxis().SetRange(newMax - span, newMax);
    showCentreTime();
    RepaintTimeSlider();
}

void TimeSlider::MoveLeft()
{
    m_bMoving = true;
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    const double span = max - min;
    const double newMin = qMax<double>(min - GetOneStepSpan(m_iLevel), m_tmMin);
    m_pChartView->XAxis().SetRange(newMin, newMin + span);
    showCentreTime();
    RepaintTimeSlider();
}

void TimeSlider::OnSlotReleaseMove() { m_bMoving = false; }

void TimeSlider::OnUpdateTimeSlider()
{
    if (auto* mouseText = static_cast<MouseTextSeries*>(m_pChartView->FindSeries(ChartSeriesTypeMouseText))) {
        if (m_pChartView->GetChartRect().contains(m_ptMouse)) {
            // The axis value places the text, while the text itself shows the time converted back
            // from it.
            const double time = axisValueAt(m_ptMouse.x());
            mouseText->SetText(time, QDateTime::fromSecsSinceEpoch(emittedTime(time)).toString(QStringLiteral("hh:mm:ss")));
        } else {
            mouseText->Clear();
        }
    }
    RepaintTimeSlider();
}

void TimeSlider::OnPlayTime(uint time)
{
    if (time == noTime || m_bMoving)
        return;
    // Clamping to the range also keeps the view within the padded limits while the zone offset is
    // unchanged, as half the widest level span equals the half-day padding.
    const qint64 clamped = qBound<qint64>(m_dtBegin.toSecsSinceEpoch(), time, m_dtEnd.toSecsSinceEpoch());
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    const double half = (max - min) / 2;
    const double centre = clamped + axisShift();
    m_pChartView->XAxis().SetRange(centre - half, centre + half);
    // The new time may change the day, which receivers hear of and may delete the slider for.
    QPointer<TimeSlider> self(this);
    m_pChartView->SetTime(QDateTime::fromSecsSinceEpoch(clamped));
    if (self)
        RepaintTimeSlider();
}

void TimeSlider::OnPlayTime(const QDateTime& time)
{
    if (!time.isValid())
        return;
    // Before 1970 or past 2106 the cast would wrap into some time of the range, mostly its end.
    const qint64 seconds = time.toSecsSinceEpoch();
    if (seconds < 0 || seconds >= noTime)
        return;
    OnPlayTime(static_cast<uint>(seconds));
}

void TimeSlider::dragTo(int x)
{
    const double span = m_dPressMax - m_dPressMin;
    // Positive when the pointer went right, which shows earlier times. Measured from the press
    // each time, so rounding does not add up over many moves.
    const qint64 moved = static_cast<qint64>(secondsAt(x, m_dPressMin, m_dPressMax) - m_iPressOffset);
    double newMin = m_dPressMin - moved;
    if (moved < 0) {
        // The range's end plus the level's left space is the furthest right edge: half a day past
        // the end at level 7, but 150 seconds at level 14. The other branch mirrors this at the
        // start.
        const double limit = m_tmMax - halfDay + GetLeftSpace(m_iLevel);
        if (limit < m_dPressMax - moved)
            newMin = limit - span;
    } else {
        const double limit = m_tmMin + halfDay - GetLeftSpace(m_iLevel);
        if (limit > m_dPressMin - moved)
            newMin = limit;
    }
    m_pChartView->XAxis().SetRange(newMin, newMin + span);
    showCentreTime();
}

// To be called once per slider: a second call would connect the slots again, and one button press
// would then move or zoom twice.
void TimeSlider::connectViewControls()
{
    connect(m_pChartView, &ChartView::SignalMoveLeft, this, &TimeSlider::MoveLeft);
    connect(m_pChartView, &ChartView::SignalMoveRight, this, &TimeSlider::MoveRight);
    connect(m_pChartView, &ChartView::SignalDelayRelease, this, &TimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &ChartView::SignalZoomOut, this, &TimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &ChartView::SignalZoomIn, this, &TimeSlider::OnSlotZoomIn);
}

void TimeSlider::clearMouseText()
{
    if (ChartSeries* mouseText = m_pChartView->FindSeries(ChartSeriesTypeMouseText))
        mouseText->Clear();
}

bool TimeSlider::recordingSpan(const QDateTime& begin, const QDateTime& stop, qint64& from, qint64& to) const
{
    if (!begin.isValid() || !stop.isValid() || begin > stop)
        return false;
    const qint64 rangeBegin = m_dtBegin.toSecsSinceEpoch();
    const qint64 rangeEnd = m_dtEnd.toSecsSinceEpoch();
    const qint64 first = begin.toSecsSinceEpoch();
    const qint64 last = stop.toSecsSinceEpoch();
    // A recording covering the whole range is kept: a day-long recording used to show as none.
    if (last < rangeBegin || first > rangeEnd)
        return false;
    // m_tmMin plus half a day is the range's begin on the axis. A recording from 22:00 the day
    // before to 01:00 on the first day is cut to start there and is 3600 seconds long.
    from = m_tmMin + halfDay + (qMax(first, rangeBegin) - rangeBegin);
    to = from + (qMin(last, rangeEnd) - qMax(first, rangeBegin));
    return true;
}

// Only queues an event, which Qt owns and deletes, so the caller goes on before anything is drawn.
void TimeSlider::RepaintTimeSlider() { QCoreApplication::postEvent(m_pChartView, new QEvent(QEvent::User)); }

// Empties the series but leaves them in the view, and asks for no repaint.
void TimeSlider::Clear()
{
    for (int i = 0; i < m_pChartView->GetSeriesCount(); ++i)
        m_pChartView->GetSeries(i)->Clear();
}

} // namespace kelui
