#ifndef QUILLON_SLIDER_SLIDER_H
#define QUILLON_SLIDER_SLIDER_H

#include "quillon_export.h"

#include <QSlider>

namespace kelui {

/**
 * A slider on which a press on the groove moves the handle straight to the pressed value, centred
 * under the cursor, instead of paging; a press on the handle drags as usual. When the value tool
 * tip is on, every value change shows the value in the toolkit's tool tip while the mouse is over
 * the slider. After a release, SignalValueChangedReleased() reports the value once more if the
 * press changed it.
 */
class QUILLON_EXPORT Slider : public QSlider {
    Q_OBJECT

public:
    /** A vertical slider. */
    explicit Slider(QWidget* parent = nullptr);
    Slider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Slider() override;

    /** Switches the value tool tip; off by default. */
    void SetToolTipVisible(bool visible);

public Q_SLOTS:
    /** Shows the value, in decimal, at the cursor; only with the tool tip on and the mouse over the slider. */
    virtual void OnShowToolTip(int value);

Q_SIGNALS:
    /** The value after a release, when it differs from the value at the press. Not emitted for an ignored press. */
    void SignalValueChangedReleased(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

    /** The point's coordinate along the slider: x when horizontal, y when vertical. */
    int GetPick(const QPoint& point) const;
    /** The value at a pixel position along the groove, the handle's length taken off its end. */
    int PixelPosToRangeValue(int position) const;

    bool toolTipVisible() const { return m_toolTipVisible; }

private:
    bool m_toolTipVisible = false;
    int m_pressValue = -1;
    bool m_pressAccepted = false;
};

}

#endif
