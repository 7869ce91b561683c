#ifndef QUILLON_TIMESLIDER_CHARTTEXTCACHE_H
#define QUILLON_TIMESLIDER_CHARTTEXTCACHE_H

#include <QFont>
#include <QHash>
#include <QPen>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace kelui {

/**
 * Texts laid out and drawn once into pixmaps, then copied on every redraw: row names and tick labels
 * repeat from one redraw to the next, and laying out text costs more than all the bars of a row.
 * Entries follow the painter's font and pen; a change of either starts the cache afresh.
 */
class ChartTextCache {
public:
    /** The size of the text laid out with flags in a box of that size, as QPainter::boundingRect gives it. */
    QSize TextSize(QPainter* painter, const QSize& box, int flags, const QString& text);
    /** Draws the text as QPainter::drawText(QRect(topLeft, box), flags, text) would. */
    void Draw(QPainter* painter, const QPoint& topLeft, const QSize& box, int flags, const QString& text);

    struct Elision {
        QString text;
        int advance = 0;
    };
    /** The text elided at its right to width, and that text's advance, as the painter's font metrics give them. */
    Elision ElidedRight(QPainter* painter, const QString& text, int width);

private:
    struct Key {
        QSize box;
        int flags;
        QString text;
        bool operator==(const Key& other) const { return box == other.box && flags == other.flags && text == other.text; }
        friend uint qHash(const Key& key, uint seed = 0)
        {
            return ::qHash(key.text, seed) ^ ::qHash(key.box.width(), seed) ^ ::qHash(key.box.height() * 31 + key.flags, seed);
        }
    };
    struct Entry {
        QSize textSize;
        QPixmap stamp;
    };

    void follow(QPainter* painter);
    Entry& entry(QPainter* painter, const QSize& box, int flags, const QString& text);

    QFont m_font;
    QPen m_pen;
    qreal m_ratio = 1;
    QHash<Key, Entry> m_entries;
    QHash<Key, Elision> m_elisions;
};

} // namespace kelui

#endif
