list(APPEND QUILLON_SOURCES
    src/StrangeControls/WidgetChoosen.h
    src/StrangeControls/WidgetChoosen.cpp
    src/StrangeControls/DockableWindow.h
    src/StrangeControls/DockableWindow.cpp
)
