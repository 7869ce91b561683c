#include "File.h"

#include "CoreLogging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#ifdef Q_OS_LINUX
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace kelui {

bool File::CanBeEncoded(const QString& path)
{
#ifdef Q_OS_UNIX
    // Decoding puts U+FFFD for bytes that are no text in the system's encoding: a name holding it
    // most likely came from such bytes, and encoded again it names another file.
    return !path.contains(QChar(QChar::ReplacementCharacter)) && QFile::decodeName(QFile::encodeName(path)) == path;
#else
    Q_UNUSED(path)
    return true;
#endif
}

#ifdef Q_OS_LINUX

namespace {

    // A descriptor that closes itself.
    class Descriptor {
    public:
        explicit Descriptor(int descriptor = -1)
            : m_descriptor(descriptor)
        {
        }
        ~Descriptor()
        {
            if (m_descriptor >= 0)
                ::close(m_descriptor);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        int get() const { return m_descriptor; }
        explicit operator bool() const { return m_descriptor >= 0; }
        void reset(int descriptor = -1)
        {
            if (m_descriptor >= 0)
                ::close(m_descriptor);
            m_descriptor = descriptor;
        }
        // Closed by the caller, who needs to know whether closing failed.
        int release() { return std::exchange(m_descriptor, -1); }

    private:
        int m_descriptor;
    };

    bool sameFile(const struct stat& one, const struct stat& other) { return one.st_dev == other.st_dev && one.st_ino == other.st_ino; }

    QString systemError(int error) { return qt_error_string(error); }

    // 0 when every byte was written, otherwise the error; @p written, when given, receives how many were.
    int writeAll(int descriptor, const QByteArray& bytes, qint64* written = nullptr)
    {
        const char* data = bytes.constData();
        qint64 left = bytes.size();
        int error = 0;
        while (left > 0) {
            const ssize_t done = ::write(descriptor, data, size_t(qMin<qint64>(left, 1 << 30)));
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                error = errno;
                break;
            }
            data += done;
            left -= done;
        }
        if (written)
            *written = bytes.size() - left;
        return error;
    }

    // 0 when the file holds its bytes on disk and is closed, otherwise the error. The flush to disk
    // is where some file systems first tell that they had no room.
    int finish(Descriptor& file)
    {
        if (::fsync(file.get()) != 0)
            return errno;
        return ::close(file.release()) == 0 ? 0 : errno;
    }

    // Up to @p length bytes from @p offset (the start of the file) into @p bytes: 0, or the error.
    int readStart(int descriptor, qint64 length, QByteArray& bytes, qint64 offset = 0)
    {
        bytes.resize(int(length));
        qint64 done = 0;
        while (done < length) {
            const ssize_t got = ::pread(descriptor, bytes.data() + done, size_t(length - done), off_t(offset + done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (got == 0)
                break;
            done += got;
        }
        bytes.truncate(int(done));
        return 0;
    }

    // Puts the old bytes back over the @p written new ones and the old length back, on disk: true
    // when the file holds its old content again.
    bool writeBack(int descriptor, const QByteArray& oldStart, qint64 written, off_t oldSize)
    {
        struct stat now { };
        return ::lseek(descriptor, 0, SEEK_SET) == 0 && writeAll(descriptor, oldStart.left(int(qMin<qint64>(written, oldStart.size())))) == 0
            && ::fstat(descriptor, &now) == 0 && (now.st_size <= oldSize || ::ftruncate(descriptor, oldSize) == 0) && ::fsync(descriptor) == 0;
    }

    struct Location {
        QByteArray folder;
        QByteArray name;
    };

    Location split(const QByteArray& path)
    {
        const int slash = path.lastIndexOf('/');
        if (slash < 0)
            return { QByteArrayLiteral("."), path };
        return { slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1) };
    }

    bool isFileName(const QByteArray& name) { return !name.isEmpty() && name != "." && name != ".."; }

    // Where the opened file lies: its folder and its own name there, not a link's.
    QByteArray realPath(int descriptor, const QByteArray& path)
    {
        char buffer[PATH_MAX + 1];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
        const ssize_t length = ::readlink(link.constData(), buffer, PATH_MAX);
        if (length > 0 && buffer[0] == '/')
            return QByteArray(buffer, int(length));
        // Without /proc the name is resolved once more; the caller checks that it finds the same file.
        char* resolved = ::realpath(path.constData(), nullptr);
        const QByteArray real = resolved ? QByteArray(resolved) : QByteArray();
        ::free(resolved);
        return real;
    }

    // A save's temporary that may outlast it (the save killed, the machine stopped) is hidden beside
    // its file under a name a later save of the same file recognises: a short stem of the file's
    // name, so that the name fits however long the file's is, then random letters.
    constexpr int temporaryStemBytes = 32;
    constexpr int temporaryLetterCount = 6;
    const char temporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A temporary untouched for this long belongs to no save that is still writing it, even one on
    // another machine sharing the folder, which may not see the lock a save holds.
    constexpr std::time_t abandonedAfterSeconds = 10 * 60;

    QByteArray temporaryPrefix(const QByteArray& name)
    {
        // Cut before a character, never inside one, so that the stem stays text where the name is.
        int length = qMin(name.size(), temporaryStemBytes);
        while (length > 0 && length < name.size() && (uchar(name.at(length)) & 0xc0) == 0x80)
            --length;
        return ".~" + name.left(length) + '.';
    }

    bool isTemporaryName(const QByteArray& entry, const QByteArray& prefix)
    {
        if (entry.size() != prefix.size() + temporaryLetterCount || !entry.startsWith(prefix))
            return false;
        for (int i = prefix.size(); i < entry.size(); ++i) {
            if (!std::strchr(temporaryLetters, entry.at(i)))
                return false;
        }
        return true;
    }

    // Tries temporary names until @p make takes a free one: 0, or the error of @p make (EEXIST
    // for a name that is taken).
    int takeFreeName(const QByteArray& prefix, const std::function<int(const QByteArray&)>& make, QByteArray& taken)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = prefix;
            for (int i = 0; i < temporaryLetterCount; ++i)
                candidate += temporaryLetters[QRandomGenerator::global()->bounded(int(sizeof temporaryLetters - 1))];
            const int error = make(candidate);
            if (!error)
                taken = candidate;
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    // What a temporary left behind looks like from its status: this user's regular file, of one
    // name, untouched long enough (one that claims to come from the future is not).
    bool looksAbandoned(const struct stat& status, const timespec& now)
    {
        return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1 && now.tv_sec - status.st_mtim.tv_sec >= abandonedAfterSeconds;
    }

    void removeIfAbandoned(int folder, const QByteArray& name, const timespec& now)
    {
        struct stat seen { };
        if (::fstatat(folder, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !looksAbandoned(seen, now))
            return;
        // Opened without following a link or waiting, and checked to be what was looked at: a save
        // locks its temporary while it lives, so one that nobody holds belongs to no running save.
        Descriptor file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file)
            file.reset(::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened { };
        if (!file || ::fstat(file.get(), &opened) != 0 || !sameFile(opened, seen) || !looksAbandoned(opened, now)
            || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            return;
        // The name is looked at once more right before it goes, so that a file swapped in under it
        // meanwhile stays. No call removes a name only while it holds a given file; in the moment
        // left, only someone who may write the folder can swap it, and a name they put there they
        // may remove themselves.
        struct stat there { };
        if (::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, opened))
            ::unlinkat(folder, name.constData(), 0);
    }

    // The temporaries of the file that earlier saves left behind. A folder that cannot be listed
    // keeps them.
    void removeAbandonedTemporaries(int folder, const QByteArray& name)
    {
        const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listed < 0)
            return;
        DIR* entries = ::fdopendir(listed);
        if (!entries) {
            ::close(listed);
            return;
        }
        const QByteArray prefix = temporaryPrefix(name);
        std::vector<QByteArray> found;
        while (const dirent* entry = ::readdir(entries)) {
            const QByteArray entryName = QByteArray::fromRawData(entry->d_name, int(qstrlen(entry->d_name)));
            if (isTemporaryName(entryName, prefix))
                found.emplace_back(entry->d_name);
        }
        ::closedir(entries);
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        for (const QByteArray& temporary : found)
            removeIfAbandoned(folder, temporary, now);
    }

    // The copy of its old content that a rewrite in place keeps beside the file until the new
    // content is whole on disk: named after the file, as its temporaries are, and after the file
    // itself, so that a file put under the name meanwhile never takes another's old content.
    QByteArray copyName(const QByteArray& name, ino_t file) { return temporaryPrefix(name) + QByteArray::number(qulonglong(file), 16) + ".old"; }

    // Every byte of @p from, @p size of them, written from the current offset of @p to: 0, or the error.
    int copyBytes(int from, int to, off_t size)
    {
        constexpr qint64 chunk = 64 * 1024;
        QByteArray bytes;
        for (qint64 done = 0; done < size;) {
            if (const int error = readStart(from, qMin<qint64>(chunk, size - done), bytes, done))
                return error;
            // Shorter than it was when looked at: another hand changed it.
            if (bytes.isEmpty())
                return EIO;
            if (const int error = writeAll(to, bytes))
                return error;
            done += bytes.size();
        }
        return 0;
    }

    // Where the regular file @p found leads to lies: its folder and its own name there, not a link's;
    // false when the name found there no longer holds it.
    bool locate(int found, const QByteArray& path, const struct stat& file, Descriptor& folder, QByteArray& name)
    {
        const QByteArray real = realPath(found, path);
        const Location location = split(real);
        if (real.isEmpty() || !isFileName(location.name))
            return false;
        folder.reset(::open(location.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat there { };
        if (!folder || ::fstatat(folder.get(), location.name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, file))
            return false;
        name = location.name;
        return true;
    }

    void flushFolder(int folder)
    {
        const Descriptor listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (listed)
            ::fsync(listed.get());
    }

    // Removes the name while it holds @p file: a file swapped in under it meanwhile stays.
    void removeIfSame(int folder, const QByteArray& name, const struct stat& file)
    {
        struct stat there { };
        if (::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, file) && ::unlinkat(folder, name.constData(), 0) == 0)
            flushFolder(folder);
    }

    enum class Restoring { NoCopy, Restored, Failed };

    // Puts back the old content of @p file, named @p name in @p folder, that a rewrite in place cut
    // short kept beside it, and removes the copy once the file holds it on disk.
    Restoring restoreCopy(int folder, const QByteArray& name, const struct stat& file, const QString& path)
    {
        const QByteArray copy = copyName(name, file.st_ino);
        struct stat seen { };
        if (::fstatat(folder, copy.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
            return Restoring::NoCopy;
        // Only what a save of this user made, a regular file of one name: another user who may write
        // the folder cannot have a file of theirs written into this one.
        Descriptor kept(::openat(folder, copy.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened { };
        if (!kept || ::fstat(kept.get(), &opened) != 0 || !sameFile(opened, seen) || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()
            || opened.st_nlink != 1)
            return Restoring::NoCopy;
        // Held by the rewrite that made it, which still runs.
        if (::flock(kept.get(), LOCK_EX | LOCK_NB) != 0)
            return Restoring::NoCopy;
        const auto fail = [&path](int error) {
            qCWarning(lcQuillonCore, "Damaged: %s was written over in place by a save that was cut short; its old content beside it cannot be put back: %s",
                qUtf8Printable(path), qUtf8Printable(systemError(error)));
            return Restoring::Failed;
        };
        Descriptor target(::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!target)
            return fail(errno);
        struct stat now { };
        if (::fstat(target.get(), &now) != 0 || !sameFile(now, file))
            return fail(ESTALE);
        int error = 0;
        if (opened.st_size > 0 && ::fallocate(target.get(), FALLOC_FL_KEEP_SIZE, 0, opened.st_size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
            error = errno;
        if (!error)
            error = copyBytes(kept.get(), target.get(), opened.st_size);
        if (!error && ::ftruncate(target.get(), opened.st_size) != 0)
            error = errno;
        if (error)
            return fail(error);
        // Writing cleared the set-user and set-group bits: given back where this user may.
        if (::fstat(target.get(), &now) == 0 && now.st_mode != file.st_mode)
            ::fchmod(target.get(), file.st_mode & 07777);
        if (const int unflushed = finish(target))
            return fail(unflushed);
        removeIfSame(folder, copy, opened);
        qCWarning(lcQuillonCore, "Restored: %s holds its old content again, which a save cut short while it rewrote the file in place kept beside it",
            qUtf8Printable(path));
        return Restoring::Restored;
    }

    class Saving {
    public:
        Saving(const QString& path, const QByteArray& bytes, File::SaveStep* failedStep)
            : m_path(path)
            , m_bytes(bytes)
            , m_failedStep(failedStep)
        {
        }

        bool run();

    private:
        bool refuse(File::SaveStep step, const QString& reason) { return report(step, "Not written: %s %s", reason); }
        bool report(File::SaveStep step, const char* format, const QString& reason)
        {
            qCWarning(lcQuillonCore, format, qUtf8Printable(m_path), qUtf8Printable(reason));
            if (m_failedStep)
                *m_failedStep = step;
            return false;
        }
        bool failed(int error) { return refuse(File::SaveStep::Writing, QStringLiteral("cannot be written: ") + systemError(error)); }
        bool changed() { return refuse(File::SaveStep::Writing, QStringLiteral("was changed while it was saved")); }
        bool unconfirmed(int error)
        {
            return report(File::SaveStep::Flushing, "Written unconfirmed: %s holds the new content, but the disk did not confirm it: %s", systemError(error));
        }
        bool damaged(int error)
        {
            if (!m_copyName.isEmpty())
                return report(File::SaveStep::Restoring,
                    "Damaged: %s was written over in place and holds neither its old nor its new content whole, until its next save or reading "
                    "puts back the old content kept beside it: %s",
                    systemError(error));
            return report(
                File::SaveStep::Restoring, "Damaged: %s was written over in place and holds neither its old nor its new content whole: %s", systemError(error));
        }

        bool openFolder(const QByteArray& folder);
        bool createFile();
        enum class InPlace { Done, Failed, NoReservation };
        bool replace(const struct stat& old, bool inPlaceForOwner);
        bool inPlace(const struct stat& old, bool replaceWithoutReservation);
        InPlace rewriteInPlace(const struct stat& old);
        enum class Copy { Kept, NoRoom, Failed };
        Copy keepCopy(int file, const struct stat& opened);
        int nameCopy(const QByteArray& name);
        int makeTemporary(mode_t mode);
        int nameTemporary();
        bool fillTemporary(std::optional<mode_t> mode = std::nullopt);
        bool closeTemporary();
        bool renameAfterCheck(const struct stat* old);
        // The name goes before the descriptor, so that the lock holds as long as the name lives.
        void dropTemporary()
        {
            if (!m_temporaryName.isEmpty())
                ::unlinkat(m_folder.get(), m_temporaryName.constData(), 0);
            m_temporaryName.clear();
            m_temporary.reset();
        }
        bool fail(int error)
        {
            dropTemporary();
            return failed(error);
        }
        bool changedMeanwhile()
        {
            dropTemporary();
            return changed();
        }
        bool installed()
        {
            // The file itself is on disk already; the flush of the folder makes its new name last.
            // Where the folder cannot be read (searched and written only) or fails it, a crash may
            // bring back the old file under the name, which is whole too.
            flushFolder(m_folder.get());
            return true;
        }
        // The copy goes once the file holds whole content on disk; its descriptor, and with it the
        // lock that tells a later save that this one runs, goes after its name.
        void dropCopy()
        {
            if (!m_copyName.isEmpty())
                removeIfSame(m_folder.get(), m_copyName, m_copy);
            m_copyName.clear();
            m_temporary.reset();
        }

        const QString& m_path;
        const QByteArray& m_bytes;
        File::SaveStep* m_failedStep;
        Descriptor m_folder;
        QByteArray m_name;
        Descriptor m_temporary;
        // Empty while the temporary has no name.
        QByteArray m_temporaryName;
        // The copy of the old content that a rewrite in place keeps, while it is kept; its
        // descriptor is the temporary's.
        QByteArray m_copyName;
        struct stat m_copy { };
    };

    bool Saving::run()
    {
        if (!File::CanBeEncoded(m_path))
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be encoded as a file name"));
        const QByteArray path = QFile::encodeName(m_path);
        if (path.isEmpty())
            return refuse(File::SaveStep::Opening, QStringLiteral("is no file name"));
        // What the name leads to is looked at once, without opening it for reading or writing, and
        // every later step works on what was found there: a link turned towards a device or FIFO
        // meanwhile cannot bring the new file over it.
        const Descriptor found(::open(path.constData(), O_PATH | O_CLOEXEC));
        if (!found) {
            const int error = errno;
            struct stat link { };
            if (error == ENOENT && ::lstat(path.constData(), &link) == 0)
                return refuse(File::SaveStep::Opening, QStringLiteral("is a link to nothing"));
            if (error != ENOENT)
                return refuse(File::SaveStep::Opening, QStringLiteral("cannot be opened: ") + systemError(error));
            const Location location = split(path);
            if (!isFileName(location.name))
                return refuse(File::SaveStep::Opening, QStringLiteral("is no file name"));
            if (!openFolder(location.folder))
                return refuse(File::SaveStep::Opening, QStringLiteral("cannot be made: ") + systemError(errno));
            m_name = location.name;
            return createFile();
        }
        struct stat old { };
        if (::fstat(found.get(), &old) != 0)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be opened: ") + systemError(errno));
        if (!S_ISREG(old.st_mode))
            return refuse(File::SaveStep::Opening, QStringLiteral("is not a regular file"));
        if (!locate(found.get(), path, old, m_folder, m_name))
            return changed();
        // The old content that a rewrite in place cut short kept beside the file goes back first,
        // so that this save, should it fail, leaves it whole.
        restoreCopy(m_folder.get(), m_name, old, m_path);
        // As the file's own permissions say: replacing it needs only the folder's.
        if (::faccessat(m_folder.get(), m_name.constData(), W_OK, AT_EACCESS) != 0)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be written: ") + systemError(errno));
        // Replaced, the file would leave its other names holding the old content.
        if (old.st_nlink > 1)
            return inPlace(old, true);
        return replace(old, true);
    }

    // Only found, neither opened for reading nor listed: a folder that the user may search and
    // write but not list takes a save as it takes any new file.
    bool Saving::openFolder(const QByteArray& folder)
    {
        m_folder.reset(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        return bool(m_folder);
    }

    bool Saving::createFile()
    {
        removeAbandonedTemporaries(m_folder.get(), m_name);
        // Made with the permissions any new file of the process gets.
        if (const int error = makeTemporary(0666))
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be made: ") + systemError(error));
        if (!fillTemporary())
            return false;
        // Unnamed until now, the file takes its own name at once, which a link takes only while it
        // is free: whatever appeared under it meanwhile was never looked at, and stays.
        if (m_temporaryName.isEmpty()) {
            const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(m_temporary.get());
            struct stat made { };
            if (::fstat(m_temporary.get(), &made) != 0 || ::linkat(AT_FDCWD, unnamed.constData(), m_folder.get(), m_name.constData(), AT_SYMLINK_FOLLOW) != 0)
                return errno == EEXIST ? changedMeanwhile() : fail(errno);
            if (::close(m_temporary.release()) != 0) {
                const int error = errno;
                removeIfSame(m_folder.get(), m_name, made);
                return failed(error);
            }
            return installed();
        }
        if (!closeTemporary())
            return false;
#ifdef RENAME_NOREPLACE
        if (::renameat2(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData(), RENAME_NOREPLACE) == 0)
            return installed();
        if (errno == EEXIST)
            return changedMeanwhile();
        if (errno != EINVAL && errno != ENOSYS)
            return fail(errno);
#endif
        // A link takes a free name only, as that rename does.
        if (::linkat(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData(), 0) == 0) {
            dropTemporary();
            return installed();
        }
        if (errno == EEXIST)
            return changedMeanwhile();
        return renameAfterCheck(nullptr);
    }

    bool Saving::replace(const struct stat& old, bool inPlaceForOwner)
    {
        removeAbandonedTemporaries(m_folder.get(), m_name);
        if (const int error = makeTemporary(0600)) {
            // A folder that takes no new file still lets a writable file be rewritten.
            if (error == EACCES || error == EPERM)
                return inPlace(old, false);
            return refuse(File::SaveStep::Writing, QStringLiteral("cannot be written beside: ") + systemError(error));
        }
        // Owner and group first: changing them clears the set-user and set-group bits. A file
        // whose owner this user cannot give away is rewritten in place where it can be.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(m_temporary.get(), old.st_uid, old.st_gid) != 0 && inPlaceForOwner) {
            dropTemporary();
            return inPlace(old, true);
        }
        if (!fillTemporary(old.st_mode & 07777))
            return false;
        if (m_temporaryName.isEmpty()) {
            if (const int error = nameTemporary())
                return fail(error);
        }
        if (!closeTemporary())
            return false;
#ifdef RENAME_EXCHANGE
        // Exchanged, not renamed over: what comes out is checked to be the file that was looked at,
        // and put back when it is not. Gone already, it was taken by another hand: the name holds
        // the new file all the same.
        if (::renameat2(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData(), RENAME_EXCHANGE) == 0) {
            struct stat out { };
            if (::fstatat(m_folder.get(), m_temporaryName.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0 && !sameFile(out, old)) {
                ::renameat2(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData(), RENAME_EXCHANGE);
                return changedMeanwhile();
            }
            dropTemporary();
            return installed();
        }
        if (errno != EINVAL && errno != ENOSYS)
            return fail(errno);
#endif
        return renameAfterCheck(&old);
    }

    // A new file beside the one it is to replace, that nobody else has opened: without a name until
    // it is whole and on disk where the file system makes such files, so that a save cut short
    // leaves nothing behind, else under a temporary name from the start. 0, or the error.
    int Saving::makeTemporary(mode_t mode)
    {
        // Such a file is named through /proc, without which only the administrator could name it.
        if (::access("/proc/self/fd", X_OK) == 0) {
            m_temporary.reset(::openat(m_folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            // Refused by the file system or by a kernel that makes no such files, not by the folder.
            if (!m_temporary && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
        if (!m_temporary) {
            const int error = takeFreeName(
                temporaryPrefix(m_name),
                [this, mode](const QByteArray& candidate) {
                    m_temporary.reset(::openat(m_folder.get(), candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
                    return m_temporary ? 0 : errno;
                },
                m_temporaryName);
            if (error)
                return error;
        }
        // Held while the save lives: a later save removes only temporaries that nobody holds.
        ::flock(m_temporary.get(), LOCK_EX);
        return 0;
    }

    int Saving::nameTemporary()
    {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(m_temporary.get());
        return takeFreeName(
            temporaryPrefix(m_name),
            [this, &unnamed](const QByteArray& candidate) {
                return ::linkat(AT_FDCWD, unnamed.constData(), m_folder.get(), candidate.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
            },
            m_temporaryName);
    }

    bool Saving::fillTemporary(std::optional<mode_t> mode)
    {
        int error = writeAll(m_temporary.get(), m_bytes);
        // The mode as it was, not as Qt's permission flags would rebuild it for the administrator;
        // set after writing, since writing clears the set-user and set-group bits.
        if (!error && mode && ::fchmod(m_temporary.get(), *mode) != 0)
            error = errno;
        // The flush to disk is where some file systems first tell that they had no room.
        if (!error && ::fsync(m_temporary.get()) != 0)
            error = errno;
        return !error || fail(error);
    }

    // Some file systems tell only at the close that the writes failed.
    bool Saving::closeTemporary() { return ::close(m_temporary.release()) == 0 || fail(errno); }

    // Where the file system has no way to rename atomically on a condition, the name is checked as
    // close to the rename as it gets: it must still hold the old file, or nothing for a new one.
    bool Saving::renameAfterCheck(const struct stat* old)
    {
        struct stat there { };
        const bool taken = ::fstatat(m_folder.get(), m_name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
        if (old ? !taken || !sameFile(there, *old) : taken)
            return changedMeanwhile();
        if (::renameat(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData()) != 0)
            return fail(errno);
        m_temporaryName.clear();
        return installed();
    }

    bool Saving::inPlace(const struct stat& old, bool replaceWithoutReservation)
    {
        switch (rewriteInPlace(old)) {
        case InPlace::Done:
            return true;
        case InPlace::Failed:
            return false;
        case InPlace::NoReservation:
            break;
        }
        // Where no room can be reserved, a link or the owner is rather lost than the old content.
        if (replaceWithoutReservation)
            return replace(old, false);
        return refuse(File::SaveStep::Writing, QStringLiteral("cannot be rewritten in place: its file system reserves no room"));
    }

    Saving::InPlace Saving::rewriteInPlace(const struct stat& old)
    {
        // Opened for reading too where the user may read it, so that the old bytes can be put back.
        Descriptor file(::openat(m_folder.get(), m_name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        const bool readable = bool(file);
        if (!file && errno == EACCES)
            file.reset(::openat(m_folder.get(), m_name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file) {
            refuse(File::SaveStep::Opening, QStringLiteral("cannot be written: ") + systemError(errno));
            return InPlace::Failed;
        }
        struct stat opened { };
        if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, old)) {
            changed();
            return InPlace::Failed;
        }
        // Written over, the old content is gone with the first byte: only a write the disk cannot
        // refuse half way is begun, with its room reserved and within the process's size limit.
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(m_bytes.size()) > limit.rlim_cur) {
            refuse(File::SaveStep::Writing, QStringLiteral("cannot be rewritten in place: ") + systemError(EFBIG));
            return InPlace::Failed;
        }
        if (!m_bytes.isEmpty() && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(m_bytes.size())) != 0) {
            if (errno == EOPNOTSUPP || errno == ENOSYS)
                return InPlace::NoReservation;
            refuse(File::SaveStep::Writing, QStringLiteral("cannot be rewritten in place: ") + systemError(errno));
            return InPlace::Failed;
        }
        // The old bytes the new ones cover, to put back should the disk fail all the same (an I/O
        // error, a file system turned read-only): the file then holds its old content, not a mix.
        QByteArray oldStart;
        if (readable) {
            if (const int error = readStart(file.get(), qMin<qint64>(m_bytes.size(), opened.st_size), oldStart)) {
                refuse(File::SaveStep::Writing, QStringLiteral("cannot be rewritten in place: its content cannot be read: ") + systemError(error));
                return InPlace::Failed;
            }
            // And the old content whole beside the file, for the next save or reading of the file to
            // put back should this save be cut short (the process killed) while it writes.
            if (keepCopy(file.get(), opened) == Copy::Failed)
                return InPlace::Failed;
        }
        qint64 written = 0;
        int error = writeAll(file.get(), m_bytes, &written);
        struct stat grown { };
        if (!error && (::fstat(file.get(), &grown) != 0 || (grown.st_size > off_t(m_bytes.size()) && ::ftruncate(file.get(), off_t(m_bytes.size())) != 0)))
            error = errno;
        if (error) {
            if (readable && writeBack(file.get(), oldStart, written, opened.st_size)) {
                dropCopy();
                failed(error);
            } else {
                // The copy stays, unlocked once this process lets it go, for the next save or reading.
                damaged(error);
            }
            return InPlace::Failed;
        }
        // Writing cleared the set-user and set-group bits: given back where this user may.
        struct stat now { };
        if (::fstat(file.get(), &now) == 0 && now.st_mode != old.st_mode)
            ::fchmod(file.get(), old.st_mode & 07777);
        // The new content is in place: a flush or close that fails now cannot bring the old back,
        // and the save tells that the file holds the new content, so the copy goes all the same.
        const int unflushed = finish(file);
        dropCopy();
        if (unflushed) {
            unconfirmed(unflushed);
            return InPlace::Failed;
        }
        return InPlace::Done;
    }

    // Where the folder takes no new file, no copy can be kept beside it, and the file is rewritten
    // without one (NoRoom). A copy that cannot be written whole refuses the rewrite.
    Saving::Copy Saving::keepCopy(int file, const struct stat& opened)
    {
        const auto refused = [this](int error) {
            dropTemporary();
            refuse(File::SaveStep::Writing, QStringLiteral("cannot be rewritten in place: its old content cannot be kept beside it: ") + systemError(error));
            return Copy::Failed;
        };
        if (const int error = makeTemporary(0600))
            return error == EACCES || error == EPERM || error == EROFS ? Copy::NoRoom : refused(error);
        int error = copyBytes(file, m_temporary.get(), opened.st_size);
        if (!error && ::fsync(m_temporary.get()) != 0)
            error = errno;
        if (!error && ::fstat(m_temporary.get(), &m_copy) != 0)
            error = errno;
        if (error)
            return refused(error);
        // Named only once whole: a copy under its name is always the old content entire. The name
        // is taken only while it is free: another's copy there belongs to a save that runs.
        const QByteArray name = copyName(m_name, opened.st_ino);
        if (const int error = nameCopy(name)) {
            if (error != EEXIST)
                return refused(error);
            dropTemporary();
            changed();
            return Copy::Failed;
        }
        m_copyName = name;
        flushFolder(m_folder.get());
        return Copy::Kept;
    }

    // The temporary under @p name, which it takes only while free, and under no other: 0, or the
    // error (EEXIST for a name taken). Its descriptor stays open, holding the lock.
    int Saving::nameCopy(const QByteArray& name)
    {
        if (m_temporaryName.isEmpty()) {
            const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(m_temporary.get());
            return ::linkat(AT_FDCWD, unnamed.constData(), m_folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        }
#ifdef RENAME_NOREPLACE
        if (::renameat2(m_folder.get(), m_temporaryName.constData(), m_folder.get(), name.constData(), RENAME_NOREPLACE) == 0) {
            m_temporaryName.clear();
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
#endif
        if (::linkat(m_folder.get(), m_temporaryName.constData(), m_folder.get(), name.constData(), 0) != 0)
            return errno;
        ::unlinkat(m_folder.get(), m_temporaryName.constData(), 0);
        m_temporaryName.clear();
        return 0;
    }

}

bool File::Save(const QString& path, const QByteArray& bytes, SaveStep* failedStep) { return Saving(path, bytes, failedStep).run(); }

bool File::RecoverSave(const QString& path)
{
    if (!CanBeEncoded(path))
        return false;
    const QByteArray bytes = QFile::encodeName(path);
    const Descriptor found(::open(bytes.constData(), O_PATH | O_CLOEXEC));
    struct stat file { };
    Descriptor folder;
    QByteArray name;
    if (!found) {
        // No file yet: what a save that was to make it left beside goes all the same.
        struct stat link { };
        const Location location = split(bytes);
        if (errno != ENOENT || ::lstat(bytes.constData(), &link) == 0 || !isFileName(location.name))
            return false;
        folder.reset(::open(location.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (folder)
            removeAbandonedTemporaries(folder.get(), location.name);
        return false;
    }
    if (::fstat(found.get(), &file) != 0 || !S_ISREG(file.st_mode) || !locate(found.get(), bytes, file, folder, name))
        return false;
    const bool restored = restoreCopy(folder.get(), name, file, path) == Restoring::Restored;
    removeAbandonedTemporaries(folder.get(), name);
    return restored;
}

namespace {

    // 0 when every byte was written, otherwise the error; ECANCELED once @p cancelled is set, which
    // is read between parts of the bytes.
    int writeAllUnlessCancelled(int descriptor, const QByteArray& bytes, const std::atomic<bool>* cancelled)
    {
        constexpr int part = 1 << 20;
        for (int done = 0; done < bytes.size(); done += part) {
            if (cancelled && cancelled->load())
                return ECANCELED;
            if (const int error = writeAll(descriptor, QByteArray::fromRawData(bytes.constData() + done, qMin(part, bytes.size() - done))))
                return error;
        }
        return cancelled && cancelled->load() ? ECANCELED : 0;
    }

    // A new file without a name in the folder of @p name, written whole and flushed to disk, then
    // given the name only when it is free. Absent: the file system or the kernel makes no such
    // files (or /proc, through which they are named, is not there).
    std::optional<File::NewFileResult> saveNewUnnamedFirst(
        const QByteArray& name, const QByteArray& bytes, mode_t mode, const std::atomic<bool>* cancelled, const std::function<File::NewFileResult(int)>& fail)
    {
        if (::access("/proc/self/fd", X_OK) != 0)
            return std::nullopt;
        const int slash = name.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
        Descriptor file(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (!file) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
                return std::nullopt;
            return fail(errno);
        }
        struct stat made { };
        int error = ::fstat(file.get(), &made) != 0 ? errno : writeAllUnlessCancelled(file.get(), bytes, cancelled);
        if (!error && ::fsync(file.get()) != 0)
            error = errno;
        if (error == ECANCELED)
            return File::NewFileResult::Cancelled;
        if (error)
            return fail(error);
        if (cancelled && cancelled->load())
            return File::NewFileResult::Cancelled;
        // A link takes a free name only: whatever appeared under it meanwhile stays.
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(file.get());
        if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0)
            return errno == EEXIST ? File::NewFileResult::NameTaken : fail(errno);
        if (::close(file.release()) == 0)
            return File::NewFileResult::Saved;
        error = errno;
        struct stat there { };
        if (::lstat(name.constData(), &there) == 0 && sameFile(there, made))
            ::unlink(name.constData());
        return fail(error);
    }

}

File::NewFileResult File::SaveNew(const QString& path, const QByteArray& bytes, NewFileAccess access, const std::atomic<bool>* cancelled)
{
    auto fail = [&path](const QString& reason) {
        qCWarning(lcQuillonCore, "Not written: %s %s", qUtf8Printable(path), qUtf8Printable(reason));
        return NewFileResult::Failed;
    };
    if (!CanBeEncoded(path))
        return fail(QStringLiteral("cannot be encoded as a file name"));
    const QByteArray name = QFile::encodeName(path);
    // A name that is taken, by a link to nothing too, is never written through, and is told before
    // anything is written.
    struct stat taken { };
    if (::lstat(name.constData(), &taken) == 0)
        return NewFileResult::NameTaken;
    const mode_t mode = access == NewFileAccess::OwnerOnly ? mode_t(0600) : mode_t(0666);
    // Without a name until it is whole and on disk: a save cut short, or given up, leaves nothing
    // under the name.
    if (const std::optional<NewFileResult> result
        = saveNewUnnamedFirst(name, bytes, mode, cancelled, [&fail](int error) { return fail(QStringLiteral("cannot be written: ") + systemError(error)); }))
        return *result;
    // Exclusive: a name that is taken, by a link to nothing too, is never written through.
    Descriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode));
    if (!file) {
        if (errno == EEXIST)
            return NewFileResult::NameTaken;
        return fail(QStringLiteral("cannot be made: ") + systemError(errno));
    }
    struct stat made { };
    if (::fstat(file.get(), &made) != 0)
        return fail(QStringLiteral("cannot be made: ") + systemError(errno));
    int error = writeAllUnlessCancelled(file.get(), bytes, cancelled);
    if (!error)
        error = finish(file);
    if (!error)
        return NewFileResult::Saved;
    // Only the file made here goes: another one may have taken the name meanwhile.
    struct stat there { };
    if (::lstat(name.constData(), &there) == 0 && sameFile(there, made))
        ::unlink(name.constData());
    if (error == ECANCELED)
        return NewFileResult::Cancelled;
    return fail(QStringLiteral("cannot be written: ") + systemError(error));
}

#else

bool File::Save(const QString& path, const QByteArray& bytes, SaveStep* failedStep)
{
    auto refuse = [&](SaveStep step, const QString& reason) {
        qCWarning(lcQuillonCore, "Not written: %s %s", qUtf8Printable(path), qUtf8Printable(reason));
        if (failedStep)
            *failedStep = step;
        return false;
    };
    if (!CanBeEncoded(path))
        return refuse(SaveStep::Opening, QStringLiteral("cannot be encoded as a file name"));
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return refuse(SaveStep::Opening, QStringLiteral("is not a regular file"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refuse(SaveStep::Opening, QStringLiteral("cannot be written: ") + file.errorString());
    // commit() does not tell a failed flush of the buffer: it would put an empty file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return refuse(SaveStep::Writing, QStringLiteral("cannot be written: ") + file.errorString());
    return true;
}

bool File::RecoverSave(const QString& path)
{
    Q_UNUSED(path)
    return false;
}

File::NewFileResult File::SaveNew(const QString& path, const QByteArray& bytes, NewFileAccess access, const std::atomic<bool>* cancelled)
{
    if (cancelled && cancelled->load())
        return NewFileResult::Cancelled;
    if (!CanBeEncoded(path)) {
        qCWarning(lcQuillonCore, "Not written: %s cannot be encoded as a file name", qUtf8Printable(path));
        return NewFileResult::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo(path).exists() || QFileInfo(path).isSymLink() ? NewFileResult::NameTaken : NewFileResult::Failed;
    if (access == NewFileAccess::OwnerOnly)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return NewFileResult::Saved;
    qCWarning(lcQuillonCore, "Not written: %s cannot be written: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    file.remove();
    return NewFileResult::Failed;
}

#endif

bool File::SaveImage(const QString& path, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.constData())) {
        qCWarning(lcQuillonCore, "Not written: %s cannot be encoded as %s", qUtf8Printable(path), format.constData());
        return false;
    }
    return Save(path, bytes);
}

}
