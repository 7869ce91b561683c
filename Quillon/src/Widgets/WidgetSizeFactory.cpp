/*
 * Sizes a window to the screen that holds it and later puts it back. Maximising and own-screen
 * full screen pick a screen by overlap, store the current geometry on the widget, apply the
 * screen's rectangle and then record the new state. Showing normal reads that geometry back and
 * clears it. The old geometry has to be stored before the widget is moved, or there is nothing to
 * return to. A separate singleton holds the choice between the two enlarged modes.
 */
#include "Widgets/WidgetSizeFactory.h"

#include <QVariant>
#include <QWidget>

namespace kelui {

namespace {

    const char sizeStateProperty[] = "_qmo_WidgetSizeFactory_";
    const char restoreGeometryProperty[] = "_qmo_WidgetGeometry_";

    enum SizeState {
        NormalState = 0,
        MaximizedState = 1,
        FullScreenState = 2,
    };

    QRect globalGeometry(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

    // 64-bit arithmetic keeps large rectangles from overflowing int. The empty test also stops two
    // negative sides from multiplying to a positive area.
    qint64 area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

}

int screenIndexOfRect(const QRect& rect, const ScreenRects& screens)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const qint64 overlap = area(screens.at(i).geometry.intersected(rect));
        // Strictly greater, so the first of equal screens stays and one without overlap is not
        // chosen here. A window covering x 1500 to 2499 on two equally high 1920-wide screens side
        // by side overlaps them by 420 and 580 columns, so index 1 wins.
        if (overlap > bestArea) {
            best = i;
            bestArea = overlap;
        }
    }
    return best >= 0 ? best : screenIndexAt(rect.center(), screens);
}

WidgetSizeFactory::WidgetSizeFactory()
    : m_restoreSizes { QSize(0, 0), QSize(10000, 10000) }
{
}

WidgetSizeFactory::~WidgetSizeFactory() = default;

void WidgetSizeFactory::ShowMaximized(QWidget* widget)
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::ShowMaximized", "pWidget");
    if (!widget || IsMaximized(widget))
        return;
    const ScreenRects screens = screenRects();
    const int screen = screenIndexOfRect(globalGeometry(widget), screens);
    // Checked before anything is written, so a refusal leaves the widget's state and remembered
    // geometry as they were.
    if (screen < 0 || !screens.at(screen).availableGeometry.isValid())
        return;
    rememberGeometry(widget);
    // Fixed, so that the maximised window cannot be resized by its edges.
    SetWidgetGeometry(widget, screens.at(screen).availableGeometry, true);
    // Set before show(), so handlers that run while the window appears already see the new state.
    widget->setProperty(sizeStateProperty, MaximizedState);
    widget->show();
}

void WidgetSizeFactory::ShowNormal(QWidget* widget, const QSize& size) { ShowNormal(widget, size, true); }

void WidgetSizeFactory::ShowNormal(QWidget* widget, const QSize& size, bool fixed)
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::ShowNormal", "pWidget");
    if (!widget)
        return;
    const QVariant stored = widget->property(restoreGeometryProperty);
    const QRect restore = stored.isValid() ? stored.toRect() : QRect();
    widget->setProperty(sizeStateProperty, NormalState);
    // Empty when nothing was ever remembered and also after an earlier restore, which leaves a
    // null rectangle. With 800x600 at (100, 50) remembered, an invalid size brings back exactly
    // that, while 640x480 keeps the position and changes the size.
    if (!restore.isEmpty()) {
        widget->move(restore.topLeft());
        SetWidgetSize(widget, size.isValid() ? size : restore.size(), fixed);
        widget->show();
        widget->setProperty(restoreGeometryProperty, QRect());
    } else if (size.isValid()) {
        SetWidgetSize(widget, size, fixed);
    }
    // Replaces the fixed size set above, so the restored window can be resized again.
    widget->setMinimumSize(m_restoreSizes.at(0));
    widget->setMaximumSize(m_restoreSizes.at(1));
}

void WidgetSizeFactory::ShowFullScreen(QWidget* widget) { ShowFullScreen(widget, true); }

void WidgetSizeFactory::ShowFullScreen(QWidget* widget, bool ownScreen)
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::ShowFullScreen", "pWidget");
    if (!widget || IsFullScreen(widget))
        return;
    const ScreenRects screens = screenRects();
    if (ownScreen) {
        const int screen = screenIndexOfRect(globalGeometry(widget), screens);
        if (screen < 0)
            return;
        rememberGeometry(widget);
        SetWidgetGeometry(widget, screens.at(screen).geometry, true);
    } else {
        const QWidget* parent = widget->parentWidget();
        Q_ASSERT_X(parent, "WidgetSizeFactory::ShowFullScreen", "pWidget->parentWidget()");
        // A missing parent gives -1 and so takes the same exit as a desktop without screens; in
        // release builds the assertion above does nothing.
        const int screen = parent ? screenIndexOfRect(globalGeometry(parent), screens) : -1;
        if (screen < 0)
            return;
        SetWidgetGeometry(widget, screens.at(screen).geometry, false);
    }
    widget->setProperty(sizeStateProperty, FullScreenState);
    widget->show();
}

void WidgetSizeFactory::setRestoreSize(const QSize& minimum, const QSize& maximum) { m_restoreSizes = { minimum, maximum }; }

bool WidgetSizeFactory::IsMinimized(const QWidget* widget) const
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::IsMinimized", "pWidget");
    return widget && widget->isMinimized();
}

bool WidgetSizeFactory::IsMaximized(const QWidget* widget) const
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::IsMaximized", "pWidget");
    return widget && sizeState(widget) == MaximizedState;
}

bool WidgetSizeFactory::IsFullScreen(const QWidget* widget) const
{
    Q_ASSERT_X(widget, "WidgetSizeFactory::IsFullScreen", "pWidget");
    return widget && sizeState(widget) == FullScreenState;
}

void WidgetSizeFactory::SetScreenRects(const ScreenRects& screens) { m_screens = screens; }

ScreenRects WidgetSizeFactory::screenRects() const { return m_screens.isEmpty() ? currentScreenRects() : m_screens; }

void WidgetSizeFactory::SetWidgetSize(QWidget* widget, const QSize& size, bool fixed)
{
    if (size.isEmpty())
        return;
    // The style is applied first, because size rules in a style sheet would otherwise arrive
    // later, at the first show, and could replace the size set here.
    widget->ensurePolished();
    if (fixed)
        widget->setFixedSize(size);
    else
        widget->resize(size);
}

void WidgetSizeFactory::SetWidgetGeometry(QWidget* widget, const QRect& rect, bool fixed)
{
    if (rect.isEmpty())
        return;
    widget->ensurePolished();
    if (fixed) {
        widget->move(rect.topLeft());
        widget->setFixedSize(rect.size());
    } else {
        // Unlike the fixed branch, this keeps the widget's minimum and maximum, which can limit
        // the resulting size.
        widget->setGeometry(rect);
    }
}

int WidgetSizeFactory::sizeState(const QWidget* widget)
{
    const QVariant state = widget->property(sizeStateProperty);
    return state.isValid() ? int(state.toUInt()) : NormalState;
}

void WidgetSizeFactory::rememberGeometry(QWidget* widget) { widget->setProperty(restoreGeometryProperty, globalGeometry(widget)); }

WidgetMaximizeManager::WidgetMaximizeManager()
    : m_mode(WidgetMaximize)
{
}

WidgetMaximizeManager::~WidgetMaximizeManager() = default;

void WidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode) { m_mode = mode; }

WidgetMaximizeMode WidgetMaximizeManager::GetWidgetMaximizeMode() const { return m_mode; }

}

// Created at the first call. As a member of the befriended base class, this specialisation may use
// the private constructor.
template <> kelui::WidgetMaximizeManager& kelui::UiSingleton<kelui::WidgetMaximizeManager>::Instance()
{
    static kelui::WidgetMaximizeManager instance;
    return instance;
}
