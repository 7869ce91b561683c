# The time sliders' chart engine: axes, panel, series and the views they paint into
list(APPEND QUILLON_SOURCES
    src/TimeSlider/ChartEngineExport.h
    src/TimeSlider/ChartPaintStyle.h
    src/TimeSlider/ChartAxis.h
    src/TimeSlider/ChartAxis.cpp
    src/TimeSlider/AxisPanel.h
    src/TimeSlider/AxisPanel.cpp
    src/TimeSlider/ChartSeries.h
    src/TimeSlider/ChartSeries.cpp
    src/TimeSlider/ChartTextCache.h
    src/TimeSlider/ChartTextCache.cpp
    src/TimeSlider/LineSeries.h
    src/TimeSlider/LineSeries.cpp
    src/TimeSlider/BackGroundSeries.h
    src/TimeSlider/BackGroundSeries.cpp
    src/TimeSlider/SelectRectSeries.h
    src/TimeSlider/SelectRectSeries.cpp
    src/TimeSlider/AxisSeries.h
    src/TimeSlider/AxisSeries.cpp
    src/TimeSlider/MouseTextSeries.h
    src/TimeSlider/MouseTextSeries.cpp
    src/TimeSlider/GrooveSeries.h
    src/TimeSlider/GrooveSeries.cpp
    src/TimeSlider/TimeRectSeries.h
    src/TimeSlider/TimeRectSeries.cpp
    src/TimeSlider/TagSeries.h
    src/TimeSlider/TagSeries.cpp
    src/TimeSlider/RectSeries.h
    src/TimeSlider/RectSeries.cpp
    src/TimeSlider/ChartView.h
    src/TimeSlider/ChartView.cpp
    src/TimeSlider/MultiChartView.h
    src/TimeSlider/MultiChartView.cpp
    src/TimeSlider/SingleChartView.h
    src/TimeSlider/SingleChartView.cpp
)

# The playback time sliders, their level filter and the tag dialog
list(APPEND QUILLON_SOURCES
    src/TimeSlider/TimeSlider.h
    src/TimeSlider/TimeSlider.cpp
    src/TimeSlider/TimeSliderFilterPopup.h
    src/TimeSlider/TimeSliderFilterPopup.cpp
    src/TimeSlider/MultiTimeSlider.h
    src/TimeSlider/MultiTimeSlider.cpp
    src/TimeSlider/SingleTimeSlider.h
    src/TimeSlider/SingleTimeSlider.cpp
    src/TimeSlider/TagEditDialog.h
    src/TimeSlider/TagEditDialog.cpp
)
