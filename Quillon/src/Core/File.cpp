#include "File.h"

#include "CoreLogging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

QImage File::ReadImage(const QString& path)
{
    std::optional<QByteArray> bytes = ReadRegular(path, PictureLimit);
    if (!bytes)
        return QImage();
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    // By content first: a reader chosen by the suffix alone does not look at the content.
    QImage image = QImageReader(&buffer).read();
    if (image.isNull() && buffer.seek(0))
        image = QImageReader(&buffer, QFileInfo(path).suffix().toLatin1()).read();
    return image;
}

bool File::OpenSaveFile(QSaveFile& file)
{
    // Qt writes the new file beside what the name leads to and renames it into that place: run by
    // the administrator, a link to /dev/zero would have had the device replaced.
    const QFileInfo target(file.fileName());
    if (target.exists() && !target.isFile()) {
        qCWarning(lcQuillonCore, "Not written: %s is not a regular file", qUtf8Printable(file.fileName()));
        return false;
    }
    return file.open(QIODevice::WriteOnly);
}

QByteArray File::WithLineFeedLineEnds(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    return bytes;
}

}
