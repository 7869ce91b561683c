#include "Dialogs/WaitWatcher.h"

namespace kelui {

WaitWatcher::WaitWatcher() = default;

WaitWatcher::~WaitWatcher() = default;

}

template <> kelui::WaitWatcher& kelui::UiSingleton<kelui::WaitWatcher>::Instance()
{
    static kelui::WaitWatcher instance;
    return instance;
}
