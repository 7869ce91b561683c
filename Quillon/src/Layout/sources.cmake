# Box and flow layouts and the layout helpers
list(APPEND QUILLON_SOURCES
    src/Layout/LayoutFunction.h
    src/Layout/LayoutFunction.cpp
    src/Layout/HBoxLayout.h
    src/Layout/HBoxLayout.cpp
    src/Layout/WidgetItem.h
    src/Layout/WidgetItem.cpp
    src/Layout/FlowLayout.h
    src/Layout/FlowLayout.cpp
)
