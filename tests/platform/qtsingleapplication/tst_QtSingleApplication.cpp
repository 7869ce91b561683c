#include "QtSingleApplication.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

const QString testId = QStringLiteral("tst_QtSingleApplication");

// A second process of this test, started with "--instance <id> [hold | send <message>]", reports
// on standard output whether it found an instance running, then holds its place or sends.
int runInstance(int argc, char* argv[])
{
    QtSingleApplication app(argc, argv, QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", app.isRunning() ? "running" : "first");
    std::fflush(stdout);
    const QByteArray mode = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    if (mode == "hold")
        return app.exec();
    if (mode == "send" && argc > 4) {
        std::printf("%s\n", app.sendMessage(QString::fromUtf8(argv[4]), 10000) ? "sent" : "not sent");
        std::fflush(stdout);
    }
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
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("failed");
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void tst_QtSingleApplication::firstInstanceIsNotRunning()
{
    auto* app = qobject_cast<QtSingleApplication*>(qApp);
    QVERIFY(app);
    QVERIFY(!app->isRunning());
    QCOMPARE(app->id(), testId);
    QVERIFY(!app->sendMessage(QStringLiteral("to myself"), 1000));
}

void tst_QtSingleApplication::laterInstanceSeesTheRunningOne_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("report");
    QTest::newRow("sameId") << testId << QStringLiteral("running");
    QTest::newRow("otherId") << QStringLiteral("tst_QtSingleApplication-other") << QStringLiteral("first");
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
    QSignalSpy spy(app, &QtSingleApplication::messageReceived);
    QVERIFY(spy.isValid());
    const QString message = QStringLiteral("open \u8bbe\u5907 192.0.2.10");
    QProcess sender;
    sender.start(QCoreApplication::applicationFilePath(), instanceArguments(testId, { QStringLiteral("send"), message }));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QCOMPARE(spy.at(0).at(0).toString(), message);
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 20000);
    QCOMPARE(QString::fromLocal8Bit(sender.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        QStringList({ QStringLiteral("running"), QStringLiteral("sent") }));
}

void tst_QtSingleApplication::lockOfDeadInstanceIsTakenOver()
{
    const QString id = QStringLiteral("tst_QtSingleApplication-crash");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), instanceArguments(id, { QStringLiteral("hold") }));
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000);
    QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));
    QCOMPARE(runToEnd(instanceArguments(id)), QStringLiteral("running"));

    holder.kill();
    QVERIFY(holder.waitForFinished(20000));
    QCOMPARE(runToEnd(instanceArguments(id)), QStringLiteral("first"));
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QtSingleApplication app(argc, argv, testId);
    tst_QtSingleApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtSingleApplication.moc"
