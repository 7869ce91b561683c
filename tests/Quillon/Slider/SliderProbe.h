#ifndef TESTS_SLIDERPROBE_H
#define TESTS_SLIDERPROBE_H

#include <QStyle>
#include <QStyleOptionSlider>

// Where the style puts a slider's groove and handle right now.
template <typename SliderType> class SliderProbe : public SliderType {
public:
    using SliderType::SliderType;

    QRect subControl(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        this->initStyleOption(&option);
        return this->style()->subControlRect(QStyle::CC_Slider, &option, control, this);
    }
    QPoint handleCentre() const { return subControl(QStyle::SC_SliderHandle).center(); }
    QPoint grooveCentre() const { return subControl(QStyle::SC_SliderGroove).center(); }
    bool isHorizontal() const { return this->orientation() == Qt::Horizontal; }

    // The handle's centre when the value is `value`; the slider's own value is left as it was.
    QPoint handleCentreAt(int value)
    {
        const int kept = this->value();
        this->blockSignals(true);
        this->setValue(value);
        const QPoint centre = handleCentre();
        this->setValue(kept);
        this->blockSignals(false);
        return centre;
    }
};

#endif
