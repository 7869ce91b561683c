/*
 * Lays out the chart view of the single-channel slider and hands its two pixmaps to the paint
 * style. The right margin drives the layout: both size modes set it, then placeButtons() derives
 * the zoom buttons' position from it, and a resize derives that position again from the new width.
 * The pixmap setters store and redraw; InitPaintStyle() passes on what they stored.
 */
#include "TimeSlider/SingleChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "TimeSlider/ChartPaintStyle.h"

namespace kelui {

namespace {
    constexpr int buttonTop = 17;
    constexpr int normalRightMargin = 8;
    constexpr int maximisedRightMargin = 100;
}

SingleChartView::SingleChartView(QWidget* parent)
    : ChartView(parent)
{
    m_iLeftMargin = 24;
    m_iRightMargin = normalRightMargin;
    m_pZoomInBtn->setFixedSize(32, 26);
    m_pZoomOutBtn->setFixedSize(32, 26);
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
    // The single-channel slider has no place for the calendar button: left where the base puts it,
    // it covered the top-left corner with a clipped date.
    m_pCalendarBtn->hide();
}

SingleChartView::~SingleChartView() = default;

void SingleChartView::InitPaintStyle(ChartPaintStyle* style)
{
    style->pixGroove = m_pixGroove;
    style->pixTag = m_pixTag;
}

void SingleChartView::SetGroovePixmap(const QPixmap& pixmap)
{
    m_pixGroove = pixmap;
    RedrawChart();
}

void SingleChartView::SetTagPixmap(const QPixmap& pixmap)
{
    m_pixTag = pixmap;
    RedrawChart();
}

void SingleChartView::SetMaxSizeLayout()
{
    m_iRightMargin = maximisedRightMargin;
    placeButtons();
    m_pZoomInBtn->show();
    m_pZoomOutBtn->show();
}

void SingleChartView::SetNormalSizeLayout()
{
    m_iRightMargin = normalRightMargin;
    placeButtons();
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

// Puts both buttons into the right margin, so m_iRightMargin must be set before the call.
// Maximised at a width of 800, the zoom-out button starts at 800 - 100 + 2 = 702 and the zoom-in
// button at 702 + 32 + 3 = 737.
void SingleChartView::placeButtons()
{
    const int zoomOutX = width() - m_iRightMargin + 2;
    m_pZoomOutBtn->move(zoomOutX, buttonTop);
    m_pZoomInBtn->move(zoomOutX + m_pZoomOutBtn->width() + 3, buttonTop);
}

void SingleChartView::resizeEvent(QResizeEvent* event)
{
    placeButtons();
    ChartView::resizeEvent(event);
}

} // namespace kelui
