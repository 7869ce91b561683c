# The play window's bottom tool bar
list(APPEND QUILLON_SOURCES
    src/ToolBar/PlayWndToolBar.h
    src/ToolBar/PlayWndToolBar.cpp
    src/ToolBar/PlayWndToolBar.ui
)
