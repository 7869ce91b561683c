# Picture lists: the picture data model and its records
list(APPEND QUILLON_SOURCES
    src/PictureList/PicDataModel.h
    src/PictureList/PicDataModel.cpp
)

# Picture labels
list(APPEND QUILLON_SOURCES
    src/PictureList/PicLabel.h
    src/PictureList/PicLabel.cpp
)

# Picture label list
list(APPEND QUILLON_SOURCES
    src/PictureList/PicLabelList.h
    src/PictureList/PicLabelList.cpp
)

# Picture frame list
list(APPEND QUILLON_SOURCES
    src/PictureList/PicFrameList.h
    src/PictureList/PicFrameList.cpp
)

# Picture groups and their title bars
list(APPEND QUILLON_SOURCES
    src/PictureList/PictureGroup.h
    src/PictureList/PictureGroup.cpp
)
