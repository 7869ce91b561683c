list(APPEND QUILLON_SOURCES
    src/Core/CoreLogging.h
    src/Core/CoreLogging.cpp
    src/Core/DataObjectMapper.h
    src/Core/DataObjectMapper.cpp
    src/Core/GenericDS.h
    src/Core/GenericDS.cpp
    src/Core/PairData.h
    src/Core/PairData.cpp
    src/Core/PictureCost.h
    src/Core/PictureCost.cpp
    src/Core/PixmapSize.h
    src/Core/PseudoAttributes.h
    src/Core/PseudoAttributes.cpp
    src/Core/ScreenPlacement.h
    src/Core/ScreenPlacement.cpp
    src/Core/TemporaryDataManager.h
    src/Core/TemporaryDataManager.cpp
    src/Core/UiSingleton.h
)
list(APPEND QUILLON_SOURCES
    src/Core/Dir.h
    src/Core/Dir.cpp
    src/Core/Event.h
    src/Core/Event.cpp
    src/Core/File.h
    src/Core/File.cpp
    src/Core/FileSave.cpp
    src/Core/FileDragFilter.h
    src/Core/FileDragFilter.cpp
    src/Core/LibraryFunction.h
    src/Core/PluginFactory.h
    src/Core/Point.h
    src/Core/Point.cpp
)

# Triple DES, SHA-1 and Base64 over libcrypto
list(APPEND QUILLON_SOURCES
    src/Core/Crypt.h
    src/Core/Crypt.cpp
    src/Core/encpy.h
    src/Core/encpy.cpp
)
