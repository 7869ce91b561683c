list(APPEND QUILLON_SOURCES
    src/Label/Label.h
    src/Label/Label.cpp
    src/Label/EditableLabel.h
    src/Label/EditableLabel.cpp
    src/Label/ColorLabel.h
    src/Label/ColorLabel.cpp
)
