#include "MenuBar/PlaneMenu.h"

#include <windows/ClassStyle.h>

#include <QEvent>

namespace kelui {

namespace {
    // Shared by all plane menus: the class style belongs to the native window class, not to a menu.
    // winId() may raise window-id events of its own, which must not re-enter the step.
    bool s_shadowStepAllowed = true;
    bool s_shadowCleared = false;
}

PlaneMenu::PlaneMenu(QWidget* parent)
    : QMenu(parent)
{
    Init();
}

PlaneMenu::PlaneMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
    Init();
}

PlaneMenu::~PlaneMenu() = default;

void PlaneMenu::Init()
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Menu"));
}

QAction* PlaneMenu::addMenu(PlaneMenu* menu) { return QMenu::addMenu(menu); }

PlaneMenu* PlaneMenu::addMenu(const QString& title)
{
    auto* menu = new PlaneMenu(title, this);
    QMenu::addMenu(menu);
    return menu;
}

PlaneMenu* PlaneMenu::addMenu(const QIcon& icon, const QString& title)
{
    auto* menu = new PlaneMenu(title, this);
    menu->setIcon(icon);
    QMenu::addMenu(menu);
    return menu;
}

bool PlaneMenu::event(QEvent* event)
{
    if (s_shadowStepAllowed) {
        s_shadowStepAllowed = false;
        if (event->type() == QEvent::WinIdChange && !s_shadowCleared) {
            s_shadowCleared = true;
            WindowsHooks::ClearClassDropShadow(winId());
        }
        s_shadowStepAllowed = true;
    }
    return QMenu::event(event);
}

}
