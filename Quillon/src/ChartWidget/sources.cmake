list(APPEND QUILLON_SOURCES
    src/ChartWidget/ChartWebView.h
    src/ChartWidget/ChartWebView.cpp
    src/ChartWidget/MainChartStatistic.h
    src/ChartWidget/MainChartStatistic.cpp
    src/ChartWidget/StatisticChartWidget.h
    src/ChartWidget/StatisticChartWidget.cpp
    src/ChartWidget/VCAChartWidget.h
    src/ChartWidget/VCAChartWidget.cpp
    src/ChartWidget/VQDChartWidget.h
    src/ChartWidget/VQDChartWidget.cpp
)
