/*
 * Caches text measurements, finished text pixmaps and elided strings, so a repeated label costs a
 * hash lookup and a pixmap copy. The public calls pass through follow() first, which empties both
 * maps when the painter no longer matches the stored font, pen or pixel ratio.
 */
#include "TimeSlider/ChartTextCache.h"

#include <QPaintDevice>
#include <QPainter>

namespace kelui {

namespace {
    // Far more than the names of 64 rows or the labels of a day; a cache past it is dropped whole.
    constexpr int maximumEntries = 512;
}

void ChartTextCache::follow(QPainter* painter)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // The ratio counts too, because a stamp made for one pixel density would look wrong at
    // another. The size is tested before an insertion, so a map can reach 513 entries until the
    // next call drops both.
    if (painter->font() != m_font || painter->pen() != m_pen || ratio != m_ratio || m_entries.size() > maximumEntries || m_elisions.size() > maximumEntries) {
        m_entries.clear();
        m_elisions.clear();
        m_font = painter->font();
        m_pen = painter->pen();
        m_ratio = ratio;
    }
}

// A miss measures the text but leaves the stamp null until Draw() needs it. The reference points
// into the hash, so it must be used before the next insertion or clearing.
ChartTextCache::Entry& ChartTextCache::entry(QPainter* painter, const QSize& box, int flags, const QString& text)
{
    follow(painter);
    const Key key { box, flags, text };
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        found = m_entries.insert(key, { painter->boundingRect(QRect(QPoint(), box), flags, text).size(), QPixmap() });
    return found.value();
}

QSize ChartTextCache::TextSize(QPainter* painter, const QSize& box, int flags, const QString& text) { return entry(painter, box, flags, text).textSize; }

void ChartTextCache::Draw(QPainter* painter, const QPoint& topLeft, const QSize& box, int flags, const QString& text)
{
    Entry& cached = entry(painter, box, flags, text);
    if (cached.stamp.isNull()) {
        // A box of 100 by 20 at ratio 2 needs 200 by 40 device pixels.
        cached.stamp = QPixmap(box * m_ratio);
        cached.stamp.setDevicePixelRatio(m_ratio);
        cached.stamp.fill(Qt::transparent);
        QPainter stampPainter(&cached.stamp);
        stampPainter.setFont(m_font);
        stampPainter.setPen(m_pen);
        stampPainter.drawText(QRect(QPoint(), box), flags, text);
    }
    painter->drawPixmap(topLeft, cached.stamp);
}

// Eliding lays the text out again, which cost a redraw of 64 rows more than all their names' stamps.
ChartTextCache::Elision ChartTextCache::ElidedRight(QPainter* painter, const QString& text, int width)
{
    follow(painter);
    // Elisions reuse the key type: the width goes into the box and the elide mode into the flags.
    const Key key { QSize(width, 0), Qt::ElideRight, text };
    auto found = m_elisions.find(key);
    if (found == m_elisions.end()) {
        const QFontMetrics metrics = painter->fontMetrics();
        const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
        found = m_elisions.insert(key, { elided, metrics.horizontalAdvance(elided) });
    }
    return found.value();
}

} // namespace kelui
