#ifndef TESTS_SUPPORT_IMAGEBYTES_H
#define TESTS_SUPPORT_IMAGEBYTES_H

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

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

#endif
