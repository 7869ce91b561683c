list(APPEND QUILLON_SOURCES
    src/Core/CoreLogging.h
    src/Core/CoreLogging.cpp
    src/Core/DataObjectMapper.h
    src/Core/DataObjectMapper.cpp
    src/Core/GenericDS.h
    src/Core/GenericDS.cpp
    src/Core/PairData.h
    src/Core/PairData.cpp
    src/Core/ScreenPlacement.h
    src/Core/ScreenPlacement.cpp
    src/Core/TemporaryDataManager.h
    src/Core/TemporaryDataManager.cpp
    src/Core/UiSingleton.h
)
