#ifndef QUILLON_CORE_PIXMAPSIZE_H
#define QUILLON_CORE_PIXMAPSIZE_H

#include <QPixmap>
#include <QSize>

namespace kelui {

/**
 * The size a pixmap takes on screen, in device-independent pixels. An icon with no picture for the
 * asked mode gives a null pixmap whose device pixel ratio is 0: dividing by it is undefined, so such
 * a pixmap takes its own (empty) size.
 */
inline QSize LogicalPixmapSize(const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatioF();
    if (pixmap.isNull() || !(ratio > 0))
        return pixmap.size();
    return QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
}

}

#endif
