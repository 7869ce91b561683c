list(APPEND QUILLON_SOURCES
    src/MainWindow/EdgeResizer.h
    src/MainWindow/EdgeResizer.cpp
    src/MainWindow/MainWindow.h
    src/MainWindow/MainWindow.cpp
    src/MainWindow/ToolMainWindow.h
    src/MainWindow/ToolMainWindow.cpp
    src/MainWindow/SplashScreen.h
    src/MainWindow/SplashScreen.cpp
)
