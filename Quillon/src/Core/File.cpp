#include "File.h"

#include "CoreLogging.h"
#include "PictureCost.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>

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

    // Set on the buffers a bounded reader hands to Qt's readers.
    const char* const measuredProperty = "quillon.measuredPicture";

    void markMeasured(QIODevice* device) { device->setProperty(measuredProperty, true); }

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
            markMeasured(&buffer);
            QImageReader reader(&buffer, format);
            // Given a format, Qt's reader would take another one's by content when the format's own
            // cannot read the picture, and bound it by the wrong format's rules.
            reader.setAutoDetectImageFormat(format.isEmpty());
            // By content, a reader is chosen by its mark alone. A reader given its format may decode
            // to tell whether it reads the bytes (the GIF reader decodes up to a first frame, with
            // the screen size whatever bytes stand where a GIF has it): it is measured first.
            if (format.isEmpty() && !reader.canRead())
                continue;
            tried = reader.format();
            QSize size;
            const QString why = refusal(reader, bytes, reading, fitIn, &size);
            if (!why.isEmpty()) {
                if (refused.isEmpty())
                    refused = why;
                continue;
            }
            if (!format.isEmpty() && !reader.canRead())
                continue;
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
            markMeasured(frames);
            movie.setFormat(reader.format());
            movie.setDevice(frames);
            return true;
        },
        readingFormats(path), PictureCost::Reading::EveryFrame, QSize());
}

bool File::IsMeasuredPicture(const QIODevice* device) { return device && device->property(measuredProperty).toBool(); }

QByteArray File::WithLineFeedLineEnds(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    return bytes;
}

}
