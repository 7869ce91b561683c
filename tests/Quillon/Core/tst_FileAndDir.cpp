#include "Core/Dir.h"
#include "Core/File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_FileAndDir : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readAllGivesLatin1TextUpToZero_data();
    void readAllGivesLatin1TextUpToZero();
    void readAllOfMissingFileIsEmptyAndLogged();
    void debugLinesAreOffByDefault();
    void readAllJoinsNamesInOrder_data();
    void readAllJoinsNamesInOrder();
    void mkDirCreatesOneLevelForItsOwner();
    void mkPathCreatesEveryLevel();
    void relativePathsStartAtCurrentFolder();

private:
    static void writeFile(const QString& path, const QByteArray& bytes);
};

// The lines under test are debug lines, which the toolkit keeps off unless asked.
const QString debugOn = QStringLiteral("quillon.core.debug=true");

void tst_FileAndDir::initTestCase() { QLoggingCategory::setFilterRules(debugOn); }

void tst_FileAndDir::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void tst_FileAndDir::readAllGivesLatin1TextUpToZero_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("QWidget { color: red; }") << QStringLiteral("QWidget { color: red; }");
    QTest::newRow("stopsAtZeroByte") << QByteArray("A\0B", 3) << QStringLiteral("A");
    QTest::newRow("latin1") << QByteArray("caf\xe9") << QStringLiteral("caf\u00e9");
    QTest::newRow("lineEndsKept") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("emptyFile") << QByteArray() << QString();
}

void tst_FileAndDir::readAllGivesLatin1TextUpToZero()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    writeFile(path, bytes);
    QCOMPARE(kelui::File::ReadAll(path), text);
}

void tst_FileAndDir::readAllOfMissingFileIsEmptyAndLogged()
{
    QTemporaryDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open .*missing\\.qss: ")));
    QCOMPARE(kelui::File::ReadAll(dir.filePath(QStringLiteral("missing.qss"))), QString());
}

void tst_FileAndDir::debugLinesAreOffByDefault()
{
    static QStringList written;
    written.clear();
    QLoggingCategory::setFilterRules(QString());
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { written << line; });
    QTemporaryDir dir;
    kelui::File::ReadAll(dir.filePath(QStringLiteral("missing.qss")));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(debugOn);
    QCOMPARE(written, QStringList());
}

void tst_FileAndDir::readAllJoinsNamesInOrder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("missing");
    const QStringList ab { QStringLiteral("a.qss"), QStringLiteral("b.qss") };
    QTest::newRow("folderWithoutSlash") << QString() << ab << QStringLiteral("AB") << 0;
    QTest::newRow("folderWithSlash") << QStringLiteral("/") << ab << QStringLiteral("AB") << 0;
    QTest::newRow("listOrderNotNameOrder") << QString() << QStringList { QStringLiteral("b.qss"), QStringLiteral("a.qss") } << QStringLiteral("BA") << 0;
    QTest::newRow("missingFileAddsNothing") << QString() << QStringList { QStringLiteral("a.qss"), QStringLiteral("c.qss"), QStringLiteral("b.qss") }
                                            << QStringLiteral("AB") << 1;
    QTest::newRow("backslashIsNoSeparator") << QStringLiteral("\\") << ab << QString() << 2;
}

void tst_FileAndDir::readAllJoinsNamesInOrder()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QFETCH(int, missing);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir")));
    writeFile(dir.filePath(QStringLiteral("dir/a.qss")), "A");
    writeFile(dir.filePath(QStringLiteral("dir/b.qss")), "B");
    for (int i = 0; i < missing; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open ")));
    QCOMPARE(kelui::File::ReadAll(names, dir.filePath(QStringLiteral("dir")) + suffix), text);
}

void tst_FileAndDir::mkDirCreatesOneLevelForItsOwner()
{
    QTemporaryDir dir;
    const QString nested = dir.filePath(QStringLiteral("parent/child"));
    QVERIFY(!kelui::Dir::MkDir(nested));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("parent"))));

    const QString single = dir.filePath(QStringLiteral("single"));
    QVERIFY(kelui::Dir::MkDir(single));
    QVERIFY(QFileInfo(single).isDir());
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QCOMPARE(QFile::permissions(single) & owner, owner);

    QVERIFY(!kelui::Dir::MkDir(single));
}

void tst_FileAndDir::mkPathCreatesEveryLevel()
{
    QTemporaryDir dir;
    const QString nested = dir.filePath(QStringLiteral("parent/child"));
    QVERIFY(kelui::Dir::MkPath(nested));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("parent"))).isDir());
    QVERIFY(QFileInfo(nested).isDir());
    QVERIFY(kelui::Dir::MkPath(nested));
}

void tst_FileAndDir::relativePathsStartAtCurrentFolder()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool madeDir = kelui::Dir::MkDir(QStringLiteral("one"));
    const bool madePath = kelui::Dir::MkPath(QStringLiteral("two/three"));
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(madeDir);
    QVERIFY(madePath);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("one"))).isDir());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("two/three"))).isDir());
}

QTEST_GUILESS_MAIN(tst_FileAndDir)
#include "tst_FileAndDir.moc"
