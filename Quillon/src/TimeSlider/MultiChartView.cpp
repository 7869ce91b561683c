/*
 * Supplies the row colours and the button layout of a chart view. The colours reach the panel when
 * the base class calls InitPaintStyle() during a redraw, while the button positions depend on the
 * width and are worked out again on each resize.
 */
#include "TimeSlider/MultiChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "TimeSlider/ChartPaintStyle.h"

namespace kelui {

namespace {
    constexpr int buttonGap = 4;
}

MultiChartView::MultiChartView(QWidget* parent)
    : ChartView(parent)
{
    setObjectName(QStringLiteral("MultiChartView"));
    m_iLeftMargin = 15;
    m_iRightMargin = 15;
    m_pZoomInBtn->setFixedSize(17, 16);
    m_pZoomOutBtn->setFixedSize(17, 16);
    m_pCalendarBtn->setFixedSize(165, 20);
}

MultiChartView::~MultiChartView() = default;

void MultiChartView::InitPaintStyle(ChartPaintStyle* style)
{
    style->colorTopBackground = m_colorTopBackground;
    // Unset backgrounds painted black; they take the skin's panel and field colours instead.
    style->colorLeftChartBackground = m_colorLeftChartBackground.isValid() ? m_colorLeftChartBackground : QColor(0xF5, 0xF7, 0xFA);
    style->colorRightChartBackground = m_colorRightChartBackground.isValid() ? m_colorRightChartBackground : QColor(0xFF, 0xFF, 0xFF);
    style->colorGridLine = m_colorGridLine;
    style->colorSelectGridLine = m_colorSelectGridLine;
    style->bOpenSelectRect = m_bOpenSelectRect;
    style->colorSelectRect = m_colorSelectRect;
    style->dSelectRectOpacity = m_dSelectRectOpacity;
}

// The buttons change size here, so they are placed again at once; the new margin takes effect at
// the next redraw, which this method does not request.
void MultiChartView::SetSimplifyStyle()
{
    setObjectName(QStringLiteral("SimplifyMultiChartView"));
    SetCalendarButtonHidden(true);
    m_pZoomInBtn->setFixedSize(15, 15);
    m_pZoomOutBtn->setFixedSize(15, 15);
    m_iRightMargin = 50;
    placeButtons();
}

void MultiChartView::placeButtons()
{
    // Placed from the right edge inwards: at width 800 with buttons 17 wide, zoom out starts at
    // 779 and zoom in at 758.
    const int zoomOutX = width() - buttonGap - m_pZoomOutBtn->width();
    m_pZoomOutBtn->move(zoomOutX, buttonGap);
    m_pZoomInBtn->move(zoomOutX - buttonGap - m_pZoomInBtn->width(), buttonGap);
    m_pCalendarBtn->move((width() - m_pCalendarBtn->width()) / 2, 2);
}

void MultiChartView::resizeEvent(QResizeEvent* event)
{
    // The buttons move first, because the base class redraws at once and reads their geometry as
    // covered areas.
    placeButtons();
    ChartView::resizeEvent(event);
}

} // namespace kelui
