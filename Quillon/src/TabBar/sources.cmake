# The drawn tab strip with drag and drop, and thin wrappers of Qt's tab classes
list(APPEND QUILLON_SOURCES
    src/TabBar/ArrowItem.h
    src/TabBar/ArrowItem.cpp
    src/TabBar/TabBar.h
    src/TabBar/TabBar.cpp
    src/TabBar/TabBarBackgroundItem.h
    src/TabBar/TabBarBackgroundItem.cpp
    src/TabBar/TabItem.h
    src/TabBar/TabItem.cpp
    src/TabBar/TabScene.h
    src/TabBar/TabScene.cpp
    src/TabBar/TabStripShared.h
    src/TabBar/TabStripShared.cpp
    src/TabBar/TabView.h
    src/TabBar/TabView.cpp
    src/TabBar/TabWidget.h
    src/TabBar/TabWidget.cpp
)
