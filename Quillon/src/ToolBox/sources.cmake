# Tool boxes: Qt's with an insertion signal, and an accordion of independent pages
list(APPEND QUILLON_SOURCES
    src/ToolBox/CToolBoxButton.h
    src/ToolBox/CToolBoxButton.cpp
    src/ToolBox/CustomToolBox.h
    src/ToolBox/CustomToolBox.cpp
    src/ToolBox/ToolBox.h
    src/ToolBox/ToolBox.cpp
)
