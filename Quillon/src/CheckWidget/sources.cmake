# Check box, radio buttons, the radio-edit row and the check widget
list(APPEND QUILLON_SOURCES
    src/CheckWidget/CheckBox.h
    src/CheckWidget/CheckBox.cpp
    src/CheckWidget/RadioButton.h
    src/CheckWidget/RadioButton.cpp
    src/CheckWidget/RadioEditComb.h
    src/CheckWidget/RadioEditComb.cpp
    src/CheckWidget/CheckWidget.h
    src/CheckWidget/CheckWidget.cpp
)
