/*
 * Tests how instances find each other and pass messages, using real processes. main() either runs
 * the tests inside an application that holds testId, or, when started with "--instance", becomes a
 * helper driven by runInstance(). The tests start their own executable as that helper and read its
 * standard output, whose first line says whether another instance was found. Tests that need a
 * first instance other than the test itself use ids of their own.
 */
#include "ChildProcess.h"
#include "QtSingleApplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by main() and the tests: helpers started with this id must meet the test's own
// application.
const QString testId = QStringLiteral("tst_QtSingleApplication");

// The names in a folder named by its bytes, which may be no text.
QStringList entriesOf(const QByteArray& folder)
{
    QStringList names;
    if (DIR* entries = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(entries)) {
            if (qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, ".."))
                names << QFile::decodeName(entry->d_name);
        }
        ::closedir(entries);
    }
    // readdir() follows no set order. Sorted, a name ending in ".lock" comes before the same name
    // ending in ".socket", which the folder test relies on.
    names.sort();
    return names;
}

// Sets an environment variable to bytes, or unsets it, until it goes: the instances started
// meanwhile inherit the bytes, which QProcessEnvironment would keep as text.
class VariableSet {
public:
    // The old state is saved in the initialisers, before the body changes the variable. qgetenv()
    // gives an empty array for an unset variable as well, so m_wasSet is what lets the destructor
    // tell unset from empty. The value is ignored when set is false.
    VariableSet(const char* name, const QByteArray& value, bool set = true)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~VariableSet()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would put the old value back a second time when it goes.
    VariableSet(const VariableSet&) = delete;
    VariableSet& operator=(const VariableSet&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// A second process of this test, started with "--instance <id> [hold | send <message>]", reports
// on standard output whether it found an instance running, then holds its place, reporting each
// message it receives, or sends.
int runInstance(int argc, char* argv[])
{
    // main() calls this only with more than two arguments, so argv[2] exists.
    QtSingleApplication app(argc, argv, QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", app.isRunning() ? "running" : "first");
    // Output to a pipe is held back until a buffer fills, so without the flush a holding helper
    // would never show this line to the waiting test.
    std::fflush(stdout);
    const QByteArray mode = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    if (mode == "hold") {
        QObject::connect(&app, &QtSingleApplication::messageReceived, [](const QString& message) {
            std::printf("received %s\n", qUtf8Printable(message));
            std::fflush(stdout);
        });
        // Messages are received through the event loop, which runs until the test kills the
        // process.
        return app.exec();
    }
    if (mode == "send" && argc > 4) {
        std::printf("%s\n", app.sendMessage(QString::fromUtf8(argv[4]), 10000) ? "sent" : "not sent");
        std::fflush(stdout);
    }
    // The status is 0 even when the message was not sent; the printed line carries the result.
    return 0;
}

}

class tst_QtSingleApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstInstanceIsNotRunning();
    void laterInstanceSeesTheRunningOne_data();
    void laterInstanceSeesTheRunningOne();
    void messageReachesTheRunningInstance();
    void lockOfDeadInstanceIsTakenOver();
    void folderNamedByNoTextHoldsTheLock_data();
    void folderNamedByNoTextHoldsTheLock();

private:
    static QStringList instanceArguments(const QString& id, const QStringList& more = QStringList());
    static QString runToEnd(const QStringList& arguments);
};

QStringList tst_QtSingleApplication::instanceArguments(const QString& id, const QStringList& more)
{
    return QStringList { QStringLiteral("--instance"), id } + more;
}

QString tst_QtSingleApplication::runToEnd(const QStringList& arguments)
{
    ChildProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // "failed" matches none of the reports a helper prints, so a crash or a timeout shows up in
    // the caller's comparison. Trimming takes off the last newline but keeps those between lines,
    // as in "running\nsent".
    if (!process.ranToEnd(60000))
        return QStringLiteral("failed");
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void tst_QtSingleApplication::firstInstanceIsNotRunning()
{
    auto* app = qobject_cast<QtSingleApplication*>(qApp);
    QVERIFY(app);
    QVERIFY(!app->isRunning());
    QCOMPARE(app->id(), testId);
    // The first instance has no other to send to, so sending fails instead of reaching itself.
    QVERIFY(!app->sendMessage(QStringLiteral("to myself"), 1000));
}

void tst_QtSingleApplication::laterInstanceSeesTheRunningOne_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("report");
    QTest::newRow("sameId") << testId << QStringLiteral("running");
    QTest::newRow("otherId") << QStringLiteral("tst_QtSingleApplication-other") << QStringLiteral("first");
    // A slash can't stand in a file name. If it were just dropped, this id would fall together
    // with testId and the helper would report "running".
    QTest::newRow("idDifferingInUnsafeCharacter") << QStringLiteral("tst_QtSingleApplication/") << QStringLiteral("first");
}

void tst_QtSingleApplication::laterInstanceSeesTheRunningOne()
{
    QFETCH(QString, id);
    QFETCH(QString, report);
    QCOMPARE(runToEnd(instanceArguments(id)), report);
}

void tst_QtSingleApplication::messageReachesTheRunningInstance()
{
    auto* app = qobject_cast<QtSingleApplication*>(qApp);
    // Listens before the sender starts, so the message can't arrive unseen.
    QSignalSpy spy(app, &QtSingleApplication::messageReceived);
    QVERIFY(spy.isValid());
    const QString message = QStringLiteral("open \u8bbe\u5907 192.0.2.10");
    ChildProcess sender;
    sender.start(QCoreApplication::applicationFilePath(), instanceArguments(testId, { QStringLiteral("send"), message }));
    // The receiver is this very process, so its event loop has to run while it waits; a blocking
    // wait for the sender would keep the message from arriving.
    TRY_VERIFY_CHILD(spy.count() == 1, sender, 60000);
    QCOMPARE(spy.at(0).at(0).toString(), message);
    TRY_VERIFY_CHILD(sender.state() == QProcess::NotRunning, sender, 60000);
    VERIFY_CHILD_EXIT(sender, 0);
    QCOMPARE(QString::fromLocal8Bit(sender.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        QStringList({ QStringLiteral("running"), QStringLiteral("sent") }));
}

void tst_QtSingleApplication::lockOfDeadInstanceIsTakenOver()
{
    const QString id = QStringLiteral("tst_QtSingleApplication-crash");
    ChildProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), instanceArguments(id, { QStringLiteral("hold") }));
    // The holder's first line shows that it has taken its place; a second start before that could
    // become the first instance itself.
    TRY_VERIFY_CHILD(holder.canReadLine(), holder, 60000);
    QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));
    // Shows that the living holder is seen, so that "first" further down can only come from its
    // death.
    QCOMPARE(runToEnd(instanceArguments(id)), QStringLiteral("running"));

    // On Unix this is SIGKILL, which leaves the holder no chance to clean up after itself.
    holder.kill();
    VERIFY_CHILD(holder.waitForFinished(60000), holder);
    QCOMPARE(runToEnd(instanceArguments(id)), QStringLiteral("first"));
}

void tst_QtSingleApplication::folderNamedByNoTextHoldsTheLock_data()
{
    QTest::addColumn<bool>("runtime");
    QTest::newRow("the runtime folder") << true;
    QTest::newRow("the temporary folder, without a runtime folder") << false;
}

// The lock and the socket go to the folder the environment names by its bytes, and a second start
// finds the first there, not in the folder whose name those bytes read as.
void tst_QtSingleApplication::folderNamedByNoTextHoldsTheLock()
{
    QFETCH(bool, runtime);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // A lone 0xE9 begins a longer sequence in UTF-8 and is no character by itself, so decoding the
    // name and encoding it again gives other bytes.
    const QByteArray folder = QFile::encodeName(base.path()) + "/run\xe9";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // Emptied and removed by its bytes: the temporary folder's own removal goes by text.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> removal(&folder, [](const QByteArray* name) {
        // Locals go in reverse order, also when a check returns early: the holder is ended first,
        // then this folder is emptied, and base goes last. rmdir() takes only an empty folder.
        for (const QString& entry : entriesOf(*name))
            ::unlink((*name + '/' + QFile::encodeName(entry)).constData());
        ::rmdir(name->constData());
    });
    // The folder the name reads as, ready to take what would go under the altered name.
    const QString altered = QFile::decodeName(folder);
    // Where the file name encoding reads 0xE9 as a letter, both names would be the same folder and
    // the test would show nothing.
    QVERIFY(QFile::encodeName(altered) != folder);
    QVERIFY(QDir().mkdir(altered));
    const QString id = QStringLiteral("tst_QtSingleApplication-bytes");

    QProcess holder;
    {
        // One variable is set and the other unset, so the folder can come only from the one under
        // test. Both stay so for the two starts, as the second must look where the first did.
        const VariableSet runtimeFolder("XDG_RUNTIME_DIR", folder, runtime);
        const VariableSet temporaryFolder("TMPDIR", folder, !runtime);
        holder.start(QCoreApplication::applicationFilePath(), instanceArguments(id, { QStringLiteral("hold") }));
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));
        QCOMPARE(runToEnd(instanceArguments(id, { QStringLiteral("send"), QStringLiteral("from the second start") })), QStringLiteral("running\nsent"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000);
    QCOMPARE(holder.readLine().trimmed(), QByteArray("received from the second start"));
    const QStringList placed = entriesOf(folder);
    QCOMPARE(placed.size(), 2);
    QVERIFY2(placed.at(0).startsWith(QLatin1String("qtsingleapp-tst_QtSingleApplication_bytes-")) && placed.at(0).endsWith(QLatin1String(".lock")),
        qPrintable(placed.join(QLatin1Char(' '))));
    // Taking "lock" off leaves the dot, so "x.lock" becomes "x.socket": the two files share one
    // name up to the ending.
    QCOMPARE(placed.at(1), placed.at(0).chopped(4) + QStringLiteral("socket"));
    // Without a runtime folder, Qt's application makes one of its own in the temporary folder it
    // reads, before any instance is built: nothing of the instances lies anywhere under it.
    QStringList underAltered;
    for (QDirIterator it(altered, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        if (it.fileName().startsWith(QLatin1String("qtsingleapp-")))
            underAltered << it.filePath();
    }
    QCOMPARE(underAltered, QStringList());
    holder.kill();
    QVERIFY(holder.waitForFinished(20000));
}

int main(int argc, char* argv[])
{
    // Decided before any application is built, so a helper never takes testId and its arguments
    // never reach the test runner.
    if (argc > 2 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QtSingleApplication app(argc, argv, testId);
    tst_QtSingleApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtSingleApplication.moc"
