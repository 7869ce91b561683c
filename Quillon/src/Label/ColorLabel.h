#ifndef QUILLON_LABEL_COLORLABEL_H
#define QUILLON_LABEL_COLORLABEL_H

#include "Label/Label.h"

#include <memory>

class QColorDialog;

namespace kelui {

/**
 * A label that shows a colour as its background, framed by the inverse colour, and lets the user
 * pick another one with Qt's colour dialog when clicked (unless disabled). White by default.
 */
class QUILLON_EXPORT ColorLabel : public Label {
    Q_OBJECT

public:
    explicit ColorLabel(QWidget* parent = nullptr);
    ~ColorLabel() override;

    /** Stores the colour, each value brought into 0 to 255, and shows it. */
    void SetColor(int red, int green, int blue);
    void GetColor(int& red, int& green, int& blue) const;

private Q_SLOTS:
    void OnLabelClicked();

private:
    void applyColorStyle();

    int m_iRed = 255;
    int m_iGreen = 255;
    int m_iBlue = 255;
    std::unique_ptr<QColorDialog> m_pColorDialog;
};

} // namespace kelui

#endif
