/*
 * Adds two page buttons to a vertical scroll bar and runs Qt's own page-step actions when they are
 * clicked. PageButtons makes and places them; placement is asked for again after a resize of the
 * bar or of a button. The same helper checks the orientation at each slider change.
 */
#include "ScrollBar/VerScrollBar.h"

#include "Button/ToolButton.h"
#include "ScrollBar/PageButtons.h"

namespace kelui {

VerScrollBar::VerScrollBar(QWidget* parent)
    : ScrollBar(Qt::Vertical, parent)
    , m_pPreToolButton(PageButtons::create(this, QStringLiteral("m_pPreToolButton")))
    , m_pNextToolButton(PageButtons::create(this, QStringLiteral("m_pNextToolButton")))
{
    connect(m_pPreToolButton, &QToolButton::clicked, this, &VerScrollBar::OnPrePageBtnClicked);
    connect(m_pNextToolButton, &QToolButton::clicked, this, &VerScrollBar::OnNextPageBtnClicked);
}

VerScrollBar::~VerScrollBar() = default;

void VerScrollBar::OnPrePageBtnClicked() { triggerAction(SliderPageStepSub); }

void VerScrollBar::OnNextPageBtnClicked() { triggerAction(SliderPageStepAdd); }

void VerScrollBar::placePageButtons() { PageButtons::place(this, Qt::Vertical, m_pPreToolButton, m_pNextToolButton); }

void VerScrollBar::resizeEvent(QResizeEvent* event)
{
    ScrollBar::resizeEvent(event);
    placePageButtons();
}

bool VerScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    // A button's resize only triggers a new placement; the event still goes on to the base filter,
    // whose answer is returned.
    if (PageButtons::isResize(watched, event, m_pPreToolButton, m_pNextToolButton))
        placePageButtons();
    return ScrollBar::eventFilter(watched, event);
}

void VerScrollBar::sliderChange(SliderChange change)
{
    // Qt 5 changes the orientation without calling sliderChange(), so every change checks it.
    const bool orientationKept = PageButtons::keepOrientation(this, Qt::Vertical);
    // The check above is a statement of its own because Q_ASSERT_X does not evaluate its condition
    // in release builds.
    Q_ASSERT_X(orientationKept && change != SliderOrientationChange, "VerScrollBar::sliderChange", "NULL");
    ScrollBar::sliderChange(change);
}

} // namespace kelui
