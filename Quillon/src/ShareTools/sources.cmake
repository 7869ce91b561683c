# Small functions shared by widgets of several families
list(APPEND QUILLON_SOURCES
    src/ShareTools/ShareTools.h
    src/ShareTools/ShareTools.cpp
)
