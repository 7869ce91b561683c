# The ON/OFF switch
list(APPEND QUILLON_SOURCES
    src/Switch/Switch.h
    src/Switch/Switch.cpp
)
