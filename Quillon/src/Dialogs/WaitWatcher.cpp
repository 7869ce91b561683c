#include "Dialogs/WaitWatcher.h"

#include <QEventLoop>

namespace kelui {

WaitWatcher::WaitWatcher() = default;

WaitWatcher::~WaitWatcher() = default;

void WaitWatcher::WaitWithoutDialog(QFuture<void>& future, const QFutureWatcher<void>& watcher)
{
    // Events go on (painting, timers, queued calls), but no user input could start more work
    // while the job runs on. A future still running has not reached the watcher yet, so its end
    // cannot slip by before the loop runs.
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    if (!future.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A loop started while the application quits returns at once.
    future.waitForFinished();
}

}

template <> kelui::WaitWatcher& kelui::UiSingleton<kelui::WaitWatcher>::Instance()
{
    static kelui::WaitWatcher instance;
    return instance;
}
