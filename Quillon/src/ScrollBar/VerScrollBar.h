#ifndef QUILLON_SCROLLBAR_VERSCROLLBAR_H
#define QUILLON_SCROLLBAR_VERSCROLLBAR_H

#include "ScrollBar/ScrollBar.h"

namespace kelui {

class ToolButton;

/**
 * A vertical scroll bar with two page buttons at its bottom end ("m_pPreToolButton" and "m_pNextToolButton"), which move
 * the value one page up and down. The buttons are created hidden; an owner that shows them (found by
 * their object names) finds them placed, since they follow every resize of the bar and of themselves.
 * They keep their own sizes and do not narrow the groove. The bar keeps the orientation it was built with.
 */
class QUILLON_EXPORT VerScrollBar : public ScrollBar {
    Q_OBJECT

public:
    explicit VerScrollBar(QWidget* parent = nullptr);
    ~VerScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(SliderChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnPrePageBtnClicked();
    void OnNextPageBtnClicked();

private:
    void placePageButtons();

    ToolButton* m_pPreToolButton = nullptr;
    ToolButton* m_pNextToolButton = nullptr;
};

} // namespace kelui

#endif
