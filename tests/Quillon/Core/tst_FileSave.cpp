#include "Core/File.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using kelui::File;

Q_DECLARE_METATYPE(File::NewFileAccess)

namespace {

struct stat statusOf(const QString& path)
{
    struct stat status { };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

mode_t modeOf(const QString& path) { return statusOf(path).st_mode & 07777; }

// The folder's entries as the user sees them (hidden ones left out), joined by ",".
QByteArray listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name).join(QLatin1Char(',')).toUtf8();
}

QByteArray contentOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return "no file";
    return readAll(path);
}

// What a file holds, in words a report compares.
QByteArray described(const QString& path, const QByteArray& old)
{
    const QByteArray content = contentOf(path);
    if (content == "no file")
        return content;
    return content == old ? QByteArray("the old content") : QByteArray::number(content.size()) + " bytes";
}

const QByteArray oldContent = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Skin>\n<Value>CommonSkin</Value>\n</Skin>\n</Setup>\n";
const QByteArray newContent = QByteArray(100, 'n');

}

class tst_FileSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replacesContentAndLeavesNothingBeside();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void savesThroughALinkToARegularFile();
    void linkTurnedElsewhereNeverReplacesAFifo();
    void keepsPermissions_data();
    void keepsPermissions();
    void keepsOtherHardLinks();
    void keepsAnOwnerItCannotGiveTheFileTo();
    void rewritesInPlaceWhereTheFolderTakesNoNewFile_data();
    void rewritesInPlaceWhereTheFolderTakesNoNewFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fullFileSystemKeepsEveryOldFile();
    void newFileIsMadeWithItsAccess_data();
    void newFileIsMadeWithItsAccess();
    void newFileLeavesTakenNamesAlone_data();
    void newFileLeavesTakenNamesAlone();
    void imageIsSavedInTheFormatOfItsSuffix();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FileSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_FileSave::replacesContentAndLeavesNothingBeside()
{
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QVERIFY(File::Save(path("Setup.xml"), newContent));
    QCOMPARE(contentOf(path("Setup.xml")), newContent);
    QVERIFY(File::Save(path("Setup.xml"), QByteArray()));
    QCOMPARE(contentOf(path("Setup.xml")), QByteArray());
    QVERIFY(File::Save(path("created.xml"), oldContent));
    QCOMPARE(contentOf(path("created.xml")), oldContent);
    QCOMPARE(listing(m_dir->path()), QByteArray("Setup.xml,created.xml"));
}

void tst_FileSave::refusesWhatIsNoRegularFile_data() { addSpecialWriteRows(); }

void tst_FileSave::refusesWhatIsNoRegularFile()
{
    QFETCH(SpecialFile, kind);
    const SpecialFileAt special(kind, path("store.xml"));
    QVERIFY(special.isMade());
    expectWriteRefusal(kind, QStringLiteral("store.xml"));
    File::SaveStep step = File::SaveStep::Writing;
    QVERIFY(!File::Save(path("store.xml"), newContent, &step));
    QCOMPARE(step, File::SaveStep::Opening);
    QVERIFY(special.isUnchanged());
    QCOMPARE(File::SaveNew(path("store.xml"), newContent), File::NewFileResult::NameTaken);
    QVERIFY(special.isUnchanged());
    QCOMPARE(listing(m_dir->path()), QByteArray("store.xml"));
}

void tst_FileSave::savesThroughALinkToARegularFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("real")));
    QVERIFY(writeAll(path("real/target.xml"), oldContent));
    QVERIFY(QFile::link(QStringLiteral("real/target.xml"), path("store.xml")));
    const ino_t target = statusOf(path("real/target.xml")).st_ino;
    QVERIFY(File::Save(path("store.xml"), newContent));
    QVERIFY(QFileInfo(path("store.xml")).isSymLink());
    QCOMPARE(QFileInfo(path("store.xml")).symLinkTarget(), path("real/target.xml"));
    QCOMPARE(contentOf(path("real/target.xml")), newContent);
    QVERIFY(statusOf(path("real/target.xml")).st_ino != target);
    QCOMPARE(listing(path("real")), QByteArray("target.xml"));
}

void tst_FileSave::linkTurnedElsewhereNeverReplacesAFifo()
{
    // The link turns between a regular file and a FIFO while it is saved through, again and again:
    // what a save looked at is what it replaces, or it replaces nothing.
    QVERIFY(writeAll(path("regular.xml"), oldContent));
    const SpecialFileAt fifo(SpecialFile::WriterlessFifo, path("fifo.xml"));
    QVERIFY(fifo.isMade());
    const QByteArray link = QFile::encodeName(path("store.xml"));
    const QByteArray turning = QFile::encodeName(path(".turning"));
    QCOMPARE(::symlink("regular.xml", link.constData()), 0);
    std::atomic<bool> stop { false };
    std::atomic<int> turns { 0 };
    std::thread turner([&] {
        for (int n = 0; !stop; ++n) {
            ::unlink(turning.constData());
            if (::symlink(n % 2 ? "regular.xml" : "fifo.xml", turning.constData()) == 0 && ::rename(turning.constData(), link.constData()) == 0)
                ++turns;
        }
    });
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.core.warning=false"));
    int saved = 0;
    for (int attempt = 0; attempt < 400 && fifo.isUnchanged(); ++attempt)
        saved += File::Save(QFile::decodeName(link), newContent) ? 1 : 0;
    stop = true;
    turner.join();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(turns > 0);
    QVERIFY(fifo.isUnchanged());
    QVERIFY(QFileInfo(path("regular.xml")).isFile());
    QCOMPARE(contentOf(path("regular.xml")), saved ? newContent : oldContent);
    ::unlink(link.constData());
    QCOMPARE(listing(m_dir->path()), QByteArray("fifo.xml,regular.xml"));
}

void tst_FileSave::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read and write for the owner alone") << 0600;
    QTest::newRow("readable by the group") << 0640;
    QTest::newRow("readable by all") << 0644;
    QTest::newRow("executable") << 0755;
    QTest::newRow("set-user-id") << 04755;
    // Written only where the user may write it anyway: by the administrator.
    QTest::newRow("read-only") << 0444;
}

void tst_FileSave::keepsPermissions()
{
    QFETCH(int, mode);
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QCOMPARE(::chmod(QFile::encodeName(path("Setup.xml")).constData(), mode_t(mode)), 0);
    const bool writable = ::access(QFile::encodeName(path("Setup.xml")).constData(), W_OK) == 0;
    if (!writable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written: .*/Setup\\.xml cannot be written: .*")));
    QCOMPARE(File::Save(path("Setup.xml"), newContent), writable);
    QCOMPARE(contentOf(path("Setup.xml")), writable ? newContent : oldContent);
    QCOMPARE(int(modeOf(path("Setup.xml"))), mode);
}

void tst_FileSave::keepsOtherHardLinks()
{
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QCOMPARE(::chmod(QFile::encodeName(path("Setup.xml")).constData(), 04750), 0);
    QCOMPARE(::link(QFile::encodeName(path("Setup.xml")).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    const struct stat before = statusOf(path("Setup.xml"));
    QVERIFY(File::Save(path("Setup.xml"), newContent));
    QVERIFY(File::Save(path("Setup.xml"), "short"));
    const struct stat after = statusOf(path("Setup.xml"));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_nlink, nlink_t(2));
    QCOMPARE(int(after.st_mode & 07777), 04750);
    QCOMPARE(contentOf(path("second-name.xml")), QByteArray("short"));
    QCOMPARE(listing(m_dir->path()), QByteArray("Setup.xml,second-name.xml"));
}

void tst_FileSave::keepsAnOwnerItCannotGiveTheFileTo()
{
    if (::geteuid() != 0)
        QSKIP("A file of another user needs the administrator to make.");
    const QString file = path("Setup.xml");
    QVERIFY(writeAll(file, oldContent));
    constexpr uid_t other = 65534;
    QCOMPARE(::chown(QFile::encodeName(file).constData(), other, other), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const ino_t inode = statusOf(file).st_ino;
    ChildSettings settings;
    settings.boundByPermissions = true;
    const QByteArray answer = runInChild(settings, [&] {
        const bool saved = File::Save(file, newContent);
        const struct stat after = statusOf(file);
        return QByteArray(saved ? "saved" : "refused") + (contentOf(file) == newContent ? ", new content" : ", old content")
            + (after.st_ino == inode ? ", same file" : ", another file") + (after.st_uid == other && after.st_gid == other ? ", same owner" : ", another owner")
            + "; " + listing(m_dir->path());
    });
    QCOMPARE(answer, QByteArray("saved, new content, same file, same owner; Setup.xml"));
}

void tst_FileSave::rewritesInPlaceWhereTheFolderTakesNoNewFile_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("a writable file") << 0644 << QByteArray("saved, new content, same file; new file refused; Setup.xml");
    QTest::newRow("a read-only file") << 0444 << QByteArray("refused, old content, same file; new file refused; Setup.xml");
}

void tst_FileSave::rewritesInPlaceWhereTheFolderTakesNoNewFile()
{
    QFETCH(int, fileMode);
    QFETCH(QByteArray, report);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    const QString folder = path("locked");
    const QString file = path("locked/Setup.xml");
    QVERIFY(writeAll(file, oldContent));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(fileMode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const ino_t inode = statusOf(file).st_ino;
    ChildSettings settings;
    settings.boundByPermissions = true;
    const QByteArray answer = runInChild(settings, [&] {
        const bool saved = File::Save(file, newContent);
        const bool made = File::Save(folder + QStringLiteral("/new.xml"), newContent);
        const QByteArray content = contentOf(file);
        return QByteArray(saved ? "saved" : "refused")
            + (content == newContent        ? ", new content"
                    : content == oldContent ? ", old content"
                                            : ", other content")
            + (statusOf(file).st_ino == inode ? ", same file" : ", another file") + (made ? "; new file made; " : "; new file refused; ") + listing(folder);
    });
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    QCOMPARE(answer, report);
}

void tst_FileSave::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("a file replaced") << "replaced" << QByteArray("refused; Setup.xml holds the old content; Setup.xml");
    QTest::newRow("a new file") << "new" << QByteArray("refused; Setup.xml holds no file; ");
    QTest::newRow("a hard-linked file, rewritten in place") << "linked" << QByteArray("refused; Setup.xml holds the old content; Setup.xml,second-name.xml");
    QTest::newRow("an empty file replaced") << "empty" << QByteArray("refused; Setup.xml holds the old content; Setup.xml");
}

void tst_FileSave::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, setUp);
    QFETCH(QByteArray, report);
    const QString file = path("Setup.xml");
    if (setUp != QLatin1String("new"))
        QVERIFY(writeAll(file, setUp == QLatin1String("empty") ? QByteArray() : oldContent));
    if (setUp == QLatin1String("linked"))
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    // The disk takes the first 40 bytes of the new content and no more.
    ChildSettings settings;
    settings.fileSizeLimit = 40;
    const QByteArray answer = runInChild(settings, [&] {
        const bool saved = File::Save(file, newContent);
        return QByteArray(saved ? "saved" : "refused") + "; Setup.xml holds " + described(file, setUp == QLatin1String("empty") ? QByteArray() : oldContent)
            + "; " + listing(m_dir->path());
    });
    QCOMPARE(answer, report);
}

void tst_FileSave::fullFileSystemKeepsEveryOldFile()
{
    if (::geteuid() != 0)
        QSKIP("A file system of the test's own needs the administrator.");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
    const QString disk = path("disk");
    ChildSettings settings;
    settings.tmpfsFolder = disk;
    settings.tmpfsBytes = 64 * 1024;
    const QByteArray answer = runInChild(settings, [&] {
        const QString setup = disk + QStringLiteral("/Setup.xml");
        const QString linked = disk + QStringLiteral("/linked.xml");
        if (!writeAll(setup, oldContent) || !writeAll(linked, oldContent)
            || ::link(QFile::encodeName(linked).constData(), QFile::encodeName(disk + QStringLiteral("/linked-again.xml")).constData()) != 0 || !fillUp(disk))
            return QByteArray("set-up failed: the small disk");
        QByteArray report = File::Save(setup, QByteArray(200, 's')) ? "Setup.xml saved, holds " : "Setup.xml refused, holds ";
        report += described(setup, oldContent);
        report += File::Save(linked, QByteArray(5000, 'l')) ? "; linked.xml saved, holds " : "; linked.xml refused, holds ";
        report += described(linked, oldContent);
        report
            += File::SaveNew(disk + QStringLiteral("/export.csv"), QByteArray(200, 'e')) == File::NewFileResult::Failed ? "; export failed" : "; export saved";
        return report + "; " + listing(disk);
    });
    if (answer.startsWith("set-up failed: no tmpfs"))
        QSKIP(answer.constData());
    QCOMPARE(answer,
        QByteArray("Setup.xml refused, holds the old content; linked.xml refused, holds the old content; export failed; "
                   "Setup.xml,filler,linked-again.xml,linked.xml"));
}

void tst_FileSave::newFileIsMadeWithItsAccess_data()
{
    QTest::addColumn<File::NewFileAccess>("access");
    QTest::addColumn<int>("mode");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QTest::newRow("as the process makes files") << File::NewFileAccess::Default << int(0666 & ~mask);
    QTest::newRow("for its owner alone") << File::NewFileAccess::OwnerOnly << 0600;
}

void tst_FileSave::newFileIsMadeWithItsAccess()
{
    QFETCH(File::NewFileAccess, access);
    QFETCH(int, mode);
    QCOMPARE(File::SaveNew(path("export.csv"), newContent, access), File::NewFileResult::Saved);
    QCOMPARE(contentOf(path("export.csv")), newContent);
    QCOMPARE(int(modeOf(path("export.csv"))), mode);

    // On a full disk, nothing is left behind.
    ChildSettings settings;
    settings.fileSizeLimit = 40;
    const QByteArray answer = runInChild(settings, [&] {
        const File::NewFileResult result = File::SaveNew(path("full.csv"), newContent, access);
        return QByteArray(result == File::NewFileResult::Failed ? "failed; " : "not failed; ") + listing(m_dir->path());
    });
    QCOMPARE(answer, QByteArray("failed; export.csv"));
}

void tst_FileSave::newFileLeavesTakenNamesAlone_data()
{
    addSpecialWriteRows();
    QTest::newRow("a regular file") << SpecialFile::AtCap;
}

void tst_FileSave::newFileLeavesTakenNamesAlone()
{
    QFETCH(SpecialFile, kind);
    const SpecialFileAt special(kind, path("export.csv"), oldContent, oldContent.size());
    QVERIFY(special.isMade());
    QCOMPARE(File::SaveNew(path("export.csv"), newContent, File::NewFileAccess::OwnerOnly), File::NewFileResult::NameTaken);
    QVERIFY(special.isUnchanged());
    if (kind == SpecialFile::AtCap)
        QCOMPARE(contentOf(path("export.csv")), oldContent);
}

void tst_FileSave::imageIsSavedInTheFormatOfItsSuffix()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(File::SaveImage(path("picture.BMP"), image));
    QVERIFY(readAll(path("picture.BMP")).startsWith("BM"));
    QCOMPARE(QImage(path("picture.BMP")).pixelColor(1, 1), QColor(Qt::red));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written: .*/picture\\.unknown cannot be encoded as unknown$")));
    QVERIFY(!File::SaveImage(path("picture.unknown"), image));
    QCOMPARE(listing(m_dir->path()), QByteArray("picture.BMP"));
}

QTEST_GUILESS_MAIN(tst_FileSave)
#include "tst_FileSave.moc"
