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

// One bit a pixel: a PNG of a few kilobytes that decodes to 268 MB at the four bytes a pixel that
// scaling and drawing take, past the toolkit's bound of 128 MiB.
inline QByteArray pngPastTheDecodeBound()
{
    QImage image(8193, 8193, QImage::Format_Mono);
    image.fill(0);
    return encodedImage(image, "PNG");
}

// A one-pixel frame on a logical screen of width x height, which the reader allocates whatever the
// frame: 35 bytes.
inline QByteArray gifWithScreen(int width, int height)
{
    QByteArray screen(4, '\0');
    qToLittleEndian<quint16>(quint16(width), screen.data());
    qToLittleEndian<quint16>(quint16(height), screen.data() + 2);
    return "GIF89a" + screen + QByteArray::fromHex("800000000000ffffff2c00000000010001000002024401003b");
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
