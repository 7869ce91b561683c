#ifndef QUILLON_TABLE_ITEMPIXMAPLAYOUT_H
#define QUILLON_TABLE_ITEMPIXMAPLAYOUT_H

#include "quillon_export.h"

#include <QRect>
#include <QSize>
#include <QVector>

namespace kelui {

/**
 * Where a cell's small pixmaps go, one rectangle per size and in the same order. An empty size
 * (a pixmap that is not set) gets a null rectangle and takes no room; every other pixmap keeps its
 * size and is centred vertically in the cell (rounded towards the top).
 *
 * With Qt::AlignLeft the first pixmap starts 4 pixels inside the cell's left edge. With
 * Qt::AlignRight (and not Qt::AlignLeft) the run starts at the cell's right edge (QRect::right())
 * less the pixmaps' widths plus 4 each, but never less than 4 pixels inside the left edge, so a
 * run wider than the cell overflows to the right. Either way 3 empty pixel columns separate
 * neighbours. Any other alignment gives only null rectangles.
 */
QUILLON_EXPORT QVector<QRect> LayoutItemPixmaps(const QRect& cell, const QVector<QSize>& sizes, Qt::Alignment alignment);

}

#endif
