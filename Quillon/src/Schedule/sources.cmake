# The weekly schedule editor: periods and the day time scale, the period bar, the day scene and
# view, the week frame with its day chooser and time strip, and the template editor dialog
list(APPEND QUILLON_SOURCES
    src/Schedule/ScheduleData.h
    src/Schedule/ScheduleData.cpp
    src/Schedule/ScheduleTimeItem.h
    src/Schedule/ScheduleTimeItem.cpp
    src/Schedule/ScheduleDayScene.h
    src/Schedule/ScheduleDayScene.cpp
    src/Schedule/GraphicsView.h
    src/Schedule/GraphicsView.cpp
)

list(APPEND QUILLON_SOURCES
    src/Schedule/ScheduleTimeFrame.h
    src/Schedule/ScheduleTimeFrame.cpp
    src/Schedule/ScheduleDaySelect.h
    src/Schedule/ScheduleDaySelect.cpp
    src/Schedule/ScheduleFrame.h
    src/Schedule/ScheduleFrame.cpp
    src/Schedule/ScheduleWidget.h
    src/Schedule/ScheduleWidget.cpp
)
