#include "ChildProcess.h"
#include "RunFolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A copy of the run folder is a program of its own: the tool, its libraries and its plug-ins find
// the libraries beside them in the copy, never those of the build the copy came from, which may be
// older or gone.
class tst_RunFolderLibraries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyObjectLoadsTheCopysLibraries();
};

namespace {

bool isElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("\177ELF");
}

}

void tst_RunFolderLibraries::everyObjectLoadsTheCopysLibraries()
{
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(copyRunFolder(copy.path()));
    const QString built = QDir(qEnvironmentVariable("VESSA_RUN_DIR")).canonicalPath();
    const QString copied = QDir(copy.path()).canonicalPath();

    // "libQuillon.so => /path/libQuillon.so (0x...)", or "=> not found".
    const QRegularExpression found(QStringLiteral("^\\s*(\\S+) => (.*?)(?: \\(0x[0-9a-f]+\\))?$"));
    int objects = 0;
    QDirIterator it(copied, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString object = it.next();
        if (!isElf(object))
            continue;
        ++objects;
        ChildProcess ldd;
        ldd.start(QStringLiteral("ldd"), { object });
        VERIFY_CHILD(ldd.finish(60000), ldd);
        VERIFY_CHILD_EXIT(ldd, 0);
        for (const QString& line : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = found.match(line);
            if (!match.hasMatch())
                continue;
            const QString library = match.captured(1);
            const QFileInfo resolved(match.captured(2));
            const QString path = resolved.exists() ? resolved.canonicalFilePath() : match.captured(2);
            const QString context = object + QStringLiteral(": ") + line.trimmed();
            QVERIFY2(path != QLatin1String("not found"), qPrintable(context));
            QVERIFY2(!path.startsWith(built + QLatin1Char('/')), qPrintable(context));
            if (QFile::exists(QDir(copied).filePath(library)))
                QVERIFY2(path == QDir(copied).filePath(library), qPrintable(context));
        }
    }
    QVERIFY2(objects > 10, "the copy holds the program, its libraries and plug-ins");
}

QTEST_GUILESS_MAIN(tst_RunFolderLibraries)

#include "tst_RunFolderLibraries.moc"
