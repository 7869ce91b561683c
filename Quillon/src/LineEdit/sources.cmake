# Line edits
list(APPEND QUILLON_SOURCES
    src/LineEdit/LineEdit.h
    src/LineEdit/LineEdit.cpp
    src/LineEdit/ValidateLineEdit.h
    src/LineEdit/ValidateLineEdit.cpp
    src/LineEdit/PlaceholdLineEdit.h
    src/LineEdit/PlaceholdLineEdit.cpp
    src/LineEdit/MultiStateLineEdit.h
    src/LineEdit/MultiStateLineEdit.cpp
)

# Validators
list(APPEND QUILLON_SOURCES
    src/LineEdit/RegExpValidator.h
    src/LineEdit/RegExpValidator.cpp
    src/LineEdit/IntValidator.h
    src/LineEdit/IntValidator.cpp
)

# Fancy, filter and search edits
list(APPEND QUILLON_SOURCES
    src/LineEdit/FancyLineEdit.h
    src/LineEdit/FancyLineEdit.cpp
    src/LineEdit/FilterLineEdit.h
    src/LineEdit/FilterLineEdit.cpp
    src/LineEdit/SearchEdit.h
    src/LineEdit/SearchEdit.cpp
    src/LineEdit/SearchLineEdit.h
    src/LineEdit/SearchLineEdit.cpp
    src/LineEdit/LocationViewWidget.h
    src/LineEdit/LocationViewWidget.cpp
)
