#include "Dialogs/WaitWatcher.h"

#include "ChildProcess.h"
#include "ModalAnswerer.h"
#include "WaitDeadline.h"

#include <QAtomicInt>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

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

// Runs the job behind the wait dialog, within a deadline: a wait that never ends fails the test.
void runBehindDialog(Job& job, QWidget* parent = nullptr)
{
    const WaitDeadline deadline("RunWithWaitDialog");
    UiSingleton<WaitWatcher>::Instance().RunWithWaitDialog(&job, &Job::run, parent, QString(), QStringLiteral("Processing..."));
}

const char quitCaseOption[] = "--quit-case";

// Runs in a child process of this test (see main): once the application is told to quit, every
// nested event loop returns at once, and a watcher that waits for an event spins for ever.
int runQuitCase(const QByteArray& when)
{
    Job job;
    if (when == "before") {
        job.go.release();
        QCoreApplication::quit();
    } else {
        QTimer::singleShot(0, [&job] {
            QCoreApplication::quit();
            job.go.release();
        });
    }
    UiSingleton<WaitWatcher>::Instance().RunWithWaitDialog(&job, &Job::run, nullptr, QString(), QStringLiteral("Processing..."));
    return job.done.loadAcquire() == 1 ? 0 : 1;
}

}

class tst_WaitWatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsJobOnWorkerBehindDialog();
    void jobDoneBeforeDialogStillEndsIt();
    void closedDialogWaitsForJob();
    void parentGoingDuringWaitStillWaitsForJob_data();
    void parentGoingDuringWaitStillWaitsForJob();
    void returnsOnceJobEndsWhileQuitting_data();
    void returnsOnceJobEndsWhileQuitting();
};

void tst_WaitWatcher::runsJobOnWorkerBehindDialog()
{
    Job job;
    QString text;
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        text = dialog->windowTitle();
        job.go.release();
    });
    runBehindDialog(job);
    QCOMPARE(job.done.loadAcquire(), 1);
    QVERIFY(job.thread && job.thread != QThread::currentThread());
    QCOMPARE(text, QStringLiteral("Processing..."));
    QCOMPARE(answerer.runs, 1);
}

void tst_WaitWatcher::jobDoneBeforeDialogStillEndsIt()
{
    Job job;
    job.go.release();
    runBehindDialog(job);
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
    runBehindDialog(job);
    QCOMPARE(job.done.loadAcquire(), 1);
    QCOMPARE(answerer.runs, 2);
}

void tst_WaitWatcher::parentGoingDuringWaitStillWaitsForJob_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("parent deleted") << false;
    QTest::newRow("parent deleteLater()'d") << true;
}

void tst_WaitWatcher::parentGoingDuringWaitStillWaitsForJob()
{
    QFETCH(bool, later);
    Job job;
    auto* parent = new QWidget;
    parent->show();
    QPointer<QWidget> alive = parent;
    QPointer<ChaseDialog> shown;
    // The job ends a turn of the event loop after the dialog has gone with its parent: a wait that
    // ended with the dialog would return before that turn.
    connect(parent, &QObject::destroyed, [&job] { QTimer::singleShot(0, [&job] { job.go.release(); }); });
    ModalAnswerer<ChaseDialog> answerer([&](ChaseDialog* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), alive.data());
        deleteNowOrLater(parent, later);
    });
    runBehindDialog(job, parent);
    const bool doneAtReturn = job.done.loadAcquire() == 1;
    // A wait that returned early leaves the job waiting: it must end before the job goes.
    job.go.release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QVERIFY(doneAtReturn);
    QCOMPARE(answerer.runs, 1);
    QVERIFY(alive.isNull());
    QVERIFY(shown.isNull());
}

void tst_WaitWatcher::returnsOnceJobEndsWhileQuitting_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("quit before the dialog runs") << QStringLiteral("before");
    QTest::newRow("quit while the dialog runs") << QStringLiteral("during");
}

void tst_WaitWatcher::returnsOnceJobEndsWhileQuitting()
{
    QFETCH(QString, when);
    ChildProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QLatin1String(quitCaseOption), when });
    // A deadline, not a pause: the child ends as soon as the watcher returns, and a watcher that
    // spins would otherwise hang the suite.
    VERIFY_CHILD(child.finish(60000), child);
    VERIFY_CHILD_EXIT(child, 0);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], quitCaseOption) == 0)
        return runQuitCase(argv[2]);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_WaitWatcher test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WaitWatcher.moc"
