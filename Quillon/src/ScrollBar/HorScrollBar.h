#ifndef QUILLON_SCROLLBAR_HORSCROLLBAR_H
#define QUILLON_SCROLLBAR_HORSCROLLBAR_H

#include "ScrollBar/ScrollBar.h"

namespace kelui {

class ToolButton;

/**
 * A horizontal scroll bar with two page buttons at its right end ("m_pLeftToolButton" and "m_pRightToolButton"), which move
 * the value one page left and right. The buttons are created hidden; an owner that shows them (found by
 * their object names) finds them placed, since they follow every resize of the bar and of themselves.
 * They keep their own sizes and do not narrow the groove. The bar keeps the orientation it was built with.
 */
class QUILLON_EXPORT HorScrollBar : public ScrollBar {
    Q_OBJECT

public:
    explicit HorScrollBar(QWidget* parent = nullptr);
    ~HorScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(SliderChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnLeftPageBtnClicked();
    void OnRightPageBtnClicked();

private:
    void placePageButtons();

    ToolButton* m_pLeftToolButton = nullptr;
    ToolButton* m_pRightToolButton = nullptr;
};

} // namespace kelui

#endif
