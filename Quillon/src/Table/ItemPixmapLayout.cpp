/*
 * Works out pixmap rectangles from left to right, for a right alignment after first adding up the
 * widths to find where the run starts.
 */
#include "Table/ItemPixmapLayout.h"

#include <algorithm>

namespace kelui {

QVector<QRect> LayoutItemPixmaps(const QRect& cell, const QVector<QSize>& sizes, Qt::Alignment alignment)
{
    QVector<QRect> rects(sizes.size());
    const auto place = [&cell](int x, const QSize& size) { return QRect(QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size); };

    if (alignment & Qt::AlignLeft) {
        int x = cell.left();
        for (int i = 0; i < sizes.size(); ++i) {
            if (sizes.at(i).isEmpty())
                continue;
            rects[i] = place(x + 4, sizes.at(i));
            // QRect::right() is the last covered column: 16 pixels placed at 4 end at 19, so the
            // next start at 23.
            x = rects.at(i).right();
        }
    } else if (alignment & Qt::AlignRight) {
        int x = cell.right();
        for (const QSize& size : sizes) {
            if (!size.isEmpty())
                x -= size.width() + 4;
        }
        // With cell.right() 99 and two 16-pixel widths, x is 59.
        x = std::max(x, cell.left() + 4);
        for (int i = 0; i < sizes.size(); ++i) {
            if (sizes.at(i).isEmpty())
                continue;
            rects[i] = place(x, sizes.at(i));
            x = rects.at(i).right() + 4;
        }
    }
    return rects;
}

}
