/*
 * Checks that a save leaves either the old or the new content whole, whatever stops it: a full
 * disk, a failed system call or a kill. Two ways of saving are told apart by the file's inode: a
 * temporary that takes over the name changes it, a rewrite in place keeps it and holds a copy of
 * the old content beside the file meanwhile. Each row works in a fresh folder made by init().
 * Limits, faults and kills are mostly put on forked children, and the outcome is compared as a
 * short text: the answer, what the file holds, and the folder's entries.
 */
#include "Core/Dir.h"
#include "Core/File.h"
#include "Core/GenericDS.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "SystemCallFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kelui::File;
using SystemCallFaults::Call;

// Lets these enumerations travel through the QVariant columns of the test tables.
Q_DECLARE_METATYPE(File::NewFileAccess)
Q_DECLARE_METATYPE(SystemCallFaults::Call)

namespace {

// Describes the name itself, so a link is reported as a link and not as its target. When the call
// fails the zeros set here remain, and a missing file has inode 0 and mode 0.
struct stat statusOf(const QString& path)
{
    struct stat status { };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The mask keeps set-user-id, set-group-id and sticky along with the nine access bits, so a lost
// special bit is noticed too.
mode_t modeOf(const QString& path) { return statusOf(path).st_mode & 07777; }

// The folder's entries as the user sees them, and the hidden temporaries and copies of saves,
// joined by ","; the random letters of a temporary read "XXXXXX", the file number a copy is named
// after "<inode>".
QByteArray listing(const QString& folder)
{
    // The System filter brings in FIFOs, sockets and broken links, which would otherwise be left
    // out. Sorting by name puts capitals first, as in "Setup.xml,created.xml".
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Of the hidden entries only those that begin with ".~" are kept, the mark of a save's own
    // files.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [](const QString& entry) { return entry.startsWith(QLatin1Char('.')) && !entry.startsWith(QLatin1String(".~")); }),
        entries.end());
    // Turns ".~Setup.xml.1a2b.old" into ".~Setup.xml.<inode>.old" and ".~Setup.xml.Ab12Cd" into
    // ".~Setup.xml.XXXXXX". The comma after a name is only looked at and not consumed, so it can
    // open the next match. A tail that is not exactly six letters or digits stays as it is and
    // shows up in a comparison.
    return entries.join(QLatin1Char(','))
        .replace(QRegularExpression(QStringLiteral("(^|,)(\\.~[^,]*\\.)[0-9a-f]+\\.old(?=,|$)")), QStringLiteral("\\1\\2<inode>.old"))
        .replace(QRegularExpression(QStringLiteral("(^|,)(\\.~[^,]*\\.)[A-Za-z0-9]{6}(?=,|$)")), QStringLiteral("\\1\\2XXXXXX"))
        .toUtf8();
}

// Answers "no file" for whatever is not a regular file or a link to one, without opening it:
// opening a FIFO that has no writer would block the test.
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
    // Content that is not the old one is told by its length alone, so a file cut short at 150
    // bytes reads "150 bytes".
    return content == old ? QByteArray("the old content") : QByteArray::number(content.size()) + " bytes";
}

// The step a failed save names, in words a report compares.
QByteArray stepName(File::SaveStep step)
{
    switch (step) {
    case File::SaveStep::Opening:
        return "opening";
    case File::SaveStep::Writing:
        return "writing";
    case File::SaveStep::Flushing:
        return "flushing";
    case File::SaveStep::Restoring:
        return "restoring";
    }
    // Reached when the value is none of the steps above.
    return "no step";
}

// The entries of a folder named by its bytes, which may be no text.
int entryCount(const QByteArray& folder)
{
    int count = 0;
    // A folder that cannot be opened counts as having no entries.
    if (DIR* entries = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(entries))
            count += qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, "..") ? 1 : 0;
        ::closedir(entries);
    }
    return count;
}

// Sets the file's modification time that many seconds back from now.
bool untouchedFor(const QString& path, qint64 seconds)
{
    // The first entry is the access time, the second the modification time; both get the same
    // value. A negative number of seconds dates the file ahead: -3600 puts it an hour into the
    // future.
    timespec times[2] {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    // A link is dated itself, not the file it leads to.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Finds out by trying, since O_TMPFILE depends on the file system. The file made here never has a
// name and is gone once its descriptor is closed.
bool makesUnnamedFiles(const QString& folder)
{
    const int file = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}

// Runs the save in a child that stops at its first write into the folder, or once it has written
// @p written bytes there, and is killed there: what a kill at the worst moment leaves behind.
QByteArray killedAtWrite(const QString& folder, bool unnamedFiles, const std::function<void()>& save, qint64 written = 0)
{
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        // The child shares the test's output, where its log lines would mix with the test's own.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        SystemCallFaults::setFolder(folder);
        // EOPNOTSUPP is the answer of a file system that has no unnamed files. The 0 lets no call
        // through first, and the -1 keeps the fault up for all calls.
        if (!unnamedFiles)
            SystemCallFaults::fail(Call::MakeUnnamed, EOPNOTSUPP, 0, -1);
        SystemCallFaults::stopAfterWriting(written);
        // Should the save come to its end, the child leaves through _exit(), which runs no
        // destructors: the temporary folder belongs to the parent and must not be removed here.
        save();
        ::_exit(0);
    }
    int status = 0;
    // WUNTRACED makes the wait return for a child that has stopped, not just for one that has
    // ended.
    if (::waitpid(child, &status, WUNTRACED) != child)
        return "the child was lost";
    // The child stands still at this point, so the kill that follows hits it at a known place and
    // not at a random one. One that ended instead never reached the write it was meant to stop at.
    if (!WIFSTOPPED(status))
        return "the save ended before it wrote";
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return "killed";
}

// The old content is 98 bytes long and the new one 100. The byte counts in the tables below rest
// on these lengths.
const QByteArray oldContent = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Skin>\n<Value>CommonSkin</Value>\n</Skin>\n</Setup>\n";
const QByteArray newContent = QByteArray(100, 'n');

}

class tst_FileSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // init() and cleanup() run around each row of each test, so a row starts with an empty folder
    // and no fault set.
    void init();
    void cleanup();
    void replacesContentAndLeavesNothingBeside();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void savesThroughALinkToARegularFile();
    void linkTurnedElsewhereNeverReplacesAFifo();
    void keepsPermissions_data();
    void keepsPermissions();
    void keepsOtherHardLinks();
    void keepsAnOwnerItCannotGiveTheFileTo();
    void savesAsTheFolderAllows_data();
    void savesAsTheFolderAllows();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fullFileSystemKeepsEveryOldFile();
    void newFileIsMadeWithItsAccess_data();
    void newFileIsMadeWithItsAccess();
    void newFileLeavesTakenNamesAlone_data();
    void newFileLeavesTakenNamesAlone();
    void cancelledNewFileLeavesNothing();
    void imageIsSavedInTheFormatOfItsSuffix();
    void killedSaveLeavesNothingALaterSaveKeeps_data();
    void killedSaveLeavesNothingALaterSaveKeeps();
    void laterSaveRemovesOnlyAbandonedTemporariesOfItsOwn_data();
    void laterSaveRemovesOnlyAbandonedTemporariesOfItsOwn();
    void savesNamesAsLongAsTheFileSystemAllows_data();
    void savesNamesAsLongAsTheFileSystemAllows();
    void failedCallLeavesTheOldOrTheNewContentAndSaysWhich_data();
    void failedCallLeavesTheOldOrTheNewContentAndSaysWhich();
    void refusesNamesThatCannotBeEncoded_data();
    void refusesNamesThatCannotBeEncoded();
    void killedRewriteIsPutBackByTheNextStart_data();
    void killedRewriteIsPutBackByTheNextStart();
    void rewriteCutShortIsPutBackByTheNextSaveOrReading_data();
    void rewriteCutShortIsPutBackByTheNextSaveOrReading();
    void recoveryTakesOnlyTheCopyOfItsOwnFile_data();
    void recoveryTakesOnlyTheCopyOfItsOwnFile();
    void killedSaveLeavesTheOldOrTheNewContent_data();
    void killedSaveLeavesTheOldOrTheNewContent();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Assigning a new folder in init() destroys the one before and removes it from the disk with
    // all it holds.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FileSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after a failed row too, so a fault or callback set in the test process itself does not
// reach the next one.
void tst_FileSave::cleanup() { SystemCallFaults::clear(); }

void tst_FileSave::replacesContentAndLeavesNothingBeside()
{
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QVERIFY(File::Save(path("Setup.xml"), newContent));
    QCOMPARE(contentOf(path("Setup.xml")), newContent);
    // Empty content is a save like any other: the file stays and holds nothing.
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
    // Starts at a step other than the expected one, so Opening must have been set by the save.
    File::SaveStep step = File::SaveStep::Writing;
    QVERIFY(!File::Save(path("store.xml"), newContent, &step));
    QCOMPARE(step, File::SaveStep::Opening);
    QVERIFY(special.isUnchanged());
    // A new file takes a free name only. Whatever holds the name, even something that is no
    // regular file, is answered with NameTaken and left as it was.
    QCOMPARE(File::SaveNew(path("store.xml"), newContent), File::NewFileResult::NameTaken);
    QVERIFY(special.isUnchanged());
    QCOMPARE(listing(m_dir->path()), QByteArray("store.xml"));
}

// The link must stay a link and the file behind it take the content. A temporary renamed over the
// link would cut it off from its target and leave the target old.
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
    // Another inode shows that the target was replaced by a temporary and not rewritten in place.
    QVERIFY(statusOf(path("real/target.xml")).st_ino != target);
    // The temporary belonged beside the target, in the folder "real", and nothing of it may remain
    // there.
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
    // Hidden but without the "~" of a save's files, so listing() leaves it out should it remain.
    const QByteArray turning = QFile::encodeName(path(".turning"));
    QCOMPARE(::symlink("regular.xml", link.constData()), 0);
    std::atomic<bool> stop { false };
    std::atomic<int> turns { 0 };
    // Turns the link to the FIFO on even counts and to the regular file on odd ones.
    std::thread turner([&] {
        for (int n = 0; !stop; ++n) {
            ::unlink(turning.constData());
            // symlink() cannot replace a name that exists, so the new link is made aside and
            // renamed over the old one. The rename swaps them in one step, and a save finds the
            // link in place at every moment.
            if (::symlink(n % 2 ? "regular.xml" : "fifo.xml", turning.constData()) == 0 && ::rename(turning.constData(), link.constData()) == 0)
                ++turns;
        }
    });
    // How many saves are refused is left to chance, so their warnings cannot be announced one by
    // one and are switched off.
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.core.warning=false"));
    int saved = 0;
    // The loop ends early once the FIFO has been touched, as the test has failed by then.
    for (int attempt = 0; attempt < 400 && fifo.isUnchanged(); ++attempt)
        saved += File::Save(QFile::decodeName(link), newContent) ? 1 : 0;
    // The thread is joined before the first check that follows. A failed check returns from the
    // test, and destroying a thread that still runs would end the whole process.
    stop = true;
    turner.join();
    QLoggingCategory::setFilterRules(QString());
    // Without a single turn the race never took place and the test would prove nothing.
    QVERIFY(turns > 0);
    QVERIFY(fifo.isUnchanged());
    QVERIFY(QFileInfo(path("regular.xml")).isFile());
    // One successful save is enough for the new content, as all of them write the same; with none
    // the old content must stand.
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
    // Linux can drop this bit when a file is written to or changes its owner, so it survives only
    // if the save sees to it after that.
    QTest::newRow("set-user-id") << 04755;
    // Written only where the user may write it anyway: by the administrator.
    QTest::newRow("read-only") << 0444;
}

void tst_FileSave::keepsPermissions()
{
    QFETCH(int, mode);
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QCOMPARE(::chmod(QFile::encodeName(path("Setup.xml")).constData(), mode_t(mode)), 0);
    // Asks the system instead of reading the mode: the administrator may write a 0444 file,
    // another user may not, and the expected outcome follows from the answer.
    const bool writable = ::access(QFile::encodeName(path("Setup.xml")).constData(), W_OK) == 0;
    if (!writable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written: .*/Setup\\.xml cannot be written: .*")));
    QCOMPARE(File::Save(path("Setup.xml"), newContent), writable);
    // A refused save leaves content and mode as they were.
    QCOMPARE(contentOf(path("Setup.xml")), writable ? newContent : oldContent);
    QCOMPARE(int(modeOf(path("Setup.xml"))), mode);
}

// A file with two names must be rewritten in place. A temporary that took over one name would
// leave the other one with the old content, and the two would part.
void tst_FileSave::keepsOtherHardLinks()
{
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    QCOMPARE(::chmod(QFile::encodeName(path("Setup.xml")).constData(), 04750), 0);
    QCOMPARE(::link(QFile::encodeName(path("Setup.xml")).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    const struct stat before = statusOf(path("Setup.xml"));
    QVERIFY(File::Save(path("Setup.xml"), newContent));
    // Five bytes over a hundred: if the file were not cut to its new length, the tail of the
    // longer content would follow "short".
    QVERIFY(File::Save(path("Setup.xml"), "short"));
    const struct stat after = statusOf(path("Setup.xml"));
    // The same inode and still two links: both names lead to the one file.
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
    // An owner other than the administrator who runs the test.
    constexpr uid_t other = 65534;
    QCOMPARE(::chown(QFile::encodeName(file).constData(), other, other), 0);
    // Anyone may write the file, so the child can change its content though it could not give a
    // file of its own to that owner.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const ino_t inode = statusOf(file).st_ino;
    ChildSettings settings;
    // Holds the child to the permissions that an administrator would otherwise pass over.
    settings.boundByPermissions = true;
    // A replacement would belong to whoever saves, so keeping the owner means writing into the
    // file itself. The report shows this as the same inode together with the same owner.
    const QByteArray answer = runInChild(settings, [&] {
        const bool saved = File::Save(file, newContent);
        const struct stat after = statusOf(file);
        return QByteArray(saved ? "saved" : "refused") + (contentOf(file) == newContent ? ", new content" : ", old content")
            + (after.st_ino == inode ? ", same file" : ", another file") + (after.st_uid == other && after.st_gid == other ? ", same owner" : ", another owner")
            + "; " + listing(m_dir->path());
    });
    QCOMPARE(answer, QByteArray("saved, new content, same file, same owner; Setup.xml"));
}

void tst_FileSave::savesAsTheFolderAllows_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QByteArray>("report");
    // Shared by the rows whose folder takes no new entry: there a file that does not exist yet can
    // be saved in no way.
    const QByteArray newRefused = "Not written: new.xml cannot be made: Permission denied";
    // A folder that takes no new file: a file is rewritten in place where it may be written.
    QTest::newRow("a folder that takes no new file, a writable file")
        << 0555 << 0644 << "saved, new content, same file; new file refused; " + newRefused + "; Setup.xml";
    // Both ways are closed, as the folder takes no temporary and the file may not be written. Both
    // saves therefore fail, each with its own warning.
    QTest::newRow("a folder that takes no new file, a read-only file")
        << 0555 << 0444
        << "refused, old content, same file; new file refused; Not written: Setup.xml cannot be written: Permission denied | " + newRefused + "; Setup.xml";
    // Found without being listed, a folder takes a save as it takes a plain new file.
    QTest::newRow("a folder that may be searched and written, not listed")
        << 0311 << 0644 << QByteArray("saved, new content, another file; new file made; Setup.xml,new.xml");
    // Without the right to write in the folder no temporary can be made, so the file is rewritten
    // in place as under 0555.
    QTest::newRow("a folder that may only be searched") << 0111 << 0644 << "saved, new content, same file; new file refused; " + newRefused + "; Setup.xml";
}

void tst_FileSave::savesAsTheFolderAllows()
{
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(QByteArray, report);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    const QString folder = path("locked");
    const QString file = path("locked/Setup.xml");
    QVERIFY(writeAll(file, oldContent));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(fileMode)), 0);
    // The folder is locked last, as the file could not be made inside it afterwards.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    const ino_t inode = statusOf(file).st_ino;
    ChildSettings settings;
    settings.boundByPermissions = true;
    const QByteArray answer = runInChild(settings, [&] {
        // Static because a message handler is a plain function and can capture nothing. Several
        // warnings are joined by " | " in the order in which they come.
        static QByteArray warnings;
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings += (warnings.isEmpty() ? "" : " | ") + message.toUtf8(); });
        const bool saved = File::Save(file, newContent);
        const bool made = File::Save(folder + QStringLiteral("/new.xml"), newContent);
        const QByteArray content = contentOf(file);
        // The folder's path is cut out of the warnings, since the random name of the temporary
        // folder could not be written into the table.
        return QByteArray(saved ? "saved" : "refused")
            + (content == newContent        ? ", new content"
                    : content == oldContent ? ", old content"
                                            : ", other content")
            + (statusOf(file).st_ino == inode ? ", same file" : ", another file") + (made ? "; new file made" : "; new file refused")
            + (warnings.isEmpty() ? QByteArray() : "; " + warnings.replace(QFile::encodeName(folder) + '/', ""));
    });
    // Listed by the test, which the folder's mode may not let the child do.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    // The listing is added here and not in the child, after the folder has been opened again.
    QCOMPARE(answer + "; " + listing(folder), report);
}

void tst_FileSave::fullDiskKeepsTheOldFile_data()
{
    // Chooses what stands there before the save: "new" makes no file, "empty" an empty one, and
    // "linked" gives the file a second name.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("a file replaced") << "replaced" << QByteArray("refused; Setup.xml holds the old content; Setup.xml");
    QTest::newRow("a new file") << "new" << QByteArray("refused; Setup.xml holds no file; ");
    // The copy of the 98 old bytes is written first and already passes the limit of 40, so the
    // save ends before it has touched the file.
    QTest::newRow("a hard-linked file, rewritten in place") << "linked" << QByteArray("refused; Setup.xml holds the old content; Setup.xml,second-name.xml");
    // Here the old content is no bytes at all. A save cut short would read "40 bytes" and a lost
    // file "no file", so neither passes for the old content.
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
    // The limit is set on a child, so the test process can go on writing its own files.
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
    // Small enough to be filled up quickly by the test.
    settings.tmpfsBytes = 64 * 1024;
    const QByteArray answer = runInChild(settings, [&] {
        const QString setup = disk + QStringLiteral("/Setup.xml");
        const QString linked = disk + QStringLiteral("/linked.xml");
        // Filled only after the files are in place, so that they exist whole while nothing more
        // can be added.
        if (!writeAll(setup, oldContent) || !writeAll(linked, oldContent)
            || ::link(QFile::encodeName(linked).constData(), QFile::encodeName(disk + QStringLiteral("/linked-again.xml")).constData()) != 0 || !fillUp(disk))
            return QByteArray("set-up failed: the small disk");
        QByteArray report = File::Save(setup, QByteArray(200, 's')) ? "Setup.xml saved, holds " : "Setup.xml refused, holds ";
        report += described(setup, oldContent);
        // The hard-linked file is to be rewritten in place, for which the copy of its old content
        // needs room as well; the disk has none, and the file keeps its old bytes.
        report += File::Save(linked, QByteArray(5000, 'l')) ? "; linked.xml saved, holds " : "; linked.xml refused, holds ";
        report += described(linked, oldContent);
        report
            += File::SaveNew(disk + QStringLiteral("/export.csv"), QByteArray(200, 'e')) == File::NewFileResult::Failed ? "; export failed" : "; export saved";
        // The filler is still listed and no temporary is: a refused save clears up after itself on
        // a full disk too.
        return report + "; " + listing(disk);
    });
    // Where no small file system can be mounted the test is skipped. Any other failed set-up
    // reaches the comparison below and fails it.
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
    // The umask can only be read by setting another one, so the second call puts the old one back
    // at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Under a umask of 022, for example, 0666 & ~022 gives 0644.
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
    // The first 40 of the 100 bytes fit, so the save fails in the middle of writing and not before
    // it.
    settings.fileSizeLimit = 40;
    const QByteArray answer = runInChild(settings, [&] {
        const File::NewFileResult result = File::SaveNew(path("full.csv"), newContent, access);
        return QByteArray(result == File::NewFileResult::Failed ? "failed; " : "not failed; ") + listing(m_dir->path());
    });
    // Only the file from the first half is listed: neither full.csv nor a temporary is left.
    QCOMPARE(answer, QByteArray("failed; export.csv"));
}

void tst_FileSave::newFileLeavesTakenNamesAlone_data()
{
    addSpecialWriteRows();
    // Added to the shared rows, because a name taken by an ordinary file must be left alone as
    // well, although Save() would replace it.
    QTest::newRow("a regular file") << SpecialFile::AtCap;
}

void tst_FileSave::newFileLeavesTakenNamesAlone()
{
    QFETCH(SpecialFile, kind);
    // The cap equals the length of the content, so the regular file holds the old content with no
    // filling after it.
    const SpecialFileAt special(kind, path("export.csv"), oldContent, oldContent.size());
    QVERIFY(special.isMade());
    QCOMPARE(File::SaveNew(path("export.csv"), newContent, File::NewFileAccess::OwnerOnly), File::NewFileResult::NameTaken);
    QVERIFY(special.isUnchanged());
    if (kind == SpecialFile::AtCap)
        QCOMPARE(contentOf(path("export.csv")), oldContent);
}

// Given up, a new file leaves nothing behind, under its name or beside it; a save not given up
// takes its name.
void tst_FileSave::cancelledNewFileLeavesNothing()
{
    // The flag is already up when the save begins.
    std::atomic<bool> cancelled { true };
    QCOMPARE(File::SaveNew(path("export.csv"), QByteArray(3 << 20, 'e'), File::NewFileAccess::Default, &cancelled), File::NewFileResult::Cancelled);
    QCOMPARE(listing(m_dir->path()), QByteArray());
    // The same flag is passed again, lowered: what counts is its value, not that one was given.
    cancelled = false;
    QCOMPARE(File::SaveNew(path("export.csv"), newContent, File::NewFileAccess::Default, &cancelled), File::NewFileResult::Saved);
    QCOMPARE(contentOf(path("export.csv")), newContent);
}

void tst_FileSave::imageIsSavedInTheFormatOfItsSuffix()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The suffix counts whatever its case: "BMP" is written as a bitmap, whose files begin with
    // the letters BM.
    QVERIFY(File::SaveImage(path("picture.BMP"), image));
    QVERIFY(readAll(path("picture.BMP")).startsWith("BM"));
    QCOMPARE(QImage(path("picture.BMP")).pixelColor(1, 1), QColor(Qt::red));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written: .*/picture\\.unknown cannot be encoded as unknown$")));
    // An image that cannot be encoded leaves no empty file under its name, as the listing shows.
    QVERIFY(!File::SaveImage(path("picture.unknown"), image));
    QCOMPARE(listing(m_dir->path()), QByteArray("picture.BMP"));
}

void tst_FileSave::killedSaveLeavesNothingALaterSaveKeeps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("unnamedFiles");
    // What the folder holds right after the kill, before anything has cleared it up.
    QTest::addColumn<QByteArray>("leftBehind");
    // Unnamed until whole, a temporary that the kill cuts short is gone with the process.
    QTest::newRow("a file replaced") << "Setup.xml" << true << true << QByteArray("Setup.xml");
    QTest::newRow("a new file") << "Setup.xml" << false << true << QByteArray();
    // Where the file system makes no unnamed files, the temporary stays hidden, and a later save
    // of the file removes it.
    QTest::newRow("a file replaced, no unnamed files") << "Setup.xml" << true << false << QByteArray(".~Setup.xml.XXXXXX,Setup.xml");
    QTest::newRow("a new file, no unnamed files") << "Setup.xml" << false << false << QByteArray(".~Setup.xml.XXXXXX");
    // The temporary's name takes 32 bytes of the file's, or a character less rather than cut one in two.
    const QString longName = QLatin1Char('x') + QString(125, QChar(0xe9)) + QStringLiteral(".xml");
    // The name has 1 + 125 * 2 + 4 = 255 bytes. Its first 32 would end in the middle of the
    // sixteenth two-byte character, so the temporary takes x and fifteen of them, 31 bytes.
    QTest::newRow("a name of 255 bytes, its 32nd inside a character, no unnamed files")
        << longName << true << false << (QStringLiteral(".~x") + QString(15, QChar(0xe9)) + QStringLiteral(".XXXXXX,") + longName).toUtf8();
}

void tst_FileSave::killedSaveLeavesNothingALaterSaveKeeps()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(bool, unnamedFiles);
    QFETCH(QByteArray, leftBehind);
    // Without them the kill would leave a hidden temporary, which is what the other rows expect.
    if (unnamedFiles && !makesUnnamedFiles(m_dir->path()))
        QSKIP("The file system of the test's folder makes no unnamed files.");
    const QString file = path(name);
    if (existing)
        QVERIFY(writeAll(file, oldContent));
    // Stopped at its very first write, so a temporary may exist but the file itself has not
    // changed.
    QCOMPARE(killedAtWrite(m_dir->path(), unnamedFiles, [&] { File::Save(file, newContent); }), QByteArray("killed"));
    QCOMPARE(listing(m_dir->path()), leftBehind);
    QCOMPARE(contentOf(file), existing ? oldContent : QByteArray("no file"));

    // Left for ten minutes, the next start, or else the next save, removes it.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        QVERIFY(untouchedFor(path(entry), 10 * 60));
    // The answer is false because no old content had to be put back; the abandoned temporary is
    // removed all the same.
    QVERIFY(!File::RecoverSave(file));
    QCOMPARE(listing(m_dir->path()), existing ? name.toUtf8() : QByteArray());
    // After such a kill the next save works as usual and leaves nothing beside the file.
    QVERIFY(File::Save(file, newContent));
    QCOMPARE(listing(m_dir->path()), name.toUtf8());
    QCOMPARE(contentOf(file), newContent);
}

namespace {

// What stands under the temporary's name when the save looks at it.
enum class Planted { File, LockedFile, HardLinkedFile, Link, Folder, Fifo, OtherUsersFile, SwappedWhileChecked };

}

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// ends before it.
Q_DECLARE_METATYPE(Planted)

void tst_FileSave::laterSaveRemovesOnlyAbandonedTemporariesOfItsOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<qint64>("untouchedSeconds");
    QTest::addColumn<bool>("removed");
    // The pattern of a temporary of Setup.xml: ".~", the file's name, a dot and six letters or
    // digits.
    const QString ours = QStringLiteral(".~Setup.xml.Ab12Cd");
    // Lies on the border: 600 seconds are enough for removal, while the nine minutes further down,
    // 540 seconds, are not.
    QTest::newRow("untouched for ten minutes") << ours << Planted::File << qint64(10 * 60) << true;
    QTest::newRow("untouched for a day") << ours << Planted::File << qint64(24 * 3600) << true;
    QTest::newRow("untouched for nine minutes") << ours << Planted::File << qint64(9 * 60) << false;
    QTest::newRow("just made") << ours << Planted::File << qint64(0) << false;
    // A time in the future gives a negative age, which must not count as old.
    QTest::newRow("dated an hour ahead") << ours << Planted::File << qint64(-3600) << false;
    // Old by its date, but its lock shows that a save is still at work on it.
    QTest::newRow("held by a save that runs") << ours << Planted::LockedFile << qint64(3600) << false;
    QTest::newRow("with another name too") << ours << Planted::HardLinkedFile << qint64(3600) << false;
    QTest::newRow("a link") << ours << Planted::Link << qint64(3600) << false;
    QTest::newRow("a folder") << ours << Planted::Folder << qint64(3600) << false;
    QTest::newRow("a FIFO") << ours << Planted::Fifo << qint64(3600) << false;
    // Only the administrator can give a file to another user, so the row exists only for such a
    // run.
    if (::geteuid() == 0)
        QTest::newRow("another user's") << ours << Planted::OtherUsersFile << qint64(3600) << false;
    QTest::newRow("swapped for the user's file while it is checked") << ours << Planted::SwappedWhileChecked << qint64(3600) << false;
    QTest::newRow("another file's") << QStringLiteral(".~Other.xml.Ab12Cd") << Planted::File << qint64(3600) << false;
    // This row and the three after it each miss the pattern in one place: five letters, seven
    // letters, a sign, no dot. Such a file may be the user's own and stays, however old it is.
    QTest::newRow("a letter short") << QStringLiteral(".~Setup.xml.Ab12C") << Planted::File << qint64(3600) << false;
    QTest::newRow("a letter too many") << QStringLiteral(".~Setup.xml.Ab12Cde") << Planted::File << qint64(3600) << false;
    QTest::newRow("a sign among the letters") << QStringLiteral(".~Setup.xml.Ab12C-") << Planted::File << qint64(3600) << false;
    QTest::newRow("no dot after the stem") << QStringLiteral(".~Setup.xmlxAb12Cd") << Planted::File << qint64(3600) << false;
}

void tst_FileSave::laterSaveRemovesOnlyAbandonedTemporariesOfItsOwn()
{
    QFETCH(QString, name);
    QFETCH(Planted, planted);
    QFETCH(qint64, untouchedSeconds);
    QFETCH(bool, removed);
    QVERIFY(writeAll(path("Setup.xml"), oldContent));
    const QString temporary = path(name);
    const QByteArray bytes = QFile::encodeName(temporary);
    const QByteArray plantedContent = "what was planted";
    // Stays at -1 unless the row locks the file.
    int holder = -1;
    switch (planted) {
    case Planted::File:
    case Planted::LockedFile:
    case Planted::HardLinkedFile:
    case Planted::OtherUsersFile:
    case Planted::SwappedWhileChecked:
        QVERIFY(writeAll(temporary, plantedContent));
        break;
    // The link leads to a regular file, so a check that followed it would take the link for an
    // ordinary temporary.
    case Planted::Link:
        QVERIFY(writeAll(path("target"), plantedContent));
        QCOMPARE(::symlink("target", bytes.constData()), 0);
        break;
    case Planted::Folder:
        QVERIFY(QDir(m_dir->path()).mkdir(name));
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(bytes.constData(), 0600), 0);
        break;
    }
    // The lock belongs to this open descriptor and lasts until it is closed after the save, as if
    // another save were still running.
    if (planted == Planted::LockedFile) {
        holder = ::open(bytes.constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX), 0);
    }
    if (planted == Planted::HardLinkedFile)
        QCOMPARE(::link(bytes.constData(), QFile::encodeName(path("second-name")).constData()), 0);
    if (planted == Planted::OtherUsersFile)
        QCOMPARE(::lchown(bytes.constData(), 65534, 65534), 0);
    const QString users = path("users-file");
    // Just before the save locks the temporary, the user's file is renamed over its name, so the
    // file that was looked at is no longer the one the name leads to. The save has to notice this
    // and leave the file alone.
    if (planted == Planted::SwappedWhileChecked) {
        QVERIFY(writeAll(users, "the user's own"));
        // The user's file is made just as old as the planted one, so its age alone would not keep
        // it.
        QVERIFY(untouchedFor(users, untouchedSeconds));
        SystemCallFaults::setFolder(m_dir->path());
        SystemCallFaults::beforeLock([&] { ::rename(QFile::encodeName(users).constData(), bytes.constData()); });
    }
    // Dated last, since writing the content sets the time to now. Rows with 0 keep the time at
    // which they were made.
    if (untouchedSeconds != 0)
        QVERIFY(untouchedFor(temporary, untouchedSeconds));

    QVERIFY(File::Save(path("Setup.xml"), newContent));
    if (holder >= 0)
        ::close(holder);
    QCOMPARE(contentOf(path("Setup.xml")), newContent);
    // Looks at the name itself without following a link, and its type decides below whether there
    // is content to compare: reading a kept FIFO would block.
    struct stat status { };
    QCOMPARE(::lstat(bytes.constData(), &status) == 0, !removed);
    // The user's file now bears the temporary's name and must still be there, whole.
    if (planted == Planted::SwappedWhileChecked)
        QCOMPARE(contentOf(temporary), QByteArray("the user's own"));
    else if (!removed && S_ISREG(status.st_mode))
        QCOMPARE(contentOf(temporary), plantedContent);
}

void tst_FileSave::savesNamesAsLongAsTheFileSystemAllows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("real");
    // With ".~", a dot and six letters around it, a name of 248 bytes would grow to 257, past the
    // 255 that file systems commonly allow. The temporary takes at most 32 bytes of the name, so
    // its own has at most 2 + 32 + 1 + 6 = 41.
    QTest::newRow("248 bytes") << QString(244, QLatin1Char('s')) + QStringLiteral(".xml") << QString();
    QTest::newRow("249 bytes") << QString(245, QLatin1Char('s')) + QStringLiteral(".xml") << QString();
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('s')) + QStringLiteral(".xml") << QString();
    // 127 * 2 + 1 = 255 bytes in only 128 characters: the limit counts bytes.
    QTest::newRow("255 bytes of two-byte characters and one") << QString(127, QChar(0xe9)) + QLatin1Char('x') << QString();
    // Saved through a link to it, the temporary is named after the file, not the link.
    QTest::newRow("255 bytes behind a short link") << QStringLiteral("link.xml") << QString(251, QLatin1Char('r')) + QStringLiteral(".xml");
}

void tst_FileSave::savesNamesAsLongAsTheFileSystemAllows()
{
    QFETCH(QString, name);
    QFETCH(QString, real);
    // Only the row with a link names a real file; in the other rows the first save below makes the
    // file.
    if (!real.isEmpty()) {
        QVERIFY(writeAll(path(real), oldContent));
        QVERIFY(QFile::link(real, path(name)));
    }
    const QString file = path(name);
    // The first save may have to make the file, the second finds it there, so both cases meet the
    // long name.
    QVERIFY(File::Save(file, oldContent));
    QVERIFY(File::Save(file, newContent));
    QCOMPARE(contentOf(file), newContent);
    // The listing is sorted by name, so "link.xml" comes before the name made of "r".
    QCOMPARE(listing(m_dir->path()), (real.isEmpty() ? name : QStringList { name, real }.join(QLatin1Char(','))).toUtf8());
}

void tst_FileSave::failedCallLeavesTheOldOrTheNewContentAndSaysWhich_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Call>("call");
    // How much goes through before the fault sets in: bytes for writes, whole calls for the
    // others. The next column says how often the call then fails, with -1 for every time.
    QTest::addColumn<qint64>("passing");
    QTest::addColumn<int>("times");
    QTest::addColumn<QByteArray>("report");
    // Longer than the old 98 bytes, so a rewrite in place has to make the file grow.
    const QByteArray longer(300, 'l');
    // Through a file beside it, every failure leaves the old content.
    QTest::newRow("a file replaced, its flush fails") << "replaced" << 0644 << newContent << Call::Fsync << qint64(0) << 1
                                                      << QByteArray("refused (writing); holds the old content; Setup.xml");
    QTest::newRow("a file replaced, its closing fails")
        << "replaced" << 0644 << newContent << Call::Close << qint64(0) << 1 << QByteArray("refused (writing); holds the old content; Setup.xml");
    // Half of the 100 new bytes reach the temporary; the file itself has not been touched.
    QTest::newRow("a file replaced, a write fails half way")
        << "replaced" << 0644 << newContent << Call::Write << qint64(50) << 1 << QByteArray("refused (writing); holds the old content; Setup.xml");
    QTest::newRow("a new file, its flush fails") << "new" << 0644 << newContent << Call::Fsync << qint64(0) << 1
                                                 << QByteArray("refused (writing); holds no file; ");
    QTest::newRow("a new export, its flush fails") << "export" << 0644 << newContent << Call::Fsync << qint64(0) << 1 << QByteArray("refused; holds no file; ");
    QTest::newRow("a new export, its closing fails") << "export" << 0644 << newContent << Call::Close << qint64(0) << 1
                                                     << QByteArray("refused; holds no file; ");
    // Rewritten in place, the new content stands once it is written whole; before, the old is put
    // back. The copy of the old content beside the file comes first: its write and its flush.
    const QByteArray linked = "Setup.xml,second-name.xml";
    const qint64 copied = oldContent.size();
    // The 50 bytes let through all belong to the copy, which needs 98, so the rewrite has not
    // begun.
    QTest::newRow("a hard-linked file, its copy's write fails half way")
        << "linked" << 0644 << newContent << Call::Write << qint64(50) << 1 << "refused (writing); holds the old content; " + linked;
    QTest::newRow("a hard-linked file, its copy's flush fails")
        << "linked" << 0644 << newContent << Call::Fsync << qint64(0) << 1 << "refused (writing); holds the old content; " + linked;
    QTest::newRow("a hard-linked file, its copy cannot be made")
        << "linked" << 0644 << newContent << Call::MakeUnnamed << qint64(0) << 1 << "refused (writing); holds the old content; " + linked;
    // The copy's flush is the first and passes, the file's own is the second and fails. The new
    // content has been written whole by then, so it stays, and the refusal says only that it may
    // not have reached the disk.
    QTest::newRow("a hard-linked file, its flush fails")
        << "linked" << 0644 << newContent << Call::Fsync << qint64(1) << 1 << "refused (flushing); holds the new content; " + linked;
    QTest::newRow("a hard-linked file, its closing fails")
        << "linked" << 0644 << newContent << Call::Close << qint64(0) << 1 << "refused (flushing); holds the new content; " + linked;
    // Five new bytes stand at the start of a file of 98 when the cut to the new length fails; the
    // old content is then put back from the copy.
    QTest::newRow("a hard-linked file made shorter, its truncation fails")
        << "linked" << 0644 << QByteArray("short") << Call::Ftruncate << qint64(0) << 1 << "refused (writing); holds the old content; " + linked;
    // Of the 98 + 50 bytes let through, 98 go to the copy and 50 over the old content. The fault
    // comes only once, so the writes that put the old content back succeed.
    QTest::newRow("a hard-linked file, a write fails half way")
        << "linked" << 0644 << newContent << Call::Write << copied + 50 << 1 << "refused (writing); holds the old content; " + linked;
    // The file has grown to 150 bytes when the write fails, so putting the old content back must
    // also cut it to 98 again.
    QTest::newRow("a hard-linked file made longer, a write fails past its old end")
        << "linked" << 0644 << longer << Call::Write << copied + 150 << 1 << "refused (writing); holds the old content; " + linked;
    // The fault waits for a second truncation. A save that goes well makes only one, so it is not
    // disturbed.
    QTest::newRow("a hard-linked file made shorter, saved")
        << "linked" << 0644 << QByteArray("short") << Call::Ftruncate << qint64(1) << 1 << "saved; holds the new content; " + linked;
    // Where the disk takes no more writes the old content cannot come back now, and the save says
    // so; its copy stays for the next save or reading. Where the user may not read the file, none
    // could be kept.
    QTest::newRow("a hard-linked file made longer, every write fails past its old end")
        << "linked" << 0644 << longer << Call::Write << copied + 150 << -1 << "refused (restoring); holds 150 bytes; .~Setup.xml.<inode>.old," + linked;
    // With mode 0200 the content cannot be read, so there is no copy and the 50 bytes let through
    // go straight into the file. It then holds 50 new bytes and the last 48 old ones, 98 in all.
    QTest::newRow("a hard-linked file the user may not read, a write fails half way")
        << "linked" << 0200 << newContent << Call::Write << qint64(50) << 1 << "refused (restoring); holds 98 bytes; " + linked;
}

void tst_FileSave::failedCallLeavesTheOldOrTheNewContentAndSaysWhich()
{
    QFETCH(QString, setUp);
    QFETCH(int, mode);
    QFETCH(QByteArray, content);
    QFETCH(Call, call);
    QFETCH(qint64, passing);
    QFETCH(int, times);
    QFETCH(QByteArray, report);
    const QString file = path("Setup.xml");
    // The rows "new" and "export" start without a file.
    if (setUp == QLatin1String("replaced") || setUp == QLatin1String("linked")) {
        QVERIFY(writeAll(file, oldContent));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    }
    if (setUp == QLatin1String("linked"))
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    ChildSettings settings;
    // Needed for the row of the unreadable file, which an administrator could read in spite of its
    // mode.
    settings.boundByPermissions = true;
    const QByteArray answer = runInChild(settings, [&] {
        // The faults are set in the child and concern this folder, so the checks in the parent
        // meet none.
        SystemCallFaults::setFolder(m_dir->path());
        SystemCallFaults::fail(call, EIO, passing, times);
        QByteArray result;
        // SaveNew() reports no step, so these rows say just "refused".
        if (setUp == QLatin1String("export")) {
            result = File::SaveNew(file, content) == File::NewFileResult::Saved ? "saved" : "refused";
        } else {
            // Starts at a step that no row expects, so the step in the report must have been set
            // by the save.
            File::SaveStep step = File::SaveStep::Opening;
            result = File::Save(file, content, &step) ? QByteArray("saved") : "refused (" + stepName(step) + ")";
        }
        return result;
    });
    // Read by the test, which may read what the user in the child may not.
    ::chmod(QFile::encodeName(file).constData(), 0644);
    const QByteArray holds = contentOf(file);
    // Hides the function of the same name, because here the new content has to be told from other
    // bytes as well.
    const QByteArray described = holds == oldContent ? QByteArray("the old content")
        : holds == content                           ? QByteArray("the new content")
        : holds == "no file"                         ? holds
                                                     : QByteArray::number(holds.size()) + " bytes";
    QCOMPARE(answer + "; holds " + described + "; " + listing(m_dir->path()), report);
}

void tst_FileSave::refusesNamesThatCannotBeEncoded_data()
{
    QTest::addColumn<QByteArray>("folderBytes");
    QTest::addColumn<QString>("name");
    // Decoded, the folder's name holds U+FFFD, which encodes as bytes of a folder of another name.
    QTest::newRow("a folder whose name is no text") << QByteArray("caf\xe9") << QStringLiteral("Setup.xml");
    // A lone surrogate has no bytes: encoded, it becomes "?".
    QTest::newRow("a lone surrogate") << QByteArray("plain") << QString(QChar(0xd800)) + QStringLiteral("Setup.xml");
}

void tst_FileSave::refusesNamesThatCannotBeEncoded()
{
    QFETCH(QByteArray, folderBytes);
    QFETCH(QString, name);
    // Put together from bytes, since the folder's name may have no form as text that leads back to
    // it.
    const QByteArray real = QFile::encodeName(m_dir->path()) + '/' + folderBytes;
    QCOMPARE(::mkdir(real.constData(), 0755), 0);
    // Removed by its bytes: the temporary folder's own removal goes by text, which cannot name it.
    const std::unique_ptr<const char, std::function<void(const char*)>> removal(real.constData(), ::rmdir);
    const QString folder = QFile::decodeName(real);
    const QString file = folder + QLatin1Char('/') + name;
    // Where the encoded name leads, a folder stands ready: a save that went there would succeed.
    const QByteArray elsewhere = QFile::encodeName(folder);
    // Under the plain name both ways lead to the same folder, which exists already.
    if (elsewhere != real)
        QCOMPARE(::mkdir(elsewhere.constData(), 0755), 0);

    const QRegularExpression refusal(QStringLiteral("^Not written: .* cannot be encoded as a file name$"));
    QTest::ignoreMessage(QtWarningMsg, refusal);
    File::SaveStep step = File::SaveStep::Writing;
    QVERIFY(!File::Save(file, newContent, &step));
    QCOMPARE(step, File::SaveStep::Opening);
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QCOMPARE(File::SaveNew(file, newContent), File::NewFileResult::Failed);
    // The image itself could be encoded, so the refusal must come from the file name.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QVERIFY(!File::SaveImage(file + QStringLiteral(".png"), image));
    // Folders are refused by the same rule: nothing may appear under a name other than the one
    // asked for.
    QVERIFY(!kelui::Dir::MkDir(file + QStringLiteral(".d")));
    QVERIFY(!kelui::Dir::MkPath(file + QStringLiteral(".d/more")));
    // Counted by the folder's bytes, as listing() goes by text and would look into the other
    // folder. That one is checked in the line after.
    QCOMPARE(entryCount(real), 0);
    QCOMPARE(listing(folder), QByteArray());
    QVERIFY(!File::CanBeEncoded(file));
    // Letters beyond ASCII are not the trouble: these have bytes of their own and can be encoded.
    QVERIFY(File::CanBeEncoded(path(QString(QChar(0xe9)) + QStringLiteral("-\u4e2d.xml"))));
}

void tst_FileSave::killedRewriteIsPutBackByTheNextStart_data()
{
    // How many bytes the child may write before it is stopped and killed, the copy's bytes
    // included.
    QTest::addColumn<qint64>("written");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<QByteArray>("killed");
    QTest::addColumn<QByteArray>("started");
    const QByteArray linked = "Setup.xml,second-name.xml";
    // 98, the length of the copy that is written before the file itself is touched.
    const qint64 copied = oldContent.size();
    // The copy is written first, unnamed until whole: a kill then leaves the file as it was.
    QTest::newRow("while its copy is written") << qint64(0) << true << "the old content; " + linked << "the old content; " + linked;
    // Of 98 + 50 bytes the last 50 went over the old content. The length is still 98, but the file
    // is half new and half old, and only the copy holds the old content whole.
    QTest::newRow("half way through the new content") << copied + 50 << true << QByteArray::number(copied) + " bytes; .~Setup.xml.<inode>.old," + linked
                                                      << "the old content; " + linked;
    // Made under a temporary name first, which a later start removes once it is old.
    QTest::newRow("no unnamed files, while its copy is written")
        << qint64(0) << false << "the old content; .~Setup.xml.XXXXXX," + linked << "the old content; .~Setup.xml.XXXXXX," + linked;
    // By now the copy is whole and bears its lasting name, so it no longer matters how it was
    // made.
    QTest::newRow("no unnamed files, half way through the new content")
        << copied + 50 << false << QByteArray::number(copied) + " bytes; .~Setup.xml.<inode>.old," + linked << "the old content; " + linked;
}

// Killed while it writes over a file that has another name, a save leaves beside the file what the
// next start needs to put the old content back.
void tst_FileSave::killedRewriteIsPutBackByTheNextStart()
{
    QFETCH(qint64, written);
    QFETCH(bool, unnamedFiles);
    QFETCH(QByteArray, killed);
    QFETCH(QByteArray, started);
    if (unnamedFiles && !makesUnnamedFiles(m_dir->path()))
        QSKIP("The file system of the test's folder makes no unnamed files.");
    const QString file = path("Setup.xml");
    QVERIFY(writeAll(file, oldContent));
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    QCOMPARE(killedAtWrite(
                 m_dir->path(), unnamedFiles, [&] { File::Save(file, newContent); }, written),
        QByteArray("killed"));
    QCOMPARE(described(file, oldContent) + "; " + listing(m_dir->path()), killed);

    // Where the kill came before the rewrite there is nothing to put back, and no message is
    // expected.
    if (killed != started)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restored: .*/Setup\\.xml holds its old content again")));
    File::RecoverSave(file);
    QCOMPARE(described(file, oldContent) + "; " + listing(m_dir->path()), started);
    // The old content came back into the same file, so the second name shows it as well.
    QCOMPARE(contentOf(path("second-name.xml")), oldContent);
}

void tst_FileSave::rewriteCutShortIsPutBackByTheNextSaveOrReading_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("read again") << "recovery" << QByteArray("put back; holds the old content; Setup.xml,second-name.xml");
    QTest::newRow("read as a store at the next start") << "store" << QByteArray("read; holds the old content; Setup.xml,second-name.xml");
    QTest::newRow("saved again") << "save" << QByteArray("saved; holds the new content; Setup.xml,second-name.xml");
}

// A rewrite in place that the disk stopped half way leaves the file neither old nor new, and its
// copy beside it, which what comes next puts back before anything else.
void tst_FileSave::rewriteCutShortIsPutBackByTheNextSaveOrReading()
{
    QFETCH(QString, next);
    QFETCH(QByteArray, report);
    const QString file = path("Setup.xml");
    QVERIFY(writeAll(file, oldContent));
    // Includes the set-user-id bit, which must still be there after the rewrite and the putting
    // back.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 04750), 0);
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("second-name.xml")).constData()), 0);
    const ino_t inode = statusOf(file).st_ino;
    const QByteArray longer(300, 'l');
    // Only the child meets the faults; what comes next runs in the test process, where writes
    // succeed again.
    const QByteArray cutShort = runInChild(ChildSettings(), [&] {
        SystemCallFaults::setFolder(m_dir->path());
        // 98 bytes go to the copy and 150 into the file, and from then on every write fails,
        // including those that would put the old content back.
        SystemCallFaults::fail(Call::Write, EIO, oldContent.size() + 150, -1);
        File::SaveStep step = File::SaveStep::Opening;
        return File::Save(file, longer, &step) ? QByteArray("saved") : "refused (" + stepName(step) + ")";
    });
    // The starting point of each row: a file neither old nor new and, beside it, the copy that can
    // mend it.
    QCOMPARE(cutShort + "; holds " + described(file, oldContent) + "; " + listing(m_dir->path()),
        QByteArray("refused (restoring); holds 150 bytes; .~Setup.xml.<inode>.old,Setup.xml,second-name.xml"));

    // Announced for all three rows, since each of them first puts the old content back.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restored: .*/Setup\\.xml holds its old content again")));
    QByteArray answer;
    if (next == QLatin1String("recovery")) {
        answer = File::RecoverSave(file) ? "put back" : "not put back";
    } else if (next == QLatin1String("store")) {
        // Loading a store has to mend the file by itself: the 150 bytes left in it are no XML, so
        // the child "Skin" is found only after the old content is back.
        kelui::GenericDS store;
        answer = store.loadXML(file) && store.hasChild(QStringLiteral("Skin")) ? "read" : "not read";
    } else {
        // The save puts the old content back first and then writes the new one over it, so the
        // message comes here too although the new content stands at the end.
        answer = File::Save(file, newContent) ? "saved" : "refused";
    }
    const QByteArray holds = contentOf(file) == newContent ? QByteArray("the new content") : described(file, oldContent);
    QCOMPARE(answer + "; holds " + holds + "; " + listing(m_dir->path()), report);
    QCOMPARE(contentOf(path("second-name.xml")), contentOf(file));
    // All of this happens in the one file: its number, its second name and its mode must be what
    // they were.
    QCOMPARE(statusOf(file).st_ino, inode);
    QCOMPARE(int(modeOf(file)), 04750);
}

namespace {

// What stands under the name of the copy when the recovery looks for it.
enum class Kept { OwnCopy, HeldBySaveThatRuns, Link, HardLinked, AnotherFilesCopy, Folder, OtherUsersCopy };

}

Q_DECLARE_METATYPE(Kept)

void tst_FileSave::recoveryTakesOnlyTheCopyOfItsOwnFile_data()
{
    QTest::addColumn<Kept>("kept");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("the copy its rewrite left") << Kept::OwnCopy << true;
    QTest::newRow("a copy a save that runs holds") << Kept::HeldBySaveThatRuns << false;
    QTest::newRow("a link") << Kept::Link << false;
    QTest::newRow("a file with another name too") << Kept::HardLinked << false;
    // The copy's name holds the number of the file it was made from. If that is not the number of
    // the file now there, the content belongs to something else.
    QTest::newRow("the copy of a file the name held before") << Kept::AnotherFilesCopy << false;
    QTest::newRow("a folder") << Kept::Folder << false;
    if (::geteuid() == 0)
        QTest::newRow("another user's") << Kept::OtherUsersCopy << false;
}

// Whoever may write the folder cannot have a file of theirs written into the user's file, and a
// rewrite that still runs keeps its copy.
void tst_FileSave::recoveryTakesOnlyTheCopyOfItsOwnFile()
{
    QFETCH(Kept, kept);
    QFETCH(bool, putBack);
    const QString file = path("Setup.xml");
    // What a rewrite stopped after 50 bytes leaves: 50 new bytes and the last 48 old ones.
    const QByteArray halfWritten = QByteArray(50, 'n') + oldContent.mid(50);
    QVERIFY(writeAll(file, halfWritten));
    // One more than the file's own number stands for a file that had the name earlier.
    const ino_t inode = statusOf(file).st_ino + (kept == Kept::AnotherFilesCopy ? 1 : 0);
    // The number is written in hexadecimal: for file 255 the copy is ".~Setup.xml.ff.old".
    const QString copy = path(QStringLiteral(".~Setup.xml.") + QString::number(qulonglong(inode), 16) + QStringLiteral(".old"));
    const QByteArray bytes = QFile::encodeName(copy);
    int holder = -1;
    switch (kept) {
    // The target holds exactly the old content, so a recovery that followed the link would
    // succeed, and be wrong.
    case Kept::Link:
        QVERIFY(writeAll(path("elsewhere"), oldContent));
        QCOMPARE(::symlink("elsewhere", bytes.constData()), 0);
        break;
    case Kept::Folder:
        QVERIFY(QDir(m_dir->path()).mkdir(QFileInfo(copy).fileName()));
        break;
    // The remaining rows begin as a proper copy and differ only in the one thing added below: a
    // lock, a second name or another owner.
    default:
        QVERIFY(writeAll(copy, oldContent));
        break;
    }
    if (kept == Kept::HeldBySaveThatRuns) {
        // Reading is enough, as flock() does not ask for write access.
        holder = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX), 0);
    }
    if (kept == Kept::HardLinked)
        QCOMPARE(::link(bytes.constData(), QFile::encodeName(path("second-name")).constData()), 0);
    if (kept == Kept::OtherUsersCopy)
        QCOMPARE(::lchown(bytes.constData(), 65534, 65534), 0);

    if (putBack)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restored: .*/Setup\\.xml holds its old content again")));
    // True only when the old content was put back, so a copy passed over is reported as no
    // recovery.
    QCOMPARE(File::RecoverSave(file), putBack);
    if (holder >= 0)
        ::close(holder);
    // A copy that is passed over leaves the file as it was, even half written.
    QCOMPARE(contentOf(file), putBack ? oldContent : halfWritten);
    struct stat status { };
    // The copy goes once it has served, and whatever was not taken stays under its name.
    QCOMPARE(::lstat(bytes.constData(), &status) == 0, !putBack);
}

void tst_FileSave::killedSaveLeavesTheOldOrTheNewContent_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::newRow("rewritten in place, with another name") << "linked";
    QTest::newRow("replaced") << "replaced";
    QTest::newRow("a new file each time") << "new";
}

// A process saving again and again, killed at random moments: each time the file holds one
// content or the other whole, once what the next start puts back is counted. VESSA_SAVE_KILLS
// names how many kills (300 by hand); the seed is fixed.
void tst_FileSave::killedSaveLeavesTheOldOrTheNewContent()
{
    QFETCH(QString, setUp);
    // Without unnamed files a kill can leave a hidden temporary, which this row counts as a
    // failure.
    if (setUp == QLatin1String("new") && !makesUnnamedFiles(m_dir->path()))
        QSKIP("The file system of the test's folder makes no unnamed files.");
    // An unset or unreadable variable gives 0 and so the 40 kills of an ordinary run.
    const int kills = qEnvironmentVariableIntValue("VESSA_SAVE_KILLS") > 0 ? qEnvironmentVariableIntValue("VESSA_SAVE_KILLS") : 40;
    // Of two lengths, so that the longer one written half over the shorter, or the shorter over the
    // longer and not yet cut, reads as neither.
    const QByteArray one(256 * 1024, 'o');
    const QByteArray other(64 * 1024, 't');
    const QString file = path("Setup.xml");
    const QString second = path("second-name.xml");
    if (setUp != QLatin1String("new"))
        QVERIFY(writeAll(file, one));
    if (setUp == QLatin1String("linked"))
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()), 0);
    // Valid for all rounds of the linked row, whose file is only rewritten in place. A replaced
    // file gets another number with each save.
    const ino_t inode = statusOf(file).st_ino;
    QRandomGenerator random(73);
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.core.warning=false"));
    // In order: times the first content stood, times the second did, and times the old one was put
    // back. The row of new files uses the first place for how many there are.
    int held[3] {};
    for (int kill = 0; kill < kills; ++kill) {
        // Through this pipe the child tells that it runs, so that the random delay is spent on
        // saves and not on the start of the process.
        int started[2];
        QCOMPARE(::pipe2(started, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            ::close(started[0]);
            if (::write(started[1], "s", 1) != 1)
                ::_exit(1);
            // Has no end: the child leaves the loop only by being killed, so it never returns into
            // the test's code.
            for (int save = 0;; ++save) {
                // Round and count make each name new, so this row never replaces a file.
                if (setUp == QLatin1String("new"))
                    File::Save(path(QStringLiteral("new-%1-%2.xml").arg(kill).arg(save)), one);
                else
                    File::Save(file, save % 2 ? one : other);
            }
        }
        ::close(started[1]);
        char mark = 0;
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and fails the check instead of waiting for ever.
        QCOMPARE(::read(started[0], &mark, 1), ssize_t(1));
        ::close(started[0]);
        // The moment of the kill is what the test chooses at random, not a wait for anything.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(100, 20000)));
        QCOMPARE(::kill(child, SIGKILL), 0);
        int status = 0;
        // Once the child is reaped none of its code runs and its locks are gone, so the recovery
        // is not kept away from the copy.
        QCOMPARE(::waitpid(child, &status, 0), child);

        if (setUp == QLatin1String("new")) {
            const QStringList made = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
            // Looks at the files of all rounds so far, not just of the last one. A hidden entry
            // would be a temporary left by the kill.
            for (const QString& name : made) {
                QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
                QVERIFY2(contentOf(path(name)) == one, qPrintable(name + QStringLiteral(": ") + QString::fromLatin1(described(path(name), one))));
            }
            // Set and not added up, since the listing already counts the files of the earlier
            // rounds.
            held[0] = made.size();
            continue;
        }
        // What the next start does before it reads the file.
        const bool putBack = File::RecoverSave(file);
        const QByteArray content = contentOf(file);
        QVERIFY2(content == one || content == other, qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(QString::fromLatin1(described(file, one)))));
        // A recovery counts as the third case whichever content it brought back; otherwise the
        // first content counts in place 0 and the second in place 1.
        ++held[putBack ? 2 : content == one ? 0 : 1];
        if (setUp == QLatin1String("linked")) {
            // Through all the kills the two names must go on sharing the one file, with no copy
            // left once the recovery has run.
            QCOMPARE(statusOf(file).st_ino, inode);
            QCOMPARE(contentOf(second), content);
            QCOMPARE(listing(m_dir->path()), QByteArray("Setup.xml,second-name.xml"));
        }
    }
    QLoggingCategory::setFilterRules(QString());
    if (setUp == QLatin1String("new"))
        qInfo("%d kills: %d new files, each whole, none beside them", kills, held[0]);
    else
        qInfo("%d kills: %d times one content, %d times the other, %d times the old put back", kills, held[0], held[1], held[2]);
    // A replacement killed between naming its file and putting it in place leaves it beside; ten
    // minutes on, the next start removes it.
    if (setUp == QLatin1String("replaced")) {
        // Aged by ten minutes instead of waiting for them. The file itself is dated back too,
        // which does it no harm.
        for (const QString& entry : QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(untouchedFor(path(entry), 10 * 60));
        File::RecoverSave(file);
        QCOMPARE(listing(m_dir->path()), QByteArray("Setup.xml"));
    }
}

QTEST_GUILESS_MAIN(tst_FileSave)
#include "tst_FileSave.moc"
