list(APPEND QUILLON_SOURCES
    src/TextEdit/TextEdit.h
    src/TextEdit/TextEdit.cpp
    src/TextEdit/TextBrowser.h
    src/TextEdit/TextBrowser.cpp
    src/TextEdit/SpinBox.h
    src/TextEdit/SpinBox.cpp
    src/TextEdit/StackedWidget.h
    src/TextEdit/StackedWidget.cpp
)
