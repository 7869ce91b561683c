#include "File.h"

#include "CoreLogging.h"
#include "PictureCost.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRandomGenerator>
#include <QSaveFile>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#endif

namespace kelui {

namespace {

    void refuse(const QString& path, const QString& reason, QString* failure)
    {
        qCWarning(lcQuillonCore, "Not read: %s %s", qUtf8Printable(path), qUtf8Printable(reason));
        if (failure)
            *failure = reason;
    }

}

QString File::ReadAll(const QString& path)
{
    QString failure;
    const std::optional<QByteArray> bytes = ReadRegular(path, DocumentLimit, &failure);
    if (!bytes) {
        qCDebug(lcQuillonCore, "Unable to open %s: %s", qUtf8Printable(path), qUtf8Printable(failure));
        return QString();
    }
    // The array is zero-terminated, so the conversion stops at the first zero byte of the file.
    return QString::fromLatin1(bytes->constData());
}

QString File::ReadAll(const QStringList& names, const QString& directory)
{
    const QString folder = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    QString text;
    for (const QString& name : names)
        text += ReadAll(folder + name);
    return text;
}

bool File::OpenRegular(QFile& file, const QString& path, QString* failure)
{
    // Resources live in the program's memory: no FIFO or device can stand behind one.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        if (failure)
            *failure = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Opened without waiting, as a FIFO that nobody writes to would block the opening itself, and
    // checked on the opened file, so that nothing can swap the name between the check and the read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        const QString reason = qt_error_string(error);
        if (error == ENOENT || error == ENOTDIR) {
            if (failure)
                *failure = reason;
        } else {
            refuse(path, QStringLiteral("cannot be opened: ") + reason, failure);
        }
        return false;
    }
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        refuse(path, QStringLiteral("is not a regular file"), failure);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        refuse(path, QStringLiteral("cannot be opened: ") + file.errorString(), failure);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    if (!QFileInfo::exists(path)) {
        if (failure)
            *failure = QStringLiteral("does not exist");
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        refuse(path, QStringLiteral("is not a regular file"), failure);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(path, QStringLiteral("cannot be opened: ") + file.errorString(), failure);
        return false;
    }
    return true;
#endif
}

std::optional<QByteArray> File::ReadRegular(const QString& path, qint64 maxBytes, QString* failure)
{
    QFile file;
    if (!OpenRegular(file, path, failure))
        return std::nullopt;
    // One byte past the limit tells a file that is too long from one that just fits. The size is
    // only where reading starts: the file may grow while it is read.
    QByteArray bytes = file.read(qBound<qint64>(0, file.size(), maxBytes) + 1);
    while (bytes.size() <= maxBytes) {
        const QByteArray more = file.read(qMin<qint64>(64 * 1024, maxBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > maxBytes) {
        refuse(path, QStringLiteral("holds more than %1 bytes").arg(maxBytes), failure);
        return std::nullopt;
    }
    return bytes;
}

namespace {

    // Why the reader will not decode the picture: past a bound of its cost, or of untold cost;
    // empty when it will, and then what it decodes is the picture of that size. Told from the
    // bytes before the reader is asked for anything but its format: some readers decode a good
    // part of a picture (its text, a drawing's tree) to tell its size.
    QString refusal(QImageReader& reader, const QByteArray& bytes, PictureCost::Reading reading, const QSize& fitIn, QSize* size)
    {
        const PictureCost cost = PictureCost::of(reader, bytes, reading, fitIn);
        const QString why = cost.refusal();
        if (why.isEmpty())
            *size = cost.size();
        return why;
    }

    void warnRefused(const QString& path, const QString& refusal)
    {
        if (!refusal.isEmpty())
            qCWarning(lcQuillonCore, "Picture %s not decoded: %s", qUtf8Printable(path), qUtf8Printable(refusal));
    }

    // By content first, as a reader chosen by the suffix alone does not look at the content; then
    // by the suffix, for formats that carry no mark of their own (TGA, WBMP) or whose mark another
    // format's reader takes first (an uncompressed TGA begins as a cursor does).
    QList<QByteArray> readingFormats(const QString& path)
    {
        QList<QByteArray> formats { QByteArray() };
        const QByteArray suffix = path.isEmpty() ? QByteArray() : QFileInfo(path).suffix().toLower().toLatin1();
        if (!suffix.isEmpty())
            formats.append(suffix);
        return formats;
    }

    // Offers the picture to each reader that takes it, by content and then by the suffix, and that
    // will decode it within the bound, until use(reader, picture size) answers true. Each reader is
    // bounded on its own: one that cannot tell its cost leaves the picture to the next. The first
    // refusal is warned of when no reader served.
    template <typename Use>
    bool useBoundedReader(const QString& path, QByteArray& bytes, Use use, const QList<QByteArray>& formats, PictureCost::Reading reading, const QSize& fitIn)
    {
        QString refused;
        QByteArray tried;
        for (const QByteArray& format : formats) {
            // The same reader again would give the same answer.
            if (!format.isEmpty() && format == tried)
                continue;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, format);
            // Given a format, Qt's reader would take another one's by content when the format's own
            // cannot read the picture, and bound it by the wrong format's rules.
            reader.setAutoDetectImageFormat(format.isEmpty());
            if (!reader.canRead())
                continue;
            tried = reader.format();
            QSize size;
            const QString why = refusal(reader, bytes, reading, fitIn, &size);
            if (!why.isEmpty()) {
                if (refused.isEmpty())
                    refused = why;
                continue;
            }
            if (use(reader, size))
                return true;
        }
        warnRefused(path, refused);
        return false;
    }

    QImage decodeBounded(QByteArray& bytes, const QString& name, const QList<QByteArray>& formats, const QSize& fitIn, QSize* pictureSize)
    {
        QImage image;
        useBoundedReader(
            name, bytes,
            [&](QImageReader& reader, const QSize& size) {
                const QSize decoded = fitIn.isValid() ? size.boundedTo(fitIn) : size;
                if (decoded != size)
                    reader.setScaledSize(decoded);
                image = reader.read();
                if (image.isNull())
                    return false;
                if (pictureSize)
                    *pictureSize = size;
                // Some readers (GIF) decode the whole screen their header claims, whatever size is asked.
                if (image.width() > decoded.width() || image.height() > decoded.height())
                    image = image.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                return true;
            },
            formats, PictureCost::Reading::FirstPicture, fitIn);
        return image;
    }

}

QImage File::ReadImage(const QString& path, const QSize& fitIn, QSize* pictureSize)
{
    if (pictureSize)
        *pictureSize = QSize();
    std::optional<QByteArray> bytes = ReadRegular(path, PictureLimit);
    if (!bytes)
        return QImage();
    return decodeBounded(*bytes, path, readingFormats(path), fitIn, pictureSize);
}

QImage File::ReadImage(const QString& path) { return ReadImage(path, QSize()); }

QImage File::DecodeImage(QByteArray bytes, const QString& origin)
{
    if (bytes.size() > PictureLimit) {
        warnRefused(origin, QStringLiteral("it holds more than %1 bytes").arg(PictureLimit));
        return QImage();
    }
    return decodeBounded(bytes, origin, { QByteArray() }, QSize(), nullptr);
}

bool File::OpenMovie(QMovie& movie, const QString& path)
{
    std::optional<QByteArray> bytes = ReadRegular(path, PictureLimit);
    if (!bytes)
        return false;
    return useBoundedReader(
        path, *bytes,
        [&](QImageReader& reader, const QSize&) {
            // The movie asks the same reader for every frame: a GIF's frames are drawn on the screen
            // checked, a WebP's on its canvas, and the other readers give their first picture again.
            auto* frames = new QBuffer(&movie);
            frames->setData(*bytes);
            movie.setFormat(reader.format());
            movie.setDevice(frames);
            return true;
        },
        readingFormats(path), PictureCost::Reading::EveryFrame, QSize());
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
        void reset(int descriptor)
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

    // 0 when every byte was written, otherwise the error.
    int writeAll(int descriptor, const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(descriptor, data, size_t(qMin<qint64>(left, 1 << 30)));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += written;
            left -= written;
        }
        return 0;
    }

    // 0 when the file holds its bytes on disk and is closed, otherwise the error. The flush to disk
    // is where some file systems first tell that they had no room.
    int finish(Descriptor& file)
    {
        if (::fsync(file.get()) != 0)
            return errno;
        return ::close(file.release()) == 0 ? 0 : errno;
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

    // A new file beside the one it is to replace, named after it, that nobody else has opened; its
    // name is empty when none could be made.
    int createTemporary(int folder, const QByteArray& name, mode_t mode, QByteArray& temporaryName)
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = name + '.';
            for (int i = 0; i < 6; ++i)
                candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            const int descriptor = ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (descriptor >= 0) {
                temporaryName = candidate;
                return descriptor;
            }
            if (errno != EEXIST)
                return -1;
        }
        errno = EEXIST;
        return -1;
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
        bool refuse(File::SaveStep step, const QString& reason)
        {
            qCWarning(lcQuillonCore, "Not written: %s %s", qUtf8Printable(m_path), qUtf8Printable(reason));
            if (m_failedStep)
                *m_failedStep = step;
            return false;
        }
        bool failed(int error) { return refuse(File::SaveStep::Writing, QStringLiteral("cannot be written: ") + systemError(error)); }
        bool changed() { return refuse(File::SaveStep::Writing, QStringLiteral("was changed while it was saved")); }

        bool openFolder(const Location& location);
        bool createFile();
        enum class InPlace { Done, Failed, NoReservation };
        bool replace(const struct stat& old, bool inPlaceForOwner);
        bool inPlace(const struct stat& old, bool replaceWithoutReservation);
        InPlace rewriteInPlace(const struct stat& old);
        bool fillTemporary(Descriptor& file, std::optional<mode_t> mode = std::nullopt);
        bool renameAfterCheck(const struct stat* old);
        void dropTemporary()
        {
            if (!m_temporaryName.isEmpty())
                ::unlinkat(m_folder.get(), m_temporaryName.constData(), 0);
            m_temporaryName.clear();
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
            ::fsync(m_folder.get());
            return true;
        }

        const QString& m_path;
        const QByteArray& m_bytes;
        File::SaveStep* m_failedStep;
        Descriptor m_folder;
        QByteArray m_name;
        QByteArray m_temporaryName;
    };

    bool Saving::run()
    {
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
            return openFolder(split(path)) && createFile();
        }
        struct stat old { };
        if (::fstat(found.get(), &old) != 0)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be opened: ") + systemError(errno));
        if (!S_ISREG(old.st_mode))
            return refuse(File::SaveStep::Opening, QStringLiteral("is not a regular file"));
        const QByteArray real = realPath(found.get(), path);
        if (real.isEmpty() || !openFolder(split(real)))
            return changed();
        struct stat there { };
        if (::fstatat(m_folder.get(), m_name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, old))
            return changed();
        // As the file's own permissions say: replacing it needs only the folder's.
        if (::faccessat(m_folder.get(), m_name.constData(), W_OK, AT_EACCESS) != 0)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be written: ") + systemError(errno));
        // Replaced, the file would leave its other names holding the old content.
        if (old.st_nlink > 1)
            return inPlace(old, true);
        return replace(old, true);
    }

    bool Saving::openFolder(const Location& location)
    {
        if (location.name.isEmpty() || location.name == "." || location.name == "..")
            return refuse(File::SaveStep::Opening, QStringLiteral("is no file name"));
        m_folder.reset(::open(location.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!m_folder)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be made: ") + systemError(errno));
        m_name = location.name;
        return true;
    }

    bool Saving::createFile()
    {
        // Made with the permissions any new file of the process gets.
        Descriptor file(createTemporary(m_folder.get(), m_name, 0666, m_temporaryName));
        if (!file)
            return refuse(File::SaveStep::Opening, QStringLiteral("cannot be made: ") + systemError(errno));
        if (!fillTemporary(file))
            return false;
            // Whatever appeared under the name meanwhile was never looked at: it stays.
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
        Descriptor file(createTemporary(m_folder.get(), m_name, 0600, m_temporaryName));
        if (!file) {
            const int error = errno;
            // A folder that takes no new file still lets a writable file be rewritten.
            if (error == EACCES || error == EPERM)
                return inPlace(old, false);
            return refuse(File::SaveStep::Writing, QStringLiteral("cannot be written beside: ") + systemError(error));
        }
        // Owner and group first: changing them clears the set-user and set-group bits. A file
        // whose owner this user cannot give away is rewritten in place where it can be.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(file.get(), old.st_uid, old.st_gid) != 0 && inPlaceForOwner) {
            dropTemporary();
            return inPlace(old, true);
        }
        if (!fillTemporary(file, old.st_mode & 07777))
            return false;
#ifdef RENAME_EXCHANGE
        // Exchanged, not renamed over: what comes out is checked to be the file that was looked at,
        // and put back when it is not.
        if (::renameat2(m_folder.get(), m_temporaryName.constData(), m_folder.get(), m_name.constData(), RENAME_EXCHANGE) == 0) {
            struct stat out { };
            if (::fstatat(m_folder.get(), m_temporaryName.constData(), &out, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(out, old)) {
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

    bool Saving::fillTemporary(Descriptor& file, std::optional<mode_t> mode)
    {
        int error = writeAll(file.get(), m_bytes);
        // The mode as it was, not as Qt's permission flags would rebuild it for the administrator;
        // set after writing, since writing clears the set-user and set-group bits.
        if (!error && mode && ::fchmod(file.get(), *mode) != 0)
            error = errno;
        if (!error)
            error = finish(file);
        return !error || fail(error);
    }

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
        Descriptor file(::openat(m_folder.get(), m_name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
        int error = writeAll(file.get(), m_bytes);
        if (!error && ::ftruncate(file.get(), off_t(m_bytes.size())) != 0)
            error = errno;
        // Writing cleared the set-user and set-group bits: given back where this user may.
        struct stat written { };
        if (!error && ::fstat(file.get(), &written) == 0 && written.st_mode != old.st_mode)
            ::fchmod(file.get(), old.st_mode & 07777);
        if (!error)
            error = finish(file);
        if (error) {
            failed(error);
            return InPlace::Failed;
        }
        return InPlace::Done;
    }

}

bool File::Save(const QString& path, const QByteArray& bytes, SaveStep* failedStep) { return Saving(path, bytes, failedStep).run(); }

File::NewFileResult File::SaveNew(const QString& path, const QByteArray& bytes, NewFileAccess access)
{
    const QByteArray name = QFile::encodeName(path);
    auto fail = [&path](const QString& reason) {
        qCWarning(lcQuillonCore, "Not written: %s %s", qUtf8Printable(path), qUtf8Printable(reason));
        return NewFileResult::Failed;
    };
    // Exclusive: a name that is taken, by a link to nothing too, is never written through.
    Descriptor file(::open(
        name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, access == NewFileAccess::OwnerOnly ? mode_t(0600) : mode_t(0666)));
    if (!file) {
        if (errno == EEXIST)
            return NewFileResult::NameTaken;
        return fail(QStringLiteral("cannot be made: ") + systemError(errno));
    }
    struct stat made { };
    if (::fstat(file.get(), &made) != 0)
        return fail(QStringLiteral("cannot be made: ") + systemError(errno));
    int error = writeAll(file.get(), bytes);
    if (!error)
        error = finish(file);
    if (!error)
        return NewFileResult::Saved;
    // Only the file made here goes: another one may have taken the name meanwhile.
    struct stat there { };
    if (::lstat(name.constData(), &there) == 0 && sameFile(there, made))
        ::unlink(name.constData());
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

File::NewFileResult File::SaveNew(const QString& path, const QByteArray& bytes, NewFileAccess access)
{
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

QByteArray File::WithLineFeedLineEnds(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    return bytes;
}

}
