#ifndef QUILLON_WIDGETS_QTQRENCODE_H
#define QUILLON_WIDGETS_QTQRENCODE_H

#include "quillon_export.h"

#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

namespace kelui {

/**
 * Turns a text into a QR symbol (error correction level L, 8-bit data, the smallest version that
 * holds it) and paints it: dark modules black on white, from the top-left corner, each module
 * size / width pixels, the pixels left over by that division a white strip at the right and the
 * bottom. A text that cannot be encoded (too long, empty, holding characters outside Latin-1 or
 * a zero character) leaves no symbol: the width is 0 and the pictures are white. Copies own their symbols.
 */
class QUILLON_EXPORT QtQrEncode {
public:
    QtQrEncode();
    QtQrEncode(const QtQrEncode& other);
    QtQrEncode& operator=(const QtQrEncode& other);
    virtual ~QtQrEncode();

    /** Stores the text and replaces the symbol with its encoding. */
    void setString(QString text);
    QString stringValue() const;
    /** Modules per side (21 for version 1, 4 more per version); 0 without a symbol. */
    int QRWidth() const;
    /** The symbol as a size by size one-bit picture; white without a symbol, null for a size below 1. */
    QImage QRCode(int size);
    /** Writes QRCode(size) to path, its format from the suffix; false for an empty path, a size below 1 or a failed write. */
    bool saveImage(QString path, int size);
    /** White over the whole widget, then the modules scaled to it. */
    void paintImage(QWidget* border);
    /** Paints the dark modules with a black brush and the painter's own pen; nothing without a symbol. */
    void draw(QPainter& painter, int width, int height);

private:
    struct Symbol;
    QString m_text;
    std::unique_ptr<Symbol> m_symbol;
};

}

#endif
