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

# Push buttons
list(APPEND QUILLON_SOURCES
    src/Button/PushButton.h
    src/Button/PushButton.cpp
    src/Button/DelayButton.h
    src/Button/DelayButton.cpp
    src/Button/SegmentOption.h
    src/Button/RankButton.h
    src/Button/RankButton.cpp
    src/Button/SelfDrawnButton.h
    src/Button/SelfDrawnButton.cpp
    src/Button/IconButton.h
    src/Button/IconButton.cpp
    src/Button/MultiStatePushButton.h
    src/Button/MultiStatePushButton.cpp
    src/Button/FilePathButton.h
    src/Button/FilePathButton.cpp
)

# The custom tool-tip text of push buttons, tool buttons and check boxes
list(APPEND QUILLON_SOURCES
    src/Button/CustomToolTip.h
    src/Button/CustomToolTip.cpp
)
