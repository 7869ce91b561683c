list(APPEND QUILLON_SOURCES
    src/WidgetLayout/SplitTypeData.h
)
