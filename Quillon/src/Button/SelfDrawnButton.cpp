/*
 * Draws and hit-tests a row of segments whose widths come from their texts. SetTextList() measures
 * the texts into m_listBtnWidths, and segmentRect() adds those widths up for both painting and
 * clicking. hasMeasuredSegments() stands before both uses, because a shown count above the number
 * of measured widths would index past the list. A left release runs through SetCurIndex(), which
 * stores the index and emits the change signal. Set the shown count before the texts, since only
 * that many are measured.
 */
#include "Button/SelfDrawnButton.h"

#include "Button/SegmentOption.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QStylePainter>

namespace kelui {

namespace {

    const int segmentSpacing = 6;

} // namespace

SelfDrawnButton::SelfDrawnButton(int count, QWidget* parent, SelfDrawnButton::DrawType type)
    : PushButton(parent)
    , m_drawType(type)
    , m_iCurShowCount(count)
{
}

SelfDrawnButton::SelfDrawnButton(QWidget* parent)
    : PushButton(parent)
{
}

void SelfDrawnButton::SetTextList(const QStringList& texts)
{
    m_texts = texts;
    m_listBtnWidths.clear();
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(false);
    const QFontMetrics metrics(font);
    // Only texts that exist are measured: a shorter list leaves the button unable to paint
    // rather than reading past its end.
    const int measured = qMin(m_iCurShowCount, m_texts.size());
    // A text 30 pixels wide gives a segment of 40.
    for (int segment = 0; segment < measured; ++segment)
        m_listBtnWidths.append(metrics.horizontalAdvance(m_texts.at(segment)) + 10);
    fixWidthToSegments(measured);
}

QString SelfDrawnButton::GetCurSelText() const { return GetButtonText(m_iCurIndex); }

QString SelfDrawnButton::GetButtonText(int index) const { return m_texts.value(index); }

void SelfDrawnButton::SetCurIndex(int index)
{
    // update() only schedules the paint, which then sees the index stored below. Nothing touches
    // the object after the signal, whose receiver may delete it.
    update();
    if (index == m_iCurIndex)
        return;
    m_iCurIndex = index;
    Q_EMIT SignalCurChanged();
}

int SelfDrawnButton::GetCurIndex() const { return m_iCurIndex; }

void SelfDrawnButton::SetCurShowCount(int count)
{
    if (count == m_iCurShowCount)
        return;
    m_iCurShowCount = count;
    m_iCurIndex = 0;
    // With too few measured widths the old button width stays, since fixWidthToSegments() would
    // read past the list.
    if (m_listBtnWidths.size() < count)
        return;
    fixWidthToSegments(count);
    update();
}

void SelfDrawnButton::SetButtonCount(int count) { m_iCurShowCount = count; }

void SelfDrawnButton::SetDrawType(DrawType type) { m_drawType = type; }

void SelfDrawnButton::initStyleOption(QStyleOptionButton* option) const { initSegmentOption(this, option); }

bool SelfDrawnButton::hasMeasuredSegments() const
{
    // Where assertions are compiled out, the result alone keeps callers from the list.
    const bool measured = m_listBtnWidths.size() >= m_iCurShowCount;
    Q_ASSERT_X(measured, "SelfDrawnButton", "m_listBtnWidths.size() >= m_iCurShowCount");
    return measured;
}

QRect SelfDrawnButton::segmentRect(int segment, const QRect& area) const
{
    // With widths 40 and 50, segment 2 starts at 12 + 90 = 102 from the left edge.
    int x = area.x() + segmentSpacing * segment;
    for (int before = 0; before < segment; ++before)
        x += m_listBtnWidths.at(before);
    return QRect(x, area.y(), m_listBtnWidths.at(segment), area.height());
}

void SelfDrawnButton::fixWidthToSegments(int count)
{
    int width = 0;
    // The space after the last segment counts too: widths 40 and 50 give 102.
    for (int segment = 0; segment < count; ++segment)
        width += m_listBtnWidths.at(segment) + segmentSpacing;
    setFixedWidth(width);
}

void SelfDrawnButton::paintEvent(QPaintEvent*)
{
    if (!hasMeasuredSegments())
        return;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = option.rect;
    for (int segment = 0; segment < m_iCurShowCount; ++segment) {
        option.rect = segmentRect(segment, area);
        if (segment < m_texts.size())
            option.text = m_texts.at(segment);
        if (m_drawType == SINGLE_SELECT)
            setSegmentLit(&option, segment == m_iCurIndex);
        else if (m_drawType == LEVEL_SELECT)
            setSegmentLit(&option, segment <= m_iCurIndex);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void SelfDrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (!hasMeasuredSegments())
        return;
    // A receiver of the change may delete the button.
    const QPointer<SelfDrawnButton> alive(this);
    // A click in the space between segments hits none and leaves the index as it is.
    for (int segment = 0; segment < m_iCurShowCount; ++segment) {
        if (segmentRect(segment, rect()).contains(event->pos())) {
            SetCurIndex(segment);
            break;
        }
    }
    if (alive)
        update();
}

} // namespace kelui
