/*
 * Moves or resizes the enclosing window in answer to mouse events on the strip. A left press
 * stores where the window was grabbed, each move places the window from that point, and a release
 * clears it. The double click and the restore at the start of a drag share OnImitateDoubleClick,
 * which toggles between the normal and the enlarged state.
 */
#include "Title/FancyTitle.h"

#include "PublicControlFunc.h"

#include <QMouseEvent>
#include <QPointer>

namespace kelui {

namespace {

    // Marks that no drag is under way; a press inside the window maps to coordinates of 0 or more.
    const QPoint noPress(-1, -1);

}

FancyTitle::FancyTitle(QWidget* parent)
    : QFrame(parent)
    , m_pressPosition(noPress)
    , m_moveEnabled(true)
    , m_doubleClickEnabled(false)
{
}

FancyTitle::~FancyTitle() = default;

void FancyTitle::SetOpenWidgetMoveEnable(bool enable) { m_moveEnabled = enable; }

void FancyTitle::SetOpenDoubleClickEnable(bool enable) { m_doubleClickEnabled = enable; }

void FancyTitle::OnImitateDoubleClick()
{
    if (!m_doubleClickEnabled)
        return;
    QWidget* window = GetIndependentWindow(this);
    if (!window)
        return;
    if (IsFullScreen(window) || IsMaximized(window)) {
        ShowNormal(window, QSize());
    } else {
        const WidgetMaximizeMode mode = UiSingleton<WidgetMaximizeManager>::Instance().GetWidgetMaximizeMode();
        Q_ASSERT_X(mode == WidgetMaximize || mode == WidgetFullScreen, "FancyTitle::OnImitateDoubleClick", "WidgetMaximizeMode");
        if (mode == WidgetFullScreen)
            ShowFullScreen(window);
        else
            ShowMaximized(window);
    }
    Q_EMIT SignalWndSizeStatusChanged();
}

void FancyTitle::mousePressEvent(QMouseEvent* event)
{
    // A receiver may delete the title.
    const QPointer<FancyTitle> alive(this);
    Q_EMIT SignalClicked();
    if (!alive || event->button() != Qt::LeftButton || !m_moveEnabled)
        return;
    QWidget* window = GetIndependentWindow(this);
    if (!window || IsFullScreen(window) || window->isFullScreen())
        return;
    // Measured against the window that moves, so the first move does not shift it by the
    // title's own offset inside a nested parent.
    m_pressPosition = mapTo(window, event->pos());
}

void FancyTitle::mouseReleaseEvent(QMouseEvent*) { m_pressPosition = noPress; }

// The base handler is not called, as it would treat the second click as a press: it would emit
// SignalClicked again and could start a drag.
void FancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void FancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressPosition.x() == -1 || m_pressPosition.y() == -1)
        return;
    QWidget* window = GetIndependentWindow(this);
    if (!window)
        return;
    if (IsFullScreen(window) || IsMaximized(window))
        OnImitateDoubleClick();
    // Puts the grabbed point back under the cursor: grabbed at (40, 13) with the cursor now at
    // (500, 300), the window goes to (460, 287).
    window->move(availablePoint(event->globalPos(), screenRects()) - m_pressPosition);
}

void FancyTitle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Q_EMIT SignalWndSizeStatusChanged();
}

}
