#ifndef QUILLON_TIMESLIDER_SINGLECHARTVIEW_H
#define QUILLON_TIMESLIDER_SINGLECHARTVIEW_H

#include "TimeSlider/ChartView.h"

namespace kelui {

/**
 * The chart view of the single-channel slider, with the groove and tag pixmaps (writing either
 * redraws). Normal size (the default) hides the zoom buttons; the maximised layout widens the right
 * margin to 100 and shows them there.
 */
class QUILLON_INTERNAL_EXPORT SingleChartView : public ChartView {
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetGroovePixmap WRITE SetGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ GetTagPixmap WRITE SetTagPixmap)

public:
    explicit SingleChartView(QWidget* parent = nullptr);
    ~SingleChartView() override;

    void InitPaintStyle(ChartPaintStyle* style) override;
    void SetMaxSizeLayout();
    void SetNormalSizeLayout();

    QPixmap GetGroovePixmap() const { return m_pixGroove; }
    void SetGroovePixmap(const QPixmap& pixmap);
    QPixmap GetTagPixmap() const { return m_pixTag; }
    void SetTagPixmap(const QPixmap& pixmap);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
};

} // namespace kelui

#endif
