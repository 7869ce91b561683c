/*
 * Moves a widget between its place in a window and a full-screen top-level state, with
 * SetFullScreen() as the one path for the slot, the Esc key and the two shorthand methods. Entry
 * saves the window type bits in m_windowType for the way back. The parent's window is hidden only
 * after this widget is shown, and shown again only after it is put back.
 */
#include "Widgets/FullScreenWidget.h"

#include "PublicControlFunc.h"

#include <QKeyEvent>

namespace kelui {

namespace {

    const Qt::WindowFlags windowTypeBits = Qt::Window | Qt::SubWindow;

}

FullScreenWidget::FullScreenWidget(QWidget* parent)
    : QWidget(parent)
    , m_windowType(windowFlags() & windowTypeBits)
{
}

FullScreenWidget::~FullScreenWidget() = default;

void FullScreenWidget::SetFullScreen(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    const bool fullScreen = IsFullScreen();
    if (on && !fullScreen) {
        m_windowType = flags & windowTypeBits;
        flags |= Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        // Toggled, not cleared: leaving toggles the same bits back and restores the saved type.
        flags ^= Qt::SubWindow;
        setWindowFlags(flags);
        ShowFullScreen(this, false);
        // Needed because setWindowFlags() hides the widget.
        show();
        if (QWidget* window = GetIndependentWindow(parentWidget()))
            window->hide();
    } else if (!on && fullScreen) {
        // For an embedded widget with type bits 0, entry gives 0x13 and this toggle returns them
        // to 0; the OR then puts back a saved Window or SubWindow type.
        flags ^= Qt::Dialog | Qt::SubWindow | Qt::WindowStaysOnTopHint;
        flags |= m_windowType;
        // Re-parented while the window around it is still hidden, so showing that window shows
        // this widget again in its place.
        setWindowFlags(flags);
        ShowNormal(this, QSize(), false);
        if (QWidget* window = GetIndependentWindow(parentWidget()))
            window->show();
    }
    Q_EMIT SignalScreenChanged();
}

void FullScreenWidget::EnterFullScreen() { SetFullScreen(true); }

void FullScreenWidget::ExitFullScreen() { SetFullScreen(false); }

bool FullScreenWidget::IsFullScreen() const { return WidgetSizeFactory::IsFullScreen(this); }

void FullScreenWidget::OnChangeScreen() { SetFullScreen(!IsFullScreen()); }

void FullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    // Esc is consumed in the normal state too, so it does not travel on to a parent dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}
