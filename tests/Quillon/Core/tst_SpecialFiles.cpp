#include "FileContent.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The helpers that other tests make their special files with. Whether device nodes can be made is
// found out once, at the first call, which this test makes itself before anything else.
class tst_SpecialFiles : public QObject {
    Q_OBJECT

private slots:
    void deviceProbeLeavesTheTemporaryFolderAsItFoundIt();
};

void tst_SpecialFiles::deviceProbeLeavesTheTemporaryFolderAsItFoundIt()
{
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // Another process's file, under the name a probe of this process would choose in a shared folder.
    const QString others = QStringLiteral(".device-probe-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(writeAll(temporary.filePath(others), "not the probe's"));
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    SpecialFiles::canMakeDevices();
    if (wasSet)
        qputenv("TMPDIR", temporaryFolder);
    else
        qunsetenv("TMPDIR");
    QCOMPARE(readAll(temporary.filePath(others)), QByteArray("not the probe's"));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList { others });
}

QTEST_GUILESS_MAIN(tst_SpecialFiles)
#include "tst_SpecialFiles.moc"
