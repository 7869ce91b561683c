/*
 * Keeps two page buttons at the right end of a horizontal bar and turns their clicks into page
 * steps of the slider. Resizes of the bar or of either button lead to the same placement, while
 * slider changes first restore the horizontal orientation.
 */
#include "ScrollBar/HorScrollBar.h"

#include "Button/ToolButton.h"
#include "ScrollBar/PageButtons.h"

namespace kelui {

HorScrollBar::HorScrollBar(QWidget* parent)
    : ScrollBar(Qt::Horizontal, parent)
    , m_pLeftToolButton(PageButtons::create(this, QStringLiteral("m_pLeftToolButton")))
    , m_pRightToolButton(PageButtons::create(this, QStringLiteral("m_pRightToolButton")))
{
    connect(m_pLeftToolButton, &QToolButton::clicked, this, &HorScrollBar::OnLeftPageBtnClicked);
    connect(m_pRightToolButton, &QToolButton::clicked, this, &HorScrollBar::OnRightPageBtnClicked);
}

HorScrollBar::~HorScrollBar() = default;

void HorScrollBar::OnLeftPageBtnClicked() { triggerAction(SliderPageStepSub); }

void HorScrollBar::OnRightPageBtnClicked() { triggerAction(SliderPageStepAdd); }

void HorScrollBar::placePageButtons() { PageButtons::place(this, Qt::Horizontal, m_pLeftToolButton, m_pRightToolButton); }

void HorScrollBar::resizeEvent(QResizeEvent* event)
{
    ScrollBar::resizeEvent(event);
    placePageButtons();
}

bool HorScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    // A button can change size while the bar does not, so resizeEvent() alone would leave a gap or
    // an overlap. The event still goes on to the base filter.
    if (PageButtons::isResize(watched, event, m_pLeftToolButton, m_pRightToolButton))
        placePageButtons();
    return ScrollBar::eventFilter(watched, event);
}

void HorScrollBar::sliderChange(SliderChange change)
{
    // Qt 5 changes the orientation without calling sliderChange(), so every change checks it.
    const bool orientationKept = PageButtons::keepOrientation(this, Qt::Horizontal);
    // The orientation is restored outside the assertion, so it still happens where Q_ASSERT_X
    // compiles to nothing.
    Q_ASSERT_X(orientationKept && change != SliderOrientationChange, "HorScrollBar::sliderChange", "NULL");
    ScrollBar::sliderChange(change);
}

} // namespace kelui
