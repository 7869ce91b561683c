/*
 * Builds a Menu under the given parent; its four slots have empty bodies.
 */
#include "MenuBar/TitleMenu.h"

namespace kelui {

TitleMenu::TitleMenu(QWidget* parent)
    : Menu(parent)
{
}

TitleMenu::~TitleMenu() = default;

void TitleMenu::openUserManual() { }

void TitleMenu::updateData() { }

void TitleMenu::settings() { }

void TitleMenu::about() { }

}
