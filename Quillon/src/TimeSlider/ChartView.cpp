/*
 * Renders the chart into an off-screen pixmap and copies that to the screen when the widget
 * paints. RedrawChart() passes the geometry to the inherited panel, fills the buffer and lets
 * PaintChart() collect the colours and paint the series; the update() after it leads to
 * paintEvent(). The mid line is drawn there, over the copied buffer, so it is not part of the
 * pixmap.
 */
#include "TimeSlider/ChartView.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "InitGuiModule.h"
#include "TimeSlider/ChartPaintStyle.h"

#include <QEvent>
#include <QPainter>

namespace kelui {

ChartView::ChartView(QWidget* parent)
    : QFrame(parent)
    , m_pZoomInBtn(new ToolButton(this))
    , m_pZoomOutBtn(new ToolButton(this))
    , m_pCalendarBtn(new PushButton(this))
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    m_pCalendarBtn->setObjectName(QStringLiteral("CalendarBtn"));
    m_pCalendarBtn->setIcon(QIcon(QStringLiteral(":/MovraDesk/Timeslider/Images/Public/Component/Timeslider/Calendar.png")));
    m_pCalendarBtn->setIconSize(QSize(14, 14));
    // Without pictures the zoom buttons are blank areas that nobody finds.
    m_pZoomInBtn->setIcon(QIcon(QStringLiteral(":/MovraDesk/Timeslider/Images/Public/Component/Timeslider/ZoomIn.png")));
    m_pZoomOutBtn->setIcon(QIcon(QStringLiteral(":/MovraDesk/Timeslider/Images/Public/Component/Timeslider/ZoomOut.png")));
    connect(m_pZoomInBtn, &QToolButton::pressed, this, &ChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QToolButton::pressed, this, &ChartView::SignalZoomOut);
    connect(m_pCalendarBtn, &QPushButton::pressed, this, &ChartView::SignalCalendarBtnClicked);
}

ChartView::~ChartView() = default;

void ChartView::RedrawChart()
{
    // The buffer is kept while the size is: a new one each redraw costs as much as a fill.
    if (m_pixBuffer.size() != size())
        m_pixBuffer = QPixmap(size());
    if (m_pixBuffer.isNull())
        return;
    // The geometry goes to the panel before anything is painted. With the default margins of 9, a
    // widget 618 pixels wide gives a chart 600 wide that starts at x 9.
    SetChartRect(m_iLeftMargin, 0, width() - m_iLeftMargin - m_iRightMargin, height() - 2);
    SetWidgetRect(rect());
    QVector<QRect> covered;
    for (const QWidget* button : { static_cast<QWidget*>(m_pZoomInBtn), static_cast<QWidget*>(m_pZoomOutBtn), static_cast<QWidget*>(m_pCalendarBtn) }) {
        // Asked relative to this view, so a button counts even while the view itself is not shown
        // yet; a button hidden on purpose covers nothing.
        if (button->isVisibleTo(this))
            covered.append(button->geometry());
    }
    SetCoveredRects(covered);
    {
        // The inner block ends the painter on the buffer before a repaint is requested.
        QPainter painter(&m_pixBuffer);
        painter.fillRect(m_pixBuffer.rect(), palette().brush(backgroundRole()));
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        PaintChart(&painter);
    }
    update();
}

void ChartView::PaintChart(QPainter* painter)
{
    ChartPaintStyle style;
    // The subclass fills in its colours first; the assignments below then override whatever it set
    // for these shared ones.
    InitPaintStyle(&style);
    style.colorAxisName = m_colorAxisName;
    style.colorAxisText = m_colorAxisText;
    style.colorAxisSmallText = m_colorAxisSmallText;
    style.colorScaleLine = m_colorScaleLine;
    style.colorMouseText = m_colorMouseText;
    style.colorTag = m_colorTag;
    style.colorMidLine = m_colorMidLine;
    AxisPanel::Paint(painter, &style);
}

void ChartView::PaintMidLine(QPainter* painter)
{
    if (!m_bShowMidLine)
        return;
    painter->setPen(QPen(QBrush(m_colorMidLine), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A chart from x 9 with width 600 puts the line at x 309.
    const int x = m_rcChart.left() + m_rcChart.width() / 2;
    painter->drawLine(x, m_iMidLineTop, x, m_rcChart.height());
}

void ChartView::SetTime(const QDateTime& time)
{
    // Compared before the new time is stored. The signal goes out last, so a receiver that calls
    // GetTime() already gets the new value. The time of day alone changes the button text without
    // a signal.
    const bool newDate = time.date() != m_dtCurrent.date();
    m_dtCurrent = time;
    m_pCalendarBtn->setText(time.toString(GetGuiDateTimeFormat()));
    if (newDate)
        Q_EMIT SignalCalendarDateChanged(time.date());
}

void ChartView::SetCalendarButtonHidden(bool hidden) { m_pCalendarBtn->setHidden(hidden); }

void ChartView::GetMargins(int& left, int& right) const
{
    left = m_iLeftMargin;
    right = m_iRightMargin;
}

// The event's type is not looked at: whichever custom event arrives causes one redraw.
void ChartView::customEvent(QEvent*) { RedrawChart(); }

void ChartView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    RedrawChart();
}

void ChartView::paintEvent(QPaintEvent*)
{
    if (m_pixBuffer.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixBuffer);
    PaintMidLine(&painter);
}

} // namespace kelui
