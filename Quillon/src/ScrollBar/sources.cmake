list(APPEND QUILLON_SOURCES
    src/ScrollBar/ScrollBar.h
    src/ScrollBar/ScrollBar.cpp
    src/ScrollBar/HorScrollBar.h
    src/ScrollBar/HorScrollBar.cpp
    src/ScrollBar/VerScrollBar.h
    src/ScrollBar/VerScrollBar.cpp
    src/ScrollBar/PageButtons.h
    src/ScrollBar/PageButtons.cpp
)
