// The tool's pictures (the skin's window icon, the style sheets' images) are PNGs. Asked for a
// PNG, Qt's image reader first loads every image-format plug-in it finds, and the libraries behind
// them (TIFF, WebP, MNG, JPEG, SVG: some twenty), to ask each whether it reads PNG, and then takes
// its own PNG reader all the same. This plug-in, found beside the program under
// "plugins/imageformats", claims PNG and hands every file straight to that built-in reader, so
// that the others are loaded only when a picture of their format is read.

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QVariant>

namespace {

const QByteArray pngFormat = QByteArrayLiteral("png");

bool hasPngSignature(QIODevice* device) { return device && device->isReadable() && device->peek(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n"); }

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
        : m_reader(device, pngFormat)
    {
        setDevice(device);
        setFormat(pngFormat);
        // With the format given and detection off, Qt asks no other plug-in.
        m_reader.setAutoDetectImageFormat(false);
    }

    // From the signature alone: Qt asks while it holds the lock that its reader takes to find a handler.
    bool canRead() const override { return !m_done && hasPngSignature(device()); }

    bool read(QImage* image) override
    {
        if (m_done)
            return false;
        m_done = true;
        const HandingOver guard;
        return m_reader.read(image);
    }

    QVariant option(ImageOption option) const override
    {
        const HandingOver guard;
        switch (option) {
        case Size:
            return m_reader.size();
        case ImageFormat:
            return int(m_reader.imageFormat());
        case ScaledSize:
            return m_reader.scaledSize();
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
    // A PNG file holds one picture: the second read of an icon's "every picture" loop ends it.
    mutable QImageReader m_reader;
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
