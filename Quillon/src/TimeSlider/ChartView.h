#ifndef QUILLON_TIMESLIDER_CHARTVIEW_H
#define QUILLON_TIMESLIDER_CHARTVIEW_H

#include "TimeSlider/AxisPanel.h"
#include "TimeSlider/ChartEngineExport.h"

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QPixmap>

namespace kelui {

class PushButton;
class ToolButton;

/**
 * The widget a time slider draws in: a chart panel whose series are painted into a back buffer,
 * shown with a mid line over it, with zoom buttons and a calendar button that shows the current
 * time. It never paints on the spot: a resize or any posted custom event (the sliders post
 * QEvent::User) redraws the buffer once. Colours are properties for style sheets; a written value
 * shows at the next redraw.
 */
class QUILLON_INTERNAL_EXPORT ChartView : public QFrame, public AxisPanel {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName MEMBER m_colorAxisName)
    Q_PROPERTY(QColor m_colorAxisText MEMBER m_colorAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText MEMBER m_colorAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine MEMBER m_colorScaleLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText MEMBER m_colorMidLineTimeText)
    Q_PROPERTY(bool m_bShowMidLine MEMBER m_bShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine MEMBER m_colorMidLine)
    Q_PROPERTY(QColor m_colorMouseText MEMBER m_colorMouseText)
    Q_PROPERTY(QColor m_colorTag MEMBER m_colorTag)

public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    /** Paints every series into a new back buffer of the widget's size; none for an empty size. */
    virtual void RedrawChart();
    virtual void InitPaintStyle(ChartPaintStyle* style) = 0;
    /** Fills a paint style from the properties and paints the panel with it. */
    virtual void PaintChart(QPainter* painter);
    /** Draws the mid line, from its top (y 31 unless set) down, at the chart's centre; nothing while it is switched off. */
    virtual void PaintMidLine(QPainter* painter);
    /** Where the mid line starts: a slider whose rows start higher lets it cross them all. */
    void SetMidLineTop(int top) { m_iMidLineTop = top; }

    /** Shows the time on the calendar button; a new date is also reported. */
    void SetTime(const QDateTime& time);
    QDateTime GetTime() const { return m_dtCurrent; }
    void SetCalendarButtonHidden(bool hidden);
    void GetMargins(int& left, int& right) const;
    /** Moves the chart's left edge; the next redraw lays it out. */
    void SetLeftMargin(int left) { m_iLeftMargin = left; }
    /** The back buffer of the last redraw; null when the widget had no area. */
    const QPixmap& GetBuffer() const { return m_pixBuffer; }

Q_SIGNALS:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    void SignalCalendarDateChanged(const QDate& date);

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int m_iLeftMargin = 9;
    int m_iRightMargin = 9;
    ToolButton* m_pZoomInBtn = nullptr;
    ToolButton* m_pZoomOutBtn = nullptr;
    PushButton* m_pCalendarBtn = nullptr;
    QPixmap m_pixBuffer;
    QDateTime m_dtCurrent;
    int m_iMidLineTop = 31;

private:
    QColor m_colorAxisName { 114, 114, 114 };
    QColor m_colorAxisText { 150, 150, 150 };
    QColor m_colorAxisSmallText { 81, 81, 81 };
    QColor m_colorScaleLine { 114, 114, 114 };
    QColor m_colorMidLineTimeText { Qt::white };
    bool m_bShowMidLine = true;
    QColor m_colorMidLine { Qt::yellow };
    QColor m_colorMouseText { Qt::white };
    QColor m_colorTag { 131, 131, 131 };
};

} // namespace kelui

#endif
