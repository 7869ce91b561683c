# Draggable title and the title bars of frameless windows
list(APPEND QUILLON_SOURCES
    src/Title/FancyTitle.h
    src/Title/FancyTitle.cpp
    src/Title/BaseTitle.h
    src/Title/BaseTitle.cpp
    src/Title/BaseTitle.ui
    src/Title/WindowTitle.h
    src/Title/WindowTitle.cpp
    src/Title/TitleLabel.h
    src/Title/TitleLabel.cpp
    src/Title/TitleWidget.h
    src/Title/TitleWidget.cpp
)
