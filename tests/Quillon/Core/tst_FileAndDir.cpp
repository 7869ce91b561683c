/*
 * Checks how File reads documents, pictures and movies and how Dir makes folders, working on real
 * files in temporary folders that the tests make for themselves. A method ending in _data fills a
 * table, and the method of the same name without that ending runs once for each of its rows.
 * Refusals show in the result and often in a log line too, so expected lines are announced before
 * the call that writes them. Logging rules, message handler and current folder belong to the whole
 * process: a test that changes one puts it back before its first check that could return early.
 */
#include "Core/Dir.h"
#include "Core/File.h"
#include "ImageBytes.h"
#include "SpecialFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMovie>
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
    void readsPicturesByContentThenBySuffix_data();
    void readsPicturesByContentThenBySuffix();
    void readsPicturesAtTheSizeAsked();
    void boundsWhatPicturesDecodeTo_data();
    void boundsWhatPicturesDecodeTo();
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

// Runs once, before the first test, so the debug lines are on for all tests that follow.
void tst_FileAndDir::initTestCase() { QLoggingCategory::setFilterRules(debugOn); }

// A failed check in here marks the running test as failed but returns only from this helper; the
// caller goes on. The file is closed when the helper returns, so its bytes can be read by then.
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
    // The length is given because the constructor would otherwise end the array at the zero byte
    // and the row would test nothing.
    QTest::newRow("stopsAtZeroByte") << QByteArray("A\0B", 3) << QStringLiteral("A");
    // The single byte 0xE9 is a whole character in Latin-1 but a broken sequence in UTF-8, so this
    // row tells the two decodings apart.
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
    // The pattern stops after the colon, as the reason that follows comes in the system's words.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open .*missing\\.qss: ")));
    QCOMPARE(kelui::File::ReadAll(dir.filePath(QStringLiteral("missing.qss"))), QString());
}

void tst_FileAndDir::debugLinesAreOffByDefault()
{
    // Static because a handler is a plain function pointer, so the lambda may capture nothing. It
    // outlives the call and is therefore emptied first.
    static QStringList written;
    written.clear();
    // Empty rules bring back the default state of the categories, which is what this test looks
    // at.
    QLoggingCategory::setFilterRules(QString());
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { written << line; });
    QTemporaryDir dir;
    kelui::File::ReadAll(dir.filePath(QStringLiteral("missing.qss")));
    // Handler and rules go back before the comparison: a failed QCOMPARE returns at once and would
    // leave the later tests without their debug lines.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(debugOn);
    QCOMPARE(written, QStringList());
}

void tst_FileAndDir::readAllJoinsNamesInOrder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    // How many of the names cannot be opened; each of them costs one debug line.
    QTest::addColumn<int>("missing");
    const QStringList ab { QStringLiteral("a.qss"), QStringLiteral("b.qss") };
    QTest::newRow("folderWithoutSlash") << QString() << ab << QStringLiteral("AB") << 0;
    QTest::newRow("folderWithSlash") << QStringLiteral("/") << ab << QStringLiteral("AB") << 0;
    QTest::newRow("listOrderNotNameOrder") << QString() << QStringList { QStringLiteral("b.qss"), QStringLiteral("a.qss") } << QStringLiteral("BA") << 0;
    // The gap leaves no trace in the text: "A" from a.qss, nothing from c.qss, "B" from b.qss give
    // "AB" and one debug line.
    QTest::newRow("missingFileAddsNothing") << QString() << QStringList { QStringLiteral("a.qss"), QStringLiteral("c.qss"), QStringLiteral("b.qss") }
                                            << QStringLiteral("AB") << 1;
    // The backslash becomes part of a name instead of ending the folder, so both files are looked
    // for where nothing is: no text and two debug lines.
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
    // One announcement covers one message, so two missing files need two of them.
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
    // Small, so that files at the cap and past it are quickly made; the second half of the test
    // repeats the check at the reader's real limit.
    constexpr qint64 cap = 4096;
    const SpecialFileAt file(kind, path, "QWidget {}", cap);
    QVERIFY(file.isMade());

    expectRefusal(kind, read, QStringLiteral("sheet.qss"));
    QString failure;
    const std::optional<QByteArray> bytes = kelui::File::ReadRegular(path, cap, &failure);
    QCOMPARE(bytes.has_value(), read);
    // The reason is filled in exactly when nothing was read.
    QCOMPARE(failure.isEmpty(), read);
    // "QWidget {}" is 10 bytes, so a file at the cap of 4096 goes on with 4086 spaces.
    if (read)
        QCOMPARE(*bytes, QByteArray("QWidget {}") + QByteArray(cap - 10, ' '));

    // The style sheets' reader, at its own cap.
    const SpecialFileAt sheet(kind, dir.filePath(QStringLiteral("large.qss")), "QWidget {}", kelui::File::DocumentLimit);
    QVERIFY(sheet.isMade());
    expectRefusal(kind, read, QStringLiteral("large.qss"));
    if (!read)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open .*large\\.qss: ")));
    // Latin-1 gives one character for each byte, so the length of the text equals the size of the
    // file.
    QCOMPARE(kelui::File::ReadAll(dir.filePath(QStringLiteral("large.qss"))).size(), read ? int(kelui::File::DocumentLimit) : 0);
}

void tst_FileAndDir::missingFileIsNotReadSilently()
{
    // That no warning comes cannot be announced with ignoreMessage(), so a handler collects the
    // warnings and the list must stay empty.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
        if (type == QtWarningMsg)
            warnings << line;
    });
    QTemporaryDir dir;
    QString failure;
    // Results are kept in variables and checked only once the old handler is back, since a failed
    // check returns at once.
    const bool missingRead = kelui::File::ReadRegular(dir.filePath(QStringLiteral("missing.xml")), 10, &failure).has_value();
    // An empty path is refused like a missing file; the reason is optional and left out here.
    const bool emptyRead = kelui::File::ReadRegular(QString(), 10).has_value();
    qInstallMessageHandler(previous);
    QVERIFY(!missingRead);
    QVERIFY(!emptyRead);
    QVERIFY(!failure.isEmpty());
    QCOMPARE(warnings, QStringList());
}

void tst_FileAndDir::readsResources()
{
    // A picture that Qt itself embeds, so the test needs no resource of its own.
    QFile resource(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray expected = resource.readAll();
    // The cap is inclusive: a resource of exactly that many bytes is read, and with a cap one byte
    // lower it is refused whole rather than cut short.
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
    // A second handle lengthens the file while the first one is still open on it.
    QFile more(path);
    QVERIFY(more.open(QIODevice::Append));
    QCOMPARE(more.write(QByteArray(100, 'x')), qint64(100));
    // Closing writes out what QFile still buffers; before that the size could still read as 5.
    more.close();
    // The handle opened at 5 bytes sees the 100 added ones: 5 + 100 = 105.
    QCOMPARE(file.size(), qint64(105));
    file.close();
    // With a cap of 105 the whole file is read; with 104 it is refused, and no shortened text is
    // handed out.
    QCOMPARE(kelui::File::ReadRegular(path, 105)->size(), 105);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: .*growing\\.log holds more than 104 bytes$")));
    QVERIFY(!kelui::File::ReadRegular(path, 104));
}

void tst_FileAndDir::readsPicturesByContentThenBySuffix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");

    // The bytes decide before the name does: this PNG is read in spite of its suffix.
    QTest::newRow("a PNG named as a JPEG") << QStringLiteral("picture.jpg") << filledPicture(QSize(3, 2), Qt::red) << QSize(3, 2) << QColor(Qt::red);
    QTest::newRow("a TGA, which a cursor's reader takes first") << QStringLiteral("picture.tga") << tgaPicture(3, 2, Qt::red) << QSize(3, 2) << QColor(Qt::red);
    // Two rows of three black pixels, one byte a row.
    QTest::newRow("a WBMP, which has no mark") << QStringLiteral("picture.wbmp") << QByteArray::fromHex("000003020000") << QSize(3, 2) << QColor(Qt::black);
    // The same bytes as in picture.tga, but with no suffix to name the format no picture comes
    // out.
    QTest::newRow("a TGA under no name of its kind") << QStringLiteral("picture") << tgaPicture(3, 2, Qt::red) << QSize() << QColor();
    QTest::newRow("text named as a PNG") << QStringLiteral("text.png") << QByteArray("no picture") << QSize() << QColor();
    QTest::newRow("no file") << QStringLiteral("missing.png") << QByteArray() << QSize() << QColor();
}

void tst_FileAndDir::readsPicturesByContentThenBySuffix()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);

    // Asked for first, so that a missing plug-in is reported as such and not as a picture that
    // failed to decode.
    for (const char* format : { "tga", "wbmp" })
        QVERIFY2(QImageReader::supportedImageFormats().contains(format), "Qt's image plug-ins are missing: scripts/setup-debian.sh installs them");
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The row without bytes makes no file at all.
    if (!bytes.isEmpty())
        writeFile(path, bytes);
    // Starts as a valid size, so a failed read that left it alone would be noticed: the rows
    // without a picture expect the invalid QSize().
    QSize pictureSize(1, 1);
    const QImage read = kelui::File::ReadImage(path, QSize(), &pictureSize);
    // A null QImage has the size 0 x 0, while QSize() is -1 x -1, hence the translation.
    QCOMPARE(read.size(), size.isValid() ? size : QSize(0, 0));
    QCOMPARE(pictureSize, size);
    // The point (1, 1) lies in the second row of a picture of 3 x 2, so more than the first row
    // must have been decoded.
    if (size.isValid())
        QCOMPARE(read.pixelColor(1, 1), colour);
}

void tst_FileAndDir::readsPicturesAtTheSizeAsked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    writeFile(path, filledPicture(QSize(400, 300), Qt::green));
    QSize pictureSize;
    // The size asked for is taken as it is, without keeping the proportions: 400 x 300 in
    // proportion would give 100 x 75. The size reported beside it stays that of the picture in the
    // file.
    QCOMPARE(kelui::File::ReadImage(path, QSize(100, 80), &pictureSize).size(), QSize(100, 80));
    QCOMPARE(pictureSize, QSize(400, 300));
    // Each side is bounded by the picture's own and nothing is enlarged: 1000 becomes 400, while
    // 100 stays.
    QCOMPARE(kelui::File::ReadImage(path, QSize(1000, 100)).size(), QSize(400, 100));
    QCOMPARE(kelui::File::ReadImage(path).size(), QSize(400, 300));
}

void tst_FileAndDir::boundsWhatPicturesDecodeTo_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a PNG past the bound") << QStringLiteral("huge") << pngPastTheDecodeBound();
    // 16000 x 16000 makes 256000000 pixels, past the bound of 134217728 bytes even at one byte a
    // pixel.
    const QByteArray screen = gifWithScreen(16000, 16000);
    QTest::newRow("a GIF whose screen is past the bound") << QStringLiteral("huge") << screen;
    // The reader of the name's format reads nothing: the bound of that format does not apply.
    QTest::newRow("the GIF named as a PNG") << QStringLiteral("huge.png") << screen;
    QTest::newRow("the GIF named as no format") << QStringLiteral("huge.p") << screen;
}

void tst_FileAndDir::boundsWhatPicturesDecodeTo()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    writeFile(path, bytes);
    // The file itself is small, so the refusal can only come from the size of the decoded picture.
    QVERIFY(bytes.size() < 1024 * 1024);
    // 134217728 is 128 * 1024 * 1024. The name is escaped because the dot in "huge.png" would
    // match any character.
    const QRegularExpression refusal(
        QStringLiteral("^Picture .*/%1 not decoded: it would take \\d+ bytes, more than 134217728$").arg(QRegularExpression::escape(fileName)));
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QSize pictureSize(1, 1);
    QVERIFY(kelui::File::ReadImage(path, QSize(), &pictureSize).isNull());
    QCOMPARE(pictureSize, QSize());
    // Announced again, as the picture reader's line has used up the first announcement.
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QMovie movie;
    QVERIFY(!kelui::File::OpenMovie(movie, path));
    // A refused movie is left without a device, so it has nothing to decode from.
    QVERIFY(!movie.device());
}

void tst_FileAndDir::onlyLineEndPairsBecomeLineFeeds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("pairs") << QByteArray("a\r\nb\r\n") << QByteArray("a\nb\n");
    QTest::newRow("lone carriage return stays") << QByteArray("AB\rCD") << QByteArray("AB\rCD");
    // Only the carriage return right before the line feed goes. What remains holds a pair again,
    // so the conversion must make one pass and not repeat itself.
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
    // The folder above is missing, so the call fails, and it must not leave that folder behind
    // either.
    QVERIFY(!kelui::Dir::MkDir(nested));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("parent"))));

    const QString single = dir.filePath(QStringLiteral("single"));
    QVERIFY(kelui::Dir::MkDir(single));
    QVERIFY(QFileInfo(single).isDir());
    // Only the owner's bits are compared; those of the group and the others may depend on the
    // process's umask.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QCOMPARE(QFile::permissions(single) & owner, owner);

    // A folder that exists counts as a failure here, whereas MkPath() accepts one.
    QVERIFY(!kelui::Dir::MkDir(single));
}

void tst_FileAndDir::mkPathCreatesEveryLevel()
{
    QTemporaryDir dir;
    const QString nested = dir.filePath(QStringLiteral("parent/child"));
    QVERIFY(kelui::Dir::MkPath(nested));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("parent"))).isDir());
    QVERIFY(QFileInfo(nested).isDir());
    // The second call finds every level in place and still succeeds.
    QVERIFY(kelui::Dir::MkPath(nested));
}

void tst_FileAndDir::relativePathsStartAtCurrentFolder()
{
    QTemporaryDir dir;
    // The current folder belongs to the whole process. It is put back before the results are
    // checked, so that a failed check does not leave later tests in a folder that has been
    // removed.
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
