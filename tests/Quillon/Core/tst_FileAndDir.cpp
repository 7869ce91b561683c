#include "Core/Dir.h"
#include "Core/File.h"
#include "SpecialFiles.h"
#include "ImageBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
    void readsOnlyRegularFilesUpToTheCap_data();
    void readsOnlyRegularFilesUpToTheCap();
    void missingFileIsNotReadSilently();
    void readsResources();
    void readsAFileThatGrowsNoFurtherThanTheCap();
    void readsPicturesByContent();
    void onlyLineEndPairsBecomeLineFeeds_data();
    void onlyLineEndPairsBecomeLineFeeds();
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

void tst_FileAndDir::readsOnlyRegularFilesUpToTheCap_data() { addSpecialFileRows(); }

void tst_FileAndDir::readsOnlyRegularFilesUpToTheCap()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    constexpr qint64 cap = 4096;
    const SpecialFileAt file(kind, path, "QWidget {}", cap);
    QVERIFY(file.isMade());

    expectRefusal(kind, read, QStringLiteral("sheet.qss"));
    QString failure;
    const std::optional<QByteArray> bytes = kelui::File::ReadRegular(path, cap, &failure);
    QCOMPARE(bytes.has_value(), read);
    QCOMPARE(failure.isEmpty(), read);
    if (read)
        QCOMPARE(*bytes, QByteArray("QWidget {}") + QByteArray(cap - 10, ' '));

    // The style sheets' reader, at its own cap.
    const SpecialFileAt sheet(kind, dir.filePath(QStringLiteral("large.qss")), "QWidget {}", kelui::File::DocumentLimit);
    QVERIFY(sheet.isMade());
    expectRefusal(kind, read, QStringLiteral("large.qss"));
    if (!read)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open .*large\\.qss: ")));
    QCOMPARE(kelui::File::ReadAll(dir.filePath(QStringLiteral("large.qss"))).size(), read ? int(kelui::File::DocumentLimit) : 0);
}

void tst_FileAndDir::missingFileIsNotReadSilently()
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
        if (type == QtWarningMsg)
            warnings << line;
    });
    QTemporaryDir dir;
    QString failure;
    const bool missingRead = kelui::File::ReadRegular(dir.filePath(QStringLiteral("missing.xml")), 10, &failure).has_value();
    const bool emptyRead = kelui::File::ReadRegular(QString(), 10).has_value();
    qInstallMessageHandler(previous);
    QVERIFY(!missingRead);
    QVERIFY(!emptyRead);
    QVERIFY(!failure.isEmpty());
    QCOMPARE(warnings, QStringList());
}

void tst_FileAndDir::readsResources()
{
    QFile resource(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray expected = resource.readAll();
    QCOMPARE(kelui::File::ReadRegular(resource.fileName(), expected.size()), std::optional<QByteArray>(expected));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: :/.*qtlogo-64\\.png holds more than \\d+ bytes$")));
    QVERIFY(!kelui::File::ReadRegular(resource.fileName(), expected.size() - 1));
    QVERIFY(!kelui::File::ReadImage(resource.fileName()).isNull());
}

void tst_FileAndDir::readsAFileThatGrowsNoFurtherThanTheCap()
{
    // The size the file had when opened is where reading starts, not where it ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("growing.log"));
    writeFile(path, "start");
    QFile file;
    QVERIFY(kelui::File::OpenRegular(file, path));
    QFile more(path);
    QVERIFY(more.open(QIODevice::Append));
    QCOMPARE(more.write(QByteArray(100, 'x')), qint64(100));
    more.close();
    QCOMPARE(file.size(), qint64(105));
    file.close();
    QCOMPARE(kelui::File::ReadRegular(path, 105)->size(), 105);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: .*growing\\.log holds more than 104 bytes$")));
    QVERIFY(!kelui::File::ReadRegular(path, 104));
}

void tst_FileAndDir::readsPicturesByContent()
{
    QTemporaryDir dir;
    const QByteArray png = filledPicture(QSize(3, 2), Qt::red);
    // A picture under a name of another kind is still read by what it holds.
    writeFile(dir.filePath(QStringLiteral("picture.jpg")), png);
    const QImage read = kelui::File::ReadImage(dir.filePath(QStringLiteral("picture.jpg")));
    QCOMPARE(read.size(), QSize(3, 2));
    QCOMPARE(read.pixelColor(1, 1), QColor(Qt::red));
    writeFile(dir.filePath(QStringLiteral("text.png")), "no picture");
    QVERIFY(kelui::File::ReadImage(dir.filePath(QStringLiteral("text.png"))).isNull());
    QVERIFY(kelui::File::ReadImage(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

void tst_FileAndDir::onlyLineEndPairsBecomeLineFeeds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("pairs") << QByteArray("a\r\nb\r\n") << QByteArray("a\nb\n");
    QTest::newRow("lone carriage return stays") << QByteArray("AB\rCD") << QByteArray("AB\rCD");
    QTest::newRow("carriage returns before a pair") << QByteArray("a\r\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("line feed then carriage return") << QByteArray("a\n\rb") << QByteArray("a\n\rb");
    QTest::newRow("carriage return at the end") << QByteArray("a\r") << QByteArray("a\r");
}

void tst_FileAndDir::onlyLineEndPairsBecomeLineFeeds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(kelui::File::WithLineFeedLineEnds(bytes), text);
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
