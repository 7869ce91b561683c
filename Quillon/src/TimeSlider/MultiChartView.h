#ifndef QUILLON_TIMESLIDER_MULTICHARTVIEW_H
#define QUILLON_TIMESLIDER_MULTICHARTVIEW_H

#include "TimeSlider/ChartView.h"

namespace kelui {

/**
 * The chart view of the multi-row slider: zoom buttons at the top right, the calendar button centred
 * on top, and the colours of the top band, the row backgrounds, the selected row and marquees.
 * The simplified style hides the calendar button for good.
 */
class QUILLON_INTERNAL_EXPORT MultiChartView : public ChartView {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground MEMBER m_colorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine MEMBER m_colorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground MEMBER m_colorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground MEMBER m_colorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine MEMBER m_colorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect MEMBER m_bOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect MEMBER m_colorSelectRect)
    Q_PROPERTY(qreal m_dSelectRectOpacity MEMBER m_dSelectRectOpacity)

public:
    explicit MultiChartView(QWidget* parent = nullptr);
    ~MultiChartView() override;

    void InitPaintStyle(ChartPaintStyle* style) override;
    /** The compact layout: no calendar button, small zoom buttons, right margin 50. */
    void SetSimplifyStyle();

Q_SIGNALS:
    void SignalFilterBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    QColor m_colorTopBackground { Qt::black };
    QColor m_colorGridLine { Qt::black };
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine { Qt::red };
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect { 84, 90, 93 };
    qreal m_dSelectRectOpacity = 0.7;
};

} // namespace kelui

#endif
