// The benchmarks started as by hand, with a home and no XDG folders named: whatever the tool's
// libraries write goes to a home of the benchmark's own, which is gone when it ends.

#include "ChildProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

class tst_BenchmarkHome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leavesTheHomeUntouched_data();
    void leavesTheHomeUntouched();
};

namespace {

// Every entry below @p folder, hidden ones too, by its path there.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

}

void tst_BenchmarkHome::leavesTheHomeUntouched_data()
{
    QTest::addColumn<QString>("benchmark");
    QTest::addColumn<QStringList>("arguments");

    // The shortest runs that start the discovery library, which keeps its log in the state folder.
    QTest::newRow("device table, one process's memory") << "DeviceTableBenchmark" << QStringList { "--memory", "path", "100" };
    QTest::newRow("scale, with the processes it starts") << "ScaleBenchmark" << QStringList { "100" };
    QTest::newRow("widget layout") << "WidgetLayoutBenchmark" << QStringList();
}

void tst_BenchmarkHome::leavesTheHomeUntouched()
{
    QFETCH(QString, benchmark);
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString temporary = folder.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(temporary));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ChildProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder.path());
    child.start(QStringLiteral(BENCH_DIR "/") + benchmark, arguments);
    VERIFY_CHILD(child.finish(300000), child);
    VERIFY_CHILD_EXIT(child, 0);

    QCOMPARE(entriesBelow(home), QStringList());
    // Its own home is removed as it ends.
    QCOMPARE(entriesBelow(temporary), QStringList());
}

QTEST_GUILESS_MAIN(tst_BenchmarkHome)
#include "tst_BenchmarkHome.moc"
