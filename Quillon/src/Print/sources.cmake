# The print capture sheet is a library of its own (QuillonPrint, see Quillon/CMakeLists.txt): only
# the programs that print link it, and with it Qt's printing classes.
list(APPEND QUILLON_PRINT_SOURCES
    src/Print/PrintCaptureDialog.h
    src/Print/PrintCaptureDialog.cpp
    src/Print/PrintManager.h
    src/Print/PrintManager.cpp
)
