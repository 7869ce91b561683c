/*
 * Builds the one-channel slider from four chart series and turns mouse input on its chart into
 * clicks, pans and enter or leave signals. A press stores the visible range and arms m_bMoving;
 * moves then pan from that stored range, and the release decides between click and drag by
 * comparing the range with it. Recordings pass through addSegment(), which clips them to the time
 * range before they become bars. Zoom, limits and the conversion between axis values and time come
 * from TimeSlider.
 */
#include "TimeSlider/SingleTimeSlider.h"

#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/GrooveSeries.h"
#include "TimeSlider/MouseTextSeries.h"
#include "TimeSlider/SingleChartView.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>

namespace kelui {

namespace {
    constexpr int grooveTop = 26;
    constexpr int barTop = 29;
    constexpr int barBottom = 36;
    constexpr int clickTop = 27;
    constexpr int clickBottom = 35;
    constexpr int leaveDelayMs = 500;

    // The cast holds because the constructor gives the base class a SingleChartView.
    SingleChartView* singleView(ChartView* view) { return static_cast<SingleChartView*>(view); }
}

SingleTimeSlider::SingleTimeSlider(QWidget* parent)
    : TimeSlider(new SingleChartView(parent), parent)
{
    m_iLevel = OneScale12Hours;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The view was created under the slider's parent, since the slider itself was not built yet;
    // the layout makes it the slider's child.
    grid->addWidget(m_pChartView, 0, 0);
    m_pChartView->installEventFilter(this);
    connectViewControls();
    m_pChartView->XAxis().SetRange(0, 86400);
    m_pChartView->YAxis().SetReversed(false);
    m_pChartView->YAxis().SetScaled(false);
    auto* groove = new GrooveSeries;
    groove->AddPoint(0, grooveTop);
    m_pChartView->AddSeries(groove);
    // Has to stay the second series added: Reset() fetches it by index 1.
    m_pChartView->AddSeries(new TimeRectSeries);
    auto* axis = new AxisSeries(m_iTimeZoneOffset);
    axis->SetTickY(42);
    axis->SetTextY(42);
    m_pChartView->AddSeries(axis);
    auto* mouseText = new MouseTextSeries;
    mouseText->SetTextY(10);
    m_pChartView->AddSeries(mouseText);
    // The limits must be set before the zoom, which clamps to them. The starting range 0 to 86400
    // lies in 1970, so the clamp moves it to m_tmMin, half a day before today, and today's start
    // lands in the centre.
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_iLevel);
}

SingleTimeSlider::~SingleTimeSlider() = default;

bool SingleTimeSlider::addSegment(const QDateTime& begin, const QDateTime& stop, const QBrush& brush, int level)
{
    Q_ASSERT_X(begin <= stop, "SingleTimeSlider::AddTime", "dtBegin <= dtStop");
    auto* records = static_cast<TimeRectSeries*>(m_pChartView->FindSeries(ChartSeriesTypeTimeRect));
    qint64 from = 0;
    qint64 to = 0;
    if (!records || !recordingSpan(begin, stop, from, to))
        return false;
    records->AddSegment(from, to, barTop, barBottom, brush, level);
    return true;
}

void SingleTimeSlider::AddTime(const QDateTime& begin, const QDateTime& stop, const QBrush& brush, int level)
{
    addSegment(begin, stop, brush, level);
    RepaintTimeSlider();
}

// Adds the whole list before a single repaint; a refused segment does not stop the ones after it.
void SingleTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments)
{
    if (segments.isEmpty())
        return;
    for (const struTimeSliderData::TimeSegmentParam& segment : qAsConst(segments))
        addSegment(segment.dtBegin, segment.dtStop, segment.brush, segment.iLevel);
    RepaintTimeSlider();
}

void SingleTimeSlider::ShowMaxsize()
{
    singleView(m_pChartView)->SetMaxSizeLayout();
    if (ChartSeries* axis = m_pChartView->FindSeries(ChartSeriesTypeAxis))
        axis->SetNormalSize(false);
    // Raises levels 7 and 8 to 9; a higher level left from an earlier maximised view is kept.
    if (m_iLevel <= OneScale6Hours)
        m_iLevel = OneScale2Hours;
    ShowZoomByType(m_iLevel);
}

void SingleTimeSlider::ShowNormalSize()
{
    singleView(m_pChartView)->SetNormalSizeLayout();
    if (ChartSeries* axis = m_pChartView->FindSeries(ChartSeriesTypeAxis))
        axis->SetNormalSize(true);
    // m_iLevel is not changed here, so the next ShowMaxsize() resumes the level used last.
    ShowZoomByType(OneScale12Hours);
}

void SingleTimeSlider::Reset()
{
    if (ChartSeries* records = m_pChartView->GetSeries(1))
        records->Clear();
    RepaintTimeSlider();
}

void SingleTimeSlider::LoadTagSeries() { }

// cursor() alone would also return a cursor inherited from the parent; the attribute tells that
// the view has one of its own.
bool SingleTimeSlider::viewHasOpenHand() const { return m_pChartView->testAttribute(Qt::WA_SetCursor) && m_pChartView->cursor().shape() == Qt::OpenHandCursor; }

bool SingleTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView) {
        if (event->type() == QEvent::Enter) {
            // A running timer means the leave has not been reported yet, so stopping it swallows
            // both the leave and this enter.
            if (m_timerLeave.isActive()) {
                m_timerLeave.stop();
            } else {
                QPointer<SingleTimeSlider> self(this);
                Q_EMIT SignalMouseEnter();
                // Gone, the slider took its chart view along: the event must not reach it.
                if (!self)
                    return true;
            }
            m_pUpdateTimer->start(5000);
        } else if (event->type() == QEvent::Leave) {
            clearMouseText();
            m_pUpdateTimer->stop();
            m_timerLeave.start(leaveDelayMs, this);
            if (viewHasOpenHand())
                m_pChartView->unsetCursor();
            RepaintTimeSlider();
        }
    }
    return TimeSlider::eventFilter(watched, event);
}

void SingleTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerLeave.timerId()) {
        TimeSlider::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped; stopping it first makes the leave signal fire once.
    m_timerLeave.stop();
    Q_EMIT SignalMouseLeave();
}

void SingleTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pChartView->GetChartRect().contains(event->pos()))
        return;
    m_bMoving = true;
    // A press inside the chart is over the view: the pointer is there.
    m_pChartView->setCursor(Qt::OpenHandCursor);
    // Dragging and the click test both work from this range, not from the range of the previous
    // move. The offset is the seconds between the chart's left edge and the pointer.
    m_pChartView->XAxis().GetRange(m_dPressMin, m_dPressMax);
    m_iPressOffset = static_cast<int>(secondsAt(event->pos().x(), m_dPressMin, m_dPressMax));
}

void SingleTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        return;
    }
    // m_bMoving is also set by MoveLeft() and MoveRight(); the open hand shows that a press on the
    // chart began the movement.
    if (viewHasOpenHand()) {
        dragTo(m_ptMouse.x());
        RepaintTimeSlider();
    }
}

void SingleTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a press inside the chart arms a release; a release after a margin press reported the centre.
    const bool armed = m_bMoving;
    m_bMoving = false;
    if (event->button() != Qt::LeftButton || !armed)
        return;
    if (viewHasOpenHand())
        m_pChartView->unsetCursor();
    clearMouseText();
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    QPointer<SingleTimeSlider> self(this);
    // A changed left edge means the view was panned, so the new centre is reported. A drag that
    // ends on the starting range counts as a click.
    if (m_dPressMin != min) {
        Q_EMIT SignalMouseClick(emittedTime(std::floor((min + max) / 2)));
        if (self)
            RepaintTimeSlider();
        return;
    }
    // Only a click with y from 27 to 35, around the bars, reports a time; elsewhere it just
    // repaints.
    const int y = event->pos().y();
    if (y >= clickTop && y <= clickBottom)
        Q_EMIT SignalMouseClick(emittedTime(std::floor(secondsAt(event->pos().x(), m_dPressMin, m_dPressMax) + m_dPressMin)));
    if (self)
        RepaintTimeSlider();
}

} // namespace kelui
