#ifndef QUILLON_TIMESLIDER_BACKGROUNDSERIES_H
#define QUILLON_TIMESLIDER_BACKGROUNDSERIES_H

#include "TimeSlider/ChartSeries.h"
#include "TimeSlider/ChartTextCache.h"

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

private:
    QStringList m_listNames;
    ChartTextCache m_textCache;
};

} // namespace kelui

#endif
