#include "TimeSlider/ChartTextCache.h"

#include <QPaintDevice>
#include <QPainter>

namespace kelui {

namespace {
    // Far more than the names of 64 rows or the labels of a day; a cache past it is dropped whole.
    constexpr int maximumEntries = 512;

    QString keyOf(const QSize& box, int flags, const QString& text) { return QStringLiteral("%1x%2/%3/").arg(box.width()).arg(box.height()).arg(flags) + text; }
}

ChartTextCache::Entry& ChartTextCache::entry(QPainter* painter, const QSize& box, int flags, const QString& text)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    if (painter->font() != m_font || painter->pen() != m_pen || ratio != m_ratio || m_entries.size() > maximumEntries) {
        m_entries.clear();
        m_font = painter->font();
        m_pen = painter->pen();
        m_ratio = ratio;
    }
    const QString key = keyOf(box, flags, text);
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

} // namespace kelui
