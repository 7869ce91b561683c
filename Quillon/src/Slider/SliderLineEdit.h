#ifndef QUILLON_SLIDER_SLIDERLINEEDIT_H
#define QUILLON_SLIDER_SLIDERLINEEDIT_H

#include "quillon_export.h"

#include <QFrame>

#include <memory>

namespace kelui {

class IntValidator;
class SliderLineEditForm;

/**
 * A horizontal slider "horizontalSlider" with a 35-pixel number field "lineEdit" beside it, kept in
 * step: moving the slider writes its value into the field, and typing a number moves the slider
 * (a number outside the range is brought into it and written back). The field accepts only
 * integers within the range.
 */
class QUILLON_EXPORT SliderLineEdit : public QFrame {
    Q_OBJECT

public:
    explicit SliderLineEdit(QWidget* parent = nullptr);
    ~SliderLineEdit() override;

    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    void SetRange(int minimum, int maximum);
    int Minimum() const;
    int Maximum() const;
    /** Moves the slider; the field follows. */
    void SetValue(int value);
    int GetValue() const;
    /** The field is read-only while off; on at first. */
    void SetEditEnable(bool on);

public Q_SLOTS:
    void OnSliderValueChanged(int value);
    /** Reads the text as a decimal number (0 when it is none), clamps it to the range and moves the slider silently. */
    void OnTextEditChanged(const QString& text);

private:
    std::unique_ptr<SliderLineEditForm> m_ui;
    IntValidator* m_validator;
};

}

#endif
