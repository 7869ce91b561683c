/*
 * Passes the parent and any title straight on to QMenu.
 */
#include "MenuBar/Menu.h"

namespace kelui {

Menu::Menu(QWidget* parent)
    : QMenu(parent)
{
}

Menu::Menu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}

Menu::~Menu() = default;

}
