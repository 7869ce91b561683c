#ifndef QUILLON_WIDGETS_WIDGETSIZEFACTORY_H
#define QUILLON_WIDGETS_WIDGETSIZEFACTORY_H

#include "quillon_export.h"

#include "Core/ScreenPlacement.h"
#include "Core/UiSingleton.h"

#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace kelui {

/**
 * The index of the screen that holds a window at rect (desktop coordinates): the screen it
 * overlaps most, the first of equal ones; a window on no screen belongs to the screen nearest
 * its centre. -1 without screens.
 */
QUILLON_EXPORT int screenIndexOfRect(const QRect& rect, const ScreenRects& screens);

/**
 * Maximise, restore and full screen for frameless windows, which the window manager cannot
 * size for them.
 *
 * The size state and the geometry to return to are kept on the target widget itself, in the
 * dynamic properties "_qmo_WidgetSizeFactory_" (int: 0 normal, 1 maximised, 2 full screen;
 * absent until a factory first touches the widget) and "_qmo_WidgetGeometry_" (QRect in global
 * coordinates; null while the widget is shown normal), so every factory acting on one window sees
 * the same state. The factory itself holds only the minimum and maximum size that a restored
 * widget gets, (0, 0) and (10000, 10000) by default.
 *
 * A maximised window takes the available area (without panels) of the screen that holds it, a
 * full-screen window the whole screen, each at that screen's own position on the desktop.
 * A null widget is refused: the operations do nothing and the queries answer false.
 */
class QUILLON_EXPORT WidgetSizeFactory {
public:
    WidgetSizeFactory();
    virtual ~WidgetSizeFactory();

    /**
     * Remembers the widget's geometry, fixes it at the available area of its screen and shows
     * it. Does nothing when the widget is already maximised.
     */
    void ShowMaximized(QWidget* widget);
    /**
     * Returns the widget to the remembered geometry and shows it, with size in place of the
     * remembered size when size is valid; without a remembered geometry only a valid size is
     * applied (no move, no show). The state becomes normal and the widget gets the restore
     * minimum and maximum size, so it is resizable again.
     */
    void ShowNormal(QWidget* widget, const QSize& size);
    /** Remembers the widget's geometry, fixes it at its whole screen and shows it. */
    void ShowFullScreen(QWidget* widget);
    /** The minimum and maximum size given to the widget by the next show-normal. */
    void setRestoreSize(const QSize& minimum, const QSize& maximum);

    /** The widget's own isMinimized(). */
    bool IsMinimized(const QWidget* widget) const;
    /** True when the widget's size state is maximised; false for a widget never touched. */
    bool IsMaximized(const QWidget* widget) const;
    /** True when the widget's size state is full screen; false for a widget never touched. */
    bool IsFullScreen(const QWidget* widget) const;

    /**
     * The screens that maximise and full screen choose from, in desktop coordinates; an empty
     * list (the default) means the application's screens. Lets several screens be tested.
     */
    void SetScreenRects(const ScreenRects& screens);

protected:
    /**
     * As the public form; with fixed the size of step one is set with setFixedSize, which the
     * restore minimum and maximum then replace, else with resize.
     */
    void ShowNormal(QWidget* widget, const QSize& size, bool fixed);
    /**
     * As the public form with ownScreen. Without it (a child lifted out of its window), the
     * widget takes the whole screen of its parent with a plain setGeometry and no geometry is
     * remembered; a widget without a parent is refused.
     */
    void ShowFullScreen(QWidget* widget, bool ownScreen);
    /** The screens set by SetScreenRects(), else the application's. */
    ScreenRects screenRects() const;

private:
    static void SetWidgetSize(QWidget* widget, const QSize& size, bool fixed);
    static void SetWidgetGeometry(QWidget* widget, const QRect& rect, bool fixed);
    static int sizeState(const QWidget* widget);
    static void rememberGeometry(QWidget* widget);

    QVector<QSize> m_restoreSizes;
    ScreenRects m_screens;
};

/** What a double click on a draggable title does to a window that is shown normal. */
enum WidgetMaximizeMode {
    WidgetMaximize = 0,
    WidgetFullScreen = 1,
};

/**
 * The process-wide choice between maximise (the default) and full screen for the double click
 * of draggable titles. Reached through UiSingleton<WidgetMaximizeManager>::Instance().
 */
class QUILLON_EXPORT WidgetMaximizeManager : public UiSingleton<WidgetMaximizeManager> {
    friend class UiSingleton<WidgetMaximizeManager>;

public:
    void SetWidgetMaximizeMode(WidgetMaximizeMode mode);
    WidgetMaximizeMode GetWidgetMaximizeMode() const;

private:
    WidgetMaximizeManager();
    ~WidgetMaximizeManager() override;

    WidgetMaximizeMode m_mode;
};

}

template <> QUILLON_EXPORT kelui::WidgetMaximizeManager& kelui::UiSingleton<kelui::WidgetMaximizeManager>::Instance();

#endif
