list(APPEND QUILLON_SOURCES
    src/Print/PrintCaptureDialog.h
    src/Print/PrintCaptureDialog.cpp
    src/Print/PrintManager.h
    src/Print/PrintManager.cpp
)
