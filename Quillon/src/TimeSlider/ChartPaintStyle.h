#ifndef QUILLON_TIMESLIDER_CHARTPAINTSTYLE_H
#define QUILLON_TIMESLIDER_CHARTPAINTSTYLE_H

#include "TimeSlider/ChartEngineExport.h"

#include <QColor>
#include <QPixmap>
#include <QStyleOption>

namespace kelui {

/** The values of ChartSeries::GetSeriesType, by which views and sliders find their series. */
enum ChartSeriesType {
    ChartSeriesTypeNone = -1, // the series base and the groove
    ChartSeriesTypeBackGround = 0,
    ChartSeriesTypeAxis = 1,
    ChartSeriesTypeMouseText = 2,
    ChartSeriesTypeTimeRect = 3,
    ChartSeriesTypeLine = 5,
    ChartSeriesTypeSelectRect = 6,
    ChartSeriesTypeRect = 7,
    ChartSeriesTypeTag = 8,
};

/**
 * The colours and pixmaps of a chart view, built on the stack for each paint and handed to the panel
 * and every series. Colours not set by the view stay invalid.
 */
class QUILLON_INTERNAL_EXPORT ChartPaintStyle : public QStyleOption {
public:
    enum { Type = QStyleOption::SO_CustomBase + 1 };
    enum { Version = 1 };

    ChartPaintStyle()
        : QStyleOption(Version, Type)
    {
    }

    QColor colorAxisName;
    QColor colorAxisText;
    QColor colorAxisSmallText;
    QColor colorScaleLine;
    QPixmap pixGroove;
    QPixmap pixTag;
    QColor colorTag;
    QColor colorMouseText;
    QColor colorTopBackground;
    QColor colorGridLine;
    QColor colorLeftChartBackground;
    QColor colorRightChartBackground;
    QColor colorSelectGridLine;
    bool bOpenSelectRect = false;
    QColor colorSelectRect;
    double dSelectRectOpacity = 0.5;
    QColor colorMidLine;
};

} // namespace kelui

#endif
