#include "Widgets/QtQrEncode.h"

#include "Core/File.h"
#include "Core/LibraryFunction.h"

#include <QPainter>
#include <QRectF>
#include <QWidget>

#include <qrencode.h>

namespace kelui {

// The modules are copied out of libqrencode's result at once, so that copying an encoder is a
// plain value copy and no library-owned memory is shared between encoders.
struct QtQrEncode::Symbol {
    int width = 0;
    QByteArray modules; // width * width bytes, row by row; bit 0 set = dark
};

namespace {

    // libqrencode, opened at the first encoding.
    struct LibQrEncode {
        decltype(&QRcode_encodeString) encodeString;
        decltype(&QRcode_free) free;
    };

    // Null when the library or one of its functions is missing; no symbol is made then.
    const LibQrEncode* libQrEncode()
    {
        static const LibQrEncode* const loaded = []() -> const LibQrEncode* {
            // The library stays loaded for the rest of the program.
            static QLibrary library(QStringLiteral("qrencode"), QUILLON_QRENCODE_SOVERSION);
            static LibQrEncode functions {};
            const bool complete = resolveLibraryFunction(library, "QRcode_encodeString", functions.encodeString)
                && resolveLibraryFunction(library, "QRcode_free", functions.free);
            if (!complete)
                warnLibraryMissing(library);
            return complete ? &functions : nullptr;
        }();
        return loaded;
    }

    bool isLatin1(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() > 0xff)
                return false;
        }
        return true;
    }

    QImage whiteImage(int size)
    {
        QImage image(size, size, QImage::Format_Mono);
        QPainter painter(&image);
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.setPen(Qt::NoPen);
        painter.drawRect(0, 0, size, size);
        return image;
    }

}

QtQrEncode::QtQrEncode() = default;

QtQrEncode::QtQrEncode(const QtQrEncode& other)
    : m_text(other.m_text)
    , m_symbol(other.m_symbol ? std::make_unique<Symbol>(*other.m_symbol) : nullptr)
{
}

QtQrEncode& QtQrEncode::operator=(const QtQrEncode& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_symbol = other.m_symbol ? std::make_unique<Symbol>(*other.m_symbol) : nullptr;
    }
    return *this;
}

QtQrEncode::~QtQrEncode() = default;

void QtQrEncode::setString(QString text)
{
    m_text = text;
    m_symbol.reset();
    // A character outside Latin-1 would be encoded as "?", and the library reads the text only up
    // to a zero character: a symbol that scans as another text is worse than none.
    if (text.isEmpty() || !isLatin1(text) || text.contains(QChar(0)))
        return;
    const LibQrEncode* const qrEncode = libQrEncode();
    if (!qrEncode)
        return;
    const QByteArray bytes = text.toLatin1();
    QRcode* code = qrEncode->encodeString(bytes.constData(), 1, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code)
        return;
    if (code->width > 0) {
        m_symbol = std::make_unique<Symbol>();
        m_symbol->width = code->width;
        m_symbol->modules = QByteArray(reinterpret_cast<const char*>(code->data), code->width * code->width);
    }
    qrEncode->free(code);
}

QString QtQrEncode::stringValue() const { return m_text; }

int QtQrEncode::QRWidth() const { return m_symbol ? m_symbol->width : 0; }

QImage QtQrEncode::QRCode(int size)
{
    if (size < 1)
        return QImage();
    QImage image = whiteImage(size);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    draw(painter, size, size);
    return image;
}

bool QtQrEncode::saveImage(QString path, int size)
{
    if (size < 1 || path.isEmpty())
        return false;
    return File::SaveImage(path, QRCode(size));
}

void QtQrEncode::paintImage(QWidget* border)
{
    Q_ASSERT_X(border, "QtQrEncode::paintImage", "Border != NULL");
    if (!border)
        return;
    QPainter painter(border);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, border->width(), border->height());
    draw(painter, border->width(), border->height());
}

void QtQrEncode::draw(QPainter& painter, int width, int height)
{
    if (!m_symbol)
        return;
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const int modules = m_symbol->width > 0 ? m_symbol->width : 1;
    const int moduleWidth = width / modules;
    const int moduleHeight = height / modules;
    const char* data = m_symbol->modules.constData();
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (data[row * modules + column] & 1) {
                const QRectF module(column * moduleWidth, row * moduleHeight, moduleWidth, moduleHeight);
                painter.drawRects(&module, 1);
            }
        }
    }
}

}
