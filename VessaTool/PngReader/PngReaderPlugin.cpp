// The tool's pictures (the skin's window icon, the style sheets' images) are PNGs. Asked for a
// PNG, Qt's image reader first loads every image-format plug-in it finds, and the libraries behind
// them (TIFF, WebP, MNG, JPEG, SVG: some twenty), to ask each whether it reads PNG, and then takes
// its own PNG reader all the same. This plug-in, found beside the program under
// "plugins/imageformats", claims PNG and hands every file straight to that built-in reader, so
// that the others are loaded only when a picture of their format is read. Every PNG of the process
// passes here: each one read from a file or the network is measured by the toolkit's picture cost
// model before Qt's reader sees it, once: what the toolkit's own readers measured goes on as it is.

#include "Core/File.h"
#include "Core/PictureCost.h"

#include <QBuffer>
#include <QFileDevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QLoggingCategory>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <optional>

#include <zlib.h>

namespace {

Q_LOGGING_CATEGORY(lcPngReader, "vessatool.pictures", QtInfoMsg)

const QByteArray pngFormat = QByteArrayLiteral("png");

// A picture compiled into the program or one of its plug-ins (Qt's resources, named from ":") is
// part of the code that shows it, not read from outside: measuring every icon of the style sheet
// at start cost a twentieth of the start-up's work.
bool isBuiltIn(const QIODevice* device)
{
    const auto* file = qobject_cast<const QFileDevice*>(device);
    return file && file->fileName().startsWith(QLatin1Char(':'));
}

const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

bool hasPngSignature(QIODevice* device) { return device && device->isReadable() && device->peek(8) == pngSignature; }

bool chunkSound(const QByteArray& bytes, int at, quint32 length)
{
    const auto* chunk = reinterpret_cast<const Bytef*>(bytes.constData() + at + 4);
    return crc32(crc32(0, nullptr, 0), chunk, uInt(length + 4)) == qFromBigEndian<quint32>(bytes.constData() + at + 8 + int(length));
}

// Whether a colour type of the header carries a bit depth (a palette picture also needs its
// palette, which the walk below does not read: it goes to Qt's reader).
bool depthFitsColourType(uchar depth, uchar colourType)
{
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// The size a PNG's header gives, when Qt's reader would tell the same: the header chunk of 13
// bytes comes first with its check sum, each side is one that Qt's reader takes (libpng refuses a
// side of none or of more than a million pixels), the depth, colour type and methods are ones it
// reads, and every chunk up to the image data, which the reader reads before it tells a size, is
// whole, sound and one it may pass over. Anything else is for Qt's reader to judge.
std::optional<QSize> headerSize(QIODevice* device)
{
    constexpr int headerEnd = 33;
    // The chunks before the image data of a built-in picture are a few short ones; a picture whose
    // data starts later is read by Qt's reader.
    const QByteArray start = device->peek(4096);
    if (start.size() < headerEnd || !start.startsWith(pngSignature) || qFromBigEndian<quint32>(start.constData() + 8) != 13
        || start.mid(12, 4) != QByteArrayLiteral("IHDR") || !chunkSound(start, 8, 13))
        return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(start.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(start.constData() + 20);
    constexpr quint32 largestSide = 1000000;
    const auto depth = uchar(start.at(24));
    const auto colourType = uchar(start.at(25));
    if (width == 0 || height == 0 || width > largestSide || height > largestSide || !depthFitsColourType(depth, colourType) || start.at(26) != 0
        || start.at(27) != 0 || uchar(start.at(28)) > 1)
        return std::nullopt;
    for (int at = headerEnd; at + 8 <= start.size();) {
        const quint32 length = qFromBigEndian<quint32>(start.constData() + at);
        const QByteArray type = start.mid(at + 4, 4);
        if (type == QByteArrayLiteral("IDAT"))
            return QSize(int(width), int(height));
        // A chunk the reader must understand (its type's first letter a capital) may refuse the
        // picture, and libpng refuses a type of other than four letters: those go to Qt's reader,
        // as does a chunk that runs past what was read.
        const bool letters = std::all_of(type.cbegin(), type.cend(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
        if (qint64(length) > qint64(start.size()) - at - 12 || !letters || type.at(0) < 'a' || !chunkSound(start, at, length))
            return std::nullopt;
        at += 12 + int(length);
    }
    return std::nullopt;
}

// Set while this thread's handler asks Qt's reader for a picture: Qt offers the PNG to this plug-in
// first, which then declines, and Qt takes its own reader.
thread_local bool handingOver = false;

class HandingOver {
public:
    HandingOver() { handingOver = true; }
    ~HandingOver() { handingOver = false; }
    HandingOver(const HandingOver&) = delete;
    HandingOver& operator=(const HandingOver&) = delete;
};

class BuiltInPngHandler : public QImageIOHandler {
public:
    explicit BuiltInPngHandler(QIODevice* device)
    {
        setDevice(device);
        setFormat(pngFormat);
    }

    // From the signature alone: Qt asks while it holds the lock that its reader takes to find a handler.
    bool canRead() const override { return !m_done && hasPngSignature(device()); }

    bool read(QImage* image) override
    {
        if (m_done)
            return false;
        m_done = true;
        QImageReader* reader = measuredReader();
        if (!reader)
            return false;
        const HandingOver guard;
        return reader->read(image);
    }

    QVariant option(ImageOption option) const override
    {
        // A style sheet asks the size of each of its pictures again for every rule it builds: one
        // built into the program has its size read from its header, not by a reader of its own
        // (those readers took an eighth of the start-up's picture work).
        if (option == Size && isBuiltIn(device())) {
            if (const std::optional<QSize> size = headerSize(device()))
                return *size;
        }
        // Qt's reader handles the chunks before the image data to tell even the size: the picture
        // is measured first.
        QImageReader* reader = measuredReader();
        if (!reader)
            return QVariant();
        const HandingOver guard;
        switch (option) {
        case Size:
            return reader->size();
        case ImageFormat:
            return int(reader->imageFormat());
        case ScaledSize:
            return reader->scaledSize();
        default:
            return QVariant();
        }
    }

    // Qt's PNG reader scales as it reads, in its own way: it is handed the size.
    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize)
            m_reader.setScaledSize(value.toSize());
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == ImageFormat || option == ScaledSize; }

private:
    // Qt's reader over the picture's bytes, read once, when the cost model lets it decode them.
    QImageReader* measuredReader() const
    {
        if (m_measured)
            return m_accepted ? &m_reader : nullptr;
        m_measured = true;
        // Built into the program, or measured already by the toolkit's bounded readers.
        if (isBuiltIn(device()) || kelui::File::IsMeasuredPicture(device())) {
            m_reader.setDevice(device());
        } else {
            m_bytes = device() ? device()->read(kelui::File::PictureLimit + 1) : QByteArray();
            const QString refusal = m_bytes.size() > kelui::File::PictureLimit ? QStringLiteral("it holds more than %1 bytes").arg(kelui::File::PictureLimit)
                                                                               : kelui::PictureCost::of(m_bytes, pngFormat).refusal();
            if (!refusal.isEmpty()) {
                const auto* file = qobject_cast<const QFileDevice*>(device());
                qCWarning(lcPngReader, "Picture %s not decoded: %s", file ? qUtf8Printable(file->fileName()) : "from a device", qUtf8Printable(refusal));
                return nullptr;
            }
            m_buffer.setBuffer(&m_bytes);
            m_buffer.open(QIODevice::ReadOnly);
            m_reader.setDevice(&m_buffer);
        }
        m_reader.setFormat(pngFormat);
        // With the format given and detection off, Qt asks no other plug-in.
        m_reader.setAutoDetectImageFormat(false);
        m_accepted = true;
        return &m_reader;
    }

    mutable QByteArray m_bytes;
    mutable QBuffer m_buffer;
    // A PNG file holds one picture: the second read of an icon's "every picture" loop ends it.
    mutable QImageReader m_reader;
    mutable bool m_measured = false;
    mutable bool m_accepted = false;
    bool m_done = false;
};

}

class PngReaderPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "PngReaderPlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (handingOver)
            return {};
        if (format == pngFormat)
            return CanRead;
        // Asked about a device of no named format: only a PNG signature is ours.
        if (format.isEmpty() && hasPngSignature(device))
            return CanRead;
        return {};
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        Q_UNUSED(format)
        return new BuiltInPngHandler(device);
    }
};

#include "PngReaderPlugin.moc"
