list(APPEND QUILLON_SOURCES
    src/WidgetLayout/SplitTypeData.h
    src/WidgetLayout/LayoutElementConfig.h
    src/WidgetLayout/LayoutElementConfig.cpp
    src/WidgetLayout/WidgetLayoutMgr.h
    src/WidgetLayout/WidgetLayoutMgr.cpp
)
