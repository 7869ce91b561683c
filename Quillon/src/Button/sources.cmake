# Tool buttons
list(APPEND QUILLON_SOURCES
    src/Button/ToolButton.h
    src/Button/ToolButton.cpp
    src/Button/DelayMouseEnterToolButton.h
    src/Button/DelayMouseEnterToolButton.cpp
    src/Button/ToolPushButton.h
    src/Button/ToolPushButton.cpp
    src/Button/IconToolButton.h
    src/Button/IconToolButton.cpp
)

