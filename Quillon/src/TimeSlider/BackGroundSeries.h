#ifndef QUILLON_TIMESLIDER_BACKGROUNDSERIES_H
#define QUILLON_TIMESLIDER_BACKGROUNDSERIES_H

#include "TimeSlider/ChartSeries.h"
#include "TimeSlider/ChartTextCache.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace kelui {

/** The chart background and the row names; one point per row (its top as y). Without points nothing is drawn. */
class QUILLON_INTERNAL_EXPORT BackGroundSeries : public ChartSeries {
public:
    BackGroundSeries();
    ~BackGroundSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    void SetNames(const QStringList& names) { m_listNames = names; }
    /** Prepends for index <= 0, appends for index >= count. */
    void InsertName(int index, const QString& name);
    QStringList GetNames() const { return m_listNames; }
    /**
     * Where each row's name goes: offset pixels below the row's point, height high, from x 5 and
     * width wide (longer names are elided); by default 0, 24 and 112.
     */
    void SetNameBox(int offset, int height, int width);
    /**
     * The top of the rows' area, under the axis band. A name that would cross it or the drawing
     * area's bottom is moved inside by up to half its line, or left out when that is not enough.
     */
    void SetNamesTop(int top) { m_iNamesTop = top; }
    /** The names' font; the painter's font while none is set. */
    void SetNameFont(const QFont& font);
    /** Whether the name is wider than its box in the names' font (known once a font is set). */
    bool IsNameElided(const QString& name) const;
    /** The lines the names took in the last paint, in the view's pixels; empty before one. */
    QVector<QRect> PaintedNames() const { return m_vsPaintedNames; }

private:
    QStringList m_listNames;
    int m_iNameOffset = 0;
    int m_iNamesTop = 0;
    QSize m_nameSize { 112, 24 };
    QFont m_nameFont;
    bool m_bNameFontSet = false;
    ChartTextCache m_textCache;
    QVector<QRect> m_vsPaintedNames;
};

} // namespace kelui

#endif
