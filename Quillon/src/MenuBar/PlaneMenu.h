#ifndef QUILLON_MENUBAR_PLANEMENU_H
#define QUILLON_MENUBAR_PLANEMENU_H

#include "quillon_export.h"

#include <QMenu>

namespace kelui {

/**
 * Clears the system drop shadow of a menu's native window class on the first window-id change that
 * one family of menus sees. Each family (the toolkit's plane menus, the tool's shadow menus) keeps
 * one static instance, so the class style is changed once per process and family.
 */
class QUILLON_EXPORT MenuShadowClearer {
public:
    /** Call from the menu's event(); it does nothing after the first window-id change. */
    void onMenuEvent(QWidget* menu, const QEvent* event);

private:
    // winId() may raise window-id events of its own, which must not re-enter the step.
    bool m_stepAllowed = true;
    bool m_cleared = false;
};

/**
 * A frameless, translucent popup menu named "Menu" for the style sheets; opaque where the desktop
 * shows no translucent window (setTranslucentWhereShown). The first plane menu of the process that
 * gets a native window clears the system drop shadow of its window class, and so of every popup of
 * that class; later plane menus leave the class alone.
 */
class QUILLON_EXPORT PlaneMenu : public QMenu {
    Q_OBJECT

public:
    explicit PlaneMenu(QWidget* parent = nullptr);
    explicit PlaneMenu(const QString& title, QWidget* parent = nullptr);
    ~PlaneMenu() override;

    /** Adds an existing menu as a sub-menu and returns its menu action. */
    QAction* addMenu(PlaneMenu* menu);
    /** Creates a plane sub-menu with the title, owned by this menu, adds it and returns it. */
    PlaneMenu* addMenu(const QString& title);
    /** The same, with the icon set on the sub-menu. */
    PlaneMenu* addMenu(const QIcon& icon, const QString& title);

protected:
    bool event(QEvent* event) override;

private:
    void Init();
};

}

#endif
