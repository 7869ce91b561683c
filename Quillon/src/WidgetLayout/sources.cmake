list(APPEND QUILLON_SOURCES
    src/WidgetLayout/SplitTypeData.h
    src/WidgetLayout/LayoutElementConfig.h
    src/WidgetLayout/LayoutElementConfig.cpp
    src/WidgetLayout/WidgetLayoutMgr.h
    src/WidgetLayout/WidgetLayoutMgr.cpp
)

# The split-count chooser popup
list(APPEND QUILLON_SOURCES
    src/WidgetLayout/SelectCutNum.h
    src/WidgetLayout/SelectCutNum.cpp
)

# The configurable layout grid and the custom layout editor dialogs
list(APPEND QUILLON_SOURCES
    src/WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h
    src/WidgetLayout/CustomLayout/ConfigurableLayoutWidget.cpp
    src/WidgetLayout/CustomLayout/CustomLayoutEdit.h
    src/WidgetLayout/CustomLayout/CustomLayoutEdit.cpp
    src/WidgetLayout/CustomLayout/CustomLayoutEdit.ui
    src/WidgetLayout/CustomLayout/LayoutNameEdit.h
    src/WidgetLayout/CustomLayout/LayoutNameEdit.cpp
    src/WidgetLayout/CustomLayout/LayoutNameEdit.ui
)
