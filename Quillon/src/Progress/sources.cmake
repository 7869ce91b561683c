# The progress dialog and its bar
list(APPEND QUILLON_SOURCES
    src/Progress/Progress.h
    src/Progress/Progress.cpp
    src/Progress/ProgressBar.h
    src/Progress/ProgressBar.cpp
)
