#ifndef TESTS_SUPPORT_IMAGEBYTES_H
#define TESTS_SUPPORT_IMAGEBYTES_H

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QtEndian>

// A picture file's bytes, made in the test: fixtures stay small and need no files of their own.
inline QByteArray encodedImage(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray filledPicture(const QSize& size, const QColor& color, const char* format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return encodedImage(image, format);
}

// A TGA of width x height 32-bit pixels of one colour, stored from the top row down, with the
// footer its reader looks for; without pixels when the colour is invalid. An uncompressed TGA
// carries no mark of its own and begins as a cursor does.
inline QByteArray tgaPicture(int width, int height, const QColor& color = QColor())
{
    QByteArray header = QByteArray::fromHex("000002000000000000000000000000002028");
    qToLittleEndian<quint16>(quint16(width), header.data() + 12);
    qToLittleEndian<quint16>(quint16(height), header.data() + 14);
    const QByteArray pixel = QByteArray(1, char(color.blue())) + char(color.green()) + char(color.red()) + char(color.alpha());
    const QByteArray pixels = color.isValid() ? pixel.repeated(width * height) : QByteArray();
    return header + pixels + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

#endif
