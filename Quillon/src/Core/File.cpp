#include "File.h"

#include "CoreLogging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QtEndian>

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

    // Scaling works on 32-bit pixels at least; a reader that names no pixel format is taken at the
    // widest there is (16-bit RGBA).
    qint64 bytesPerPixel(QImage::Format format) { return format == QImage::Format_Invalid ? 8 : qMax(4, QImage::toPixelFormat(format).bitsPerPixel() / 8); }

    // Qt's JPEG reader leaves the format unset for headers it cannot read: it is taken as a number,
    // and as no format when out of range.
    QImage::Format pixelFormatOf(QImageReader& reader)
    {
        const int format = int(reader.imageFormat());
        return format > QImage::Format_Invalid && format < QImage::NImageFormats ? QImage::Format(format) : QImage::Format_Invalid;
    }

    // A drawing's tree takes up to some 110 bytes for each byte of its document (long runs of short
    // paths; text and groups take less), and the tree is built whatever size the drawing is drawn at.
    constexpr qint64 drawingBytesPerDocumentByte = 128;

    // What the reader of a picture will decode: the picture's own size and the bytes decoding it
    // takes, -1 when that cannot be told before decoding.
    struct Decoding {
        QSize size;
        qint64 cost = -1;
    };

    Decoding pixelDecoding(const QSize& size, QImage::Format format)
    {
        if (size.isEmpty())
            return Decoding();
        return { size, qint64(size.width()) * size.height() * bytesPerPixel(format) };
    }

    // An icon's directory says what its first picture claims to be; a PNG there is decoded at its
    // own size, whatever the claim (a bitmap there the reader bounds itself).
    Decoding iconDecoding(const QSize& claim, QImage::Format format, const QByteArray& bytes)
    {
        if (bytes.size() < 6 + 16)
            return Decoding();
        const quint32 offset = qFromLittleEndian<quint32>(bytes.constData() + 6 + 12);
        if (offset > quint32(bytes.size()))
            return Decoding();
        QByteArray embeddedBytes = bytes.mid(int(offset));
        if (!embeddedBytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a")))
            return pixelDecoding(claim, format);
        QBuffer embeddedBuffer(&embeddedBytes);
        embeddedBuffer.open(QIODevice::ReadOnly);
        QImageReader embedded(&embeddedBuffer, "png");
        const QImage::Format embeddedFormat = pixelFormatOf(embedded);
        return pixelDecoding(embedded.size(), embeddedFormat);
    }

    // The reader inflates a compressed drawing whole before it tells its size, and decodes every
    // picture an image element holds or names, from any file, at that picture's own size: neither
    // is bounded by what the drawing says.
    bool boundedDrawing(const QByteArray& bytes)
    {
        if (bytes.startsWith("\x1f\x8b"))
            return false;
        QXmlStreamReader document(bytes);
        document.setNamespaceProcessing(false);
        while (!document.atEnd()) {
            if (document.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringRef name = document.qualifiedName();
            if (name.mid(name.lastIndexOf(QLatin1Char(':')) + 1).compare(QLatin1String("image"), Qt::CaseInsensitive) == 0)
                return false;
        }
        return !document.hasError();
    }

    // A drawing is as costly as its canvas and its tree.
    Decoding drawingDecoding(const QSize& size, const QByteArray& bytes)
    {
        Decoding decoding = pixelDecoding(size, QImage::Format_ARGB32_Premultiplied);
        if (decoding.cost >= 0)
            decoding.cost += bytes.size() * drawingBytesPerDocumentByte;
        return decoding;
    }

    // A JPEG that comes in several scans (progressive, or one component a scan) is decoded from
    // every coefficient of the picture, kept besides the picture at two bytes a sample: the bytes
    // that takes for each pixel, 0 for a picture in one scan, -1 when the markers do not tell.
    int jpegCoefficientBytesPerPixel(const QByteArray& bytes)
    {
        int components = -1;
        bool singleScanFrame = false;
        int at = 2;
        while (at + 4 <= bytes.size()) {
            if (uchar(bytes.at(at)) != 0xff)
                return -1;
            const uchar marker = uchar(bytes.at(at + 1));
            if (marker == 0xff || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
                at += marker == 0xff ? 1 : 2;
                continue;
            }
            const int length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
            if (length < 2 || at + 2 + length > bytes.size())
                return -1;
            const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (frame && length >= 8) {
                components = uchar(bytes.at(at + 9));
                singleScanFrame = marker == 0xc0 || marker == 0xc1;
            } else if (marker == 0xda && components > 0 && length >= 3) {
                const bool everyComponent = uchar(bytes.at(at + 4)) == components;
                return singleScanFrame && everyComponent ? 0 : 2 * components;
            }
            at += 2 + length;
        }
        return -1;
    }

    // From the headers alone. (The pixel format is asked for first: once the reader has read the
    // headers it may name none.)
    Decoding decodingOf(QImageReader& reader, const QByteArray& format, const QByteArray& bytes)
    {
        // Frames and entries are pictures of their own sizes, which no header before them tells.
        if (format == "mng" || format == "icns")
            return Decoding();
        // The drawing's reader builds its tree, pictures and all, to tell even its size.
        if (format == "svg" || format == "svgz") {
            if (!boundedDrawing(bytes))
                return Decoding();
            const QSize size = reader.size();
            return drawingDecoding(size, bytes);
        }
        const QImage::Format pixels = pixelFormatOf(reader);
        QSize size = reader.size();
        if (format == "bmp") {
            // A negative height is a picture stored from its top row down.
            const qint64 height = qAbs(qint64(size.height()));
            size.setHeight(height > std::numeric_limits<int>::max() ? -1 : int(height));
        } else if (format == "gif") {
            // The reader reports the first frame but allocates the logical screen the header claims,
            // 32 bits a pixel, and draws every frame into it.
            if (bytes.size() < 10)
                return Decoding();
            size = size.expandedTo(QSize(qFromLittleEndian<quint16>(bytes.constData() + 6), qFromLittleEndian<quint16>(bytes.constData() + 8)));
            return pixelDecoding(size, QImage::Format_ARGB32);
        } else if (format == "ico" || format == "cur") {
            return iconDecoding(size, pixels, bytes);
        } else if (format == "jpeg" || format == "jpg") {
            const int coefficients = jpegCoefficientBytesPerPixel(bytes);
            Decoding decoding = pixelDecoding(size, pixels);
            if (coefficients < 0 || decoding.cost < 0)
                return Decoding();
            decoding.cost += qint64(size.width()) * size.height() * coefficients;
            return decoding;
        }
        return pixelDecoding(size, pixels);
    }

    // Why the reader will not decode the picture: past the bound, or of untold cost; empty when
    // it will, and then what it decodes is the picture of that size.
    QString refusal(QImageReader& reader, const QByteArray& bytes, QSize* size)
    {
        const QByteArray format = reader.format();
        const Decoding decoding = decodingOf(reader, format, bytes);
        if (decoding.cost < 0)
            return QStringLiteral("what a %1 picture takes is not told before decoding it").arg(QLatin1String(format));
        if (decoding.cost > File::DecodedPictureLimit)
            return QStringLiteral("it would take %1 bytes, more than %2").arg(decoding.cost).arg(File::DecodedPictureLimit);
        *size = decoding.size;
        return QString();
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
    template <typename Use> bool useBoundedReader(const QString& path, QByteArray& bytes, Use use, const QList<QByteArray>& formats)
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
            const QString why = refusal(reader, bytes, &size);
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

    template <typename Use> bool useBoundedReader(const QString& path, QByteArray& bytes, Use use)
    {
        return useBoundedReader(path, bytes, use, readingFormats(path));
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
            formats);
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
    return useBoundedReader(path, *bytes, [&](QImageReader& reader, const QSize&) {
        // The movie asks the same reader for every frame: a GIF's frames are drawn on the screen
        // checked, a WebP's on its canvas, and the other readers give their first picture again.
        auto* frames = new QBuffer(&movie);
        frames->setData(*bytes);
        movie.setFormat(reader.format());
        movie.setDevice(frames);
        return true;
    });
}

QByteArray File::WithLineFeedLineEnds(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    return bytes;
}

}
