# Combo boxes
list(APPEND QUILLON_SOURCES
    src/ComboBox/ComboBox.h
    src/ComboBox/ComboBox.cpp
    src/ComboBox/FilterComboBox.h
    src/ComboBox/FilterComboBox.cpp
    src/ComboBox/FilterViewContainer.h
    src/ComboBox/FilterViewContainer.cpp
    src/ComboBox/ComboBoxTreeView.h
    src/ComboBox/ComboBoxTreeView.cpp
)
