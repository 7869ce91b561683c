/*
 * Draws one short text at the pixel of its time, shifted left when it would run past the widget's
 * right edge. The text and time are kept apart from the point list.
 */
#include "TimeSlider/MouseTextSeries.h"

#include "TimeSlider/AxisPanel.h"

#include <QPainter>

namespace kelui {

MouseTextSeries::MouseTextSeries() = default;
MouseTextSeries::~MouseTextSeries() = default;

void MouseTextSeries::UpdateSeries() { }

int MouseTextSeries::GetSeriesType() const { return ChartSeriesTypeMouseText; }

void MouseTextSeries::Clear()
{
    // The space is not an empty string, so Paint() does not stop at its isEmpty() test; the stored
    // time stays as well.
    m_strText = QStringLiteral(" ");
    ChartSeries::Clear();
}

void MouseTextSeries::SetText(double time, const QString& text)
{
    m_dTime = time;
    m_strText = text;
}

void MouseTextSeries::Paint(QPainter* painter, const ChartPaintStyle* style)
{
    double min = 0;
    double max = 0;
    visibleRange(min, max);
    if (m_strText.isEmpty() || m_dTime < min || m_dTime > max)
        return;
    if (m_bFontSet)
        painter->setFont(m_font);
    painter->setPen(style->colorMouseText);
    // The 15 by 8 box only anchors the text; the returned rectangle grows to the text's real size.
    QRect rect = painter->boundingRect(QRect(XToPixel(m_dTime), m_iTextY, 15, 8), Qt::AlignLeft, m_strText);
    if (!rect.isValid())
        return;
    // Kept whole at the right end of the view.
    if (m_pPanel && rect.right() > m_pPanel->GetWidgetRect().right())
        rect.moveRight(m_pPanel->GetWidgetRect().right());
    if (m_bBoxed)
        painter->fillRect(rect.adjusted(-2, 0, 2, 0), style->colorTopBackground);
    painter->drawText(rect, m_strText);
}

} // namespace kelui
