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

# Combo boxes that drop down a tree or open a file dialog
list(APPEND QUILLON_SOURCES
    src/ComboBox/LocationComboBox.h
    src/ComboBox/LocationComboBox.cpp
    src/ComboBox/MultilevelComboBox.h
    src/ComboBox/MultilevelComboBox.cpp
    src/ComboBox/PathComboBox.h
    src/ComboBox/PathComboBox.cpp
)
