#include "Dialogs/WaitWatcher.h"

#include "ModalAnswerer.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QTest>
#include <QThread>

using kelui::ChaseDialog;
using kelui::UiSingleton;
using kelui::WaitWatcher;

namespace {

// A job that waits for the test's go before it ends, and records where it ran.
class Job {
public:
    void run()
    {
        thread = QThread::currentThread();
        go.acquire();
        done.storeRelease(1);
    }

    QSemaphore go;
    QAtomicInt done { 0 };
    QThread* thread = nullptr;
};

}

class tst_WaitWatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsJobOnWorkerBehindDialog();
    void jobDoneBeforeDialogStillEndsIt();
    void closedDialogWaitsForJob();
};

void tst_WaitWatcher::runsJobOnWorkerBehindDialog()
{
    Job job;
    QString text;
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        text = dialog->windowTitle();
        job.go.release();
    });
    UiSingleton<WaitWatcher>::Instance().RunWithWaitDialog(&job, &Job::run, nullptr, QString(), QStringLiteral("Processing..."));
    QCOMPARE(job.done.loadAcquire(), 1);
    QVERIFY(job.thread && job.thread != QThread::currentThread());
    QCOMPARE(text, QStringLiteral("Processing..."));
    QCOMPARE(answerer.runs, 1);
}

void tst_WaitWatcher::jobDoneBeforeDialogStillEndsIt()
{
    Job job;
    job.go.release();
    UiSingleton<WaitWatcher>::Instance().RunWithWaitDialog(&job, &Job::run, nullptr, QString(), QStringLiteral("Processing..."));
    QCOMPARE(job.done.loadAcquire(), 1);
}

void tst_WaitWatcher::closedDialogWaitsForJob()
{
    Job job;
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int run) {
        if (run == 1)
            dialog->close();
        else
            job.go.release();
    });
    UiSingleton<WaitWatcher>::Instance().RunWithWaitDialog(&job, &Job::run, nullptr, QString(), QStringLiteral("Processing..."));
    QCOMPARE(job.done.loadAcquire(), 1);
    QCOMPARE(answerer.runs, 2);
}

QTEST_MAIN(tst_WaitWatcher)
#include "tst_WaitWatcher.moc"
