#include "MenuBar/PlaneMenu.h"

#include "PublicControlFunc.h"

#include <windows/ClassStyle.h>

#include <QEvent>

namespace kelui {

void MenuShadowClearer::onMenuEvent(QWidget* menu, const QEvent* event)
{
    if (!m_stepAllowed)
        return;
    m_stepAllowed = false;
    if (event->type() == QEvent::WinIdChange && !m_cleared) {
        m_cleared = true;
        WindowsHooks::ClearClassDropShadow(menu->winId());
    }
    m_stepAllowed = true;
}

namespace {
    // Shared by all plane menus: the class style belongs to the native window class, not to a menu.
    MenuShadowClearer s_shadowClearer;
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
    // A see-through ground only where the desktop shows it: the corners would show black.
    setTranslucentWhereShown(this);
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
    s_shadowClearer.onMenuEvent(this, event);
    return QMenu::event(event);
}

}
