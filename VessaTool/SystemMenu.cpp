/*
 * Constructs a toolkit menu under the given parent; its four slots have empty bodies.
 */
#include "SystemMenu.h"

namespace kelui {

SystemMenu::SystemMenu(QWidget* parent)
    : Menu(parent)
{
}

SystemMenu::~SystemMenu() = default;

void SystemMenu::openUserManual() { }

void SystemMenu::updateData() { }

void SystemMenu::settings() { }

void SystemMenu::about() { }

}
