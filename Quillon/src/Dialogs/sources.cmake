# The frameless base dialog
list(APPEND QUILLON_SOURCES
    src/Dialogs/BaseDialog.h
    src/Dialogs/BaseDialog.cpp
    src/Dialogs/BaseDialog.ui
)
