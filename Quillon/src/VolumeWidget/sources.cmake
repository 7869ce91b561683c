list(APPEND QUILLON_SOURCES
    src/VolumeWidget/VolumeButton.h
    src/VolumeWidget/VolumeButton.cpp
    src/VolumeWidget/VolumeWidget.h
    src/VolumeWidget/VolumeWidget.cpp
)
