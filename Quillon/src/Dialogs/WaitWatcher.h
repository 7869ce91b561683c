#ifndef QUILLON_DIALOGS_WAITWATCHER_H
#define QUILLON_DIALOGS_WAITWATCHER_H

#include "quillon_export.h"

#include "Core/UiSingleton.h"
#include "Dialogs/ChaseDialog.h"
#include "Dialogs/GuardedDialog.h"

#include <QFutureWatcher>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

namespace kelui {

/**
 * Runs a long job on a worker thread of Qt's global pool while a modal busy dialog keeps the user
 * waiting. Reached through UiSingleton<WaitWatcher>::Instance(); GUI thread only.
 */
class QUILLON_EXPORT WaitWatcher : public UiSingleton<WaitWatcher> {
    friend class UiSingleton<WaitWatcher>;

public:
    /**
     * Runs (object->*job)() on a worker behind a ChaseDialog with the animation and text and no
     * cancel button, and returns only when the job has finished: a dialog the user closes early
     * is shown again until then. Once the application is quitting it waits for the job without
     * the dialog's event loop. When the parent is deleted during the wait, the dialog goes with it
     * and the wait goes on without one until the job has finished, handling events but no user
     * input. The job must not touch widgets.
     */
    template <typename C> void RunWithWaitDialog(C* object, void (C::*job)(), QWidget* parent, const QString& moviePath, const QString& text)
    {
        GuardedDialog<ChaseDialog> dialog(parent, moviePath, text, false);
        QFutureWatcher<void> watcher;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog.get(), &ChaseDialog::OnStopChaseByAccept);
        QFuture<void> future = QtConcurrent::run(object, job);
        watcher.setFuture(future);
        // The caller goes on to use what the job produced: returning while it still runs would
        // hand over half-made data, so a dialog closed too early is run again. The future's own
        // state decides, not the watcher's: the watcher learns of the end through an event.
        do {
            if (!dialog) {
                WaitWithoutDialog(future, watcher);
                return;
            }
            dialog->exec();
            // An exec() that returns with the dialog still shown did not end by accept or reject:
            // the application is quitting, every nested loop now returns at once and no event is
            // delivered any more, so only blocking on the job lets it end.
            if (dialog && dialog->isVisible())
                future.waitForFinished();
        } while (!future.isFinished());
    }

private:
    WaitWatcher();
    ~WaitWatcher() override;

    static void WaitWithoutDialog(QFuture<void>& future, const QFutureWatcher<void>& watcher);
};

}

template <> QUILLON_EXPORT kelui::WaitWatcher& kelui::UiSingleton<kelui::WaitWatcher>::Instance();

#endif
