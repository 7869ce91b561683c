list(APPEND QUILLON_SOURCES
    src/Slider/Slider.h
    src/Slider/Slider.cpp
    src/Slider/RankSlider.h
    src/Slider/RankSlider.cpp
    src/Slider/SliderLineEdit.h
    src/Slider/SliderLineEdit.cpp
)
