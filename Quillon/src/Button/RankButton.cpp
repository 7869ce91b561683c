/*
 * Draws a row of equal segments on one button and turns a mouse position back into a rank.
 * segmentRect() is the one source of the geometry: paintEvent() places segments with it and
 * segmentAt() finds the one under the pointer, so drawing and clicking agree. A left release goes
 * through SetCurrentRank(), which refuses ranks out of range, and then schedules a repaint. The
 * setters do not repaint, so a caller outside must call update() itself.
 */
#include "Button/RankButton.h"

#include "Button/SegmentOption.h"

#include <QMouseEvent>
#include <QStylePainter>

namespace kelui {

namespace {

    const int segmentSpacing = 6;

} // namespace

RankButton::RankButton(QWidget* parent)
    : PushButton(parent)
    , m_rankTexts({ tr("Low"), tr("Middle"), tr("High") })
{
    // Without tracking, moves would arrive only while a mouse button is held, and the tool tip
    // would not follow a hovering pointer.
    setMouseTracking(true);
}

void RankButton::SetRankCount(int count)
{
    Q_ASSERT_X(count > 0, "RankButton::SetRankCount", "iCount > 0");
    // Segment widths are divided by the count.
    if (count <= 0)
        return;
    m_rankCount = count;
}

void RankButton::SetCurrentRank(int rank)
{
    Q_ASSERT_X(rank >= 1 && rank <= m_rankCount, "RankButton::SetCurrentRank", "iRank >= 1 && iRank <= m_iRankCount");
    if (rank < 1 || rank > m_rankCount)
        return;
    m_currentRank = rank;
}

unsigned int RankButton::GetCurrentRank() const { return static_cast<unsigned int>(m_currentRank); }

void RankButton::SetRankTextList(const QStringList& texts) { m_rankTexts = texts; }

void RankButton::initStyleOption(QStyleOptionButton* option) const
{
    if (option)
        initSegmentOption(this, option);
}

QRect RankButton::segmentRect(int segment, const QRect& area) const
{
    // An area 312 wide with 3 ranks gives (312 - 18 + 6) / 3 = 100, so the segments start at 0,
    // 106 and 212; a remainder stays unused at the right.
    const int width = (area.width() - segmentSpacing * m_rankCount + segmentSpacing) / m_rankCount;
    return QRect(area.x() + segment * (width + segmentSpacing), area.y(), width, area.height());
}

int RankButton::segmentAt(const QPoint& point) const
{
    for (int segment = 0; segment < m_rankCount; ++segment) {
        if (segmentRect(segment, rect()).contains(point))
            return segment;
    }
    return -1;
}

void RankButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = option.rect;
    for (int segment = 0; segment < m_rankCount; ++segment) {
        option.rect = segmentRect(segment, area);
        if (segment < m_rankTexts.size())
            option.text = m_rankTexts.at(segment);
        // Rank 2 lights segments 0 and 1.
        setSegmentLit(&option, segment + 1 <= m_currentRank);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void RankButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int segment = segmentAt(event->pos());
    if (segment >= 0)
        SetCurrentRank(segment + 1);
    update();
}

void RankButton::mouseMoveEvent(QMouseEvent* event)
{
    const int segment = segmentAt(event->pos());
    setToolTip(segment >= 0 ? m_rankTexts.value(segment) : QString());
    update();
}

} // namespace kelui
