# The month grid, its view and the month calendar
list(APPEND QUILLON_SOURCES
    src/Calendar/CalendarData.h
    src/Calendar/CalendarModel.h
    src/Calendar/CalendarModel.cpp
    src/Calendar/CalendarView.h
    src/Calendar/CalendarView.cpp
    src/Calendar/CalendarWidget.h
    src/Calendar/CalendarWidget.cpp
)

# The time field and its hour and minute pick grids
list(APPEND QUILLON_SOURCES
    src/Calendar/TimeEdit.h
    src/Calendar/TimeEdit.cpp
)

# The calendar popups, the calendar with time and the calendar edit
list(APPEND QUILLON_SOURCES
    src/Calendar/CalendarTimePopup.h
    src/Calendar/CalendarTimePopup.cpp
    src/Calendar/CalendarTimeWidget.h
    src/Calendar/CalendarTimeWidget.cpp
    src/Calendar/CalendarEdit.h
    src/Calendar/CalendarEdit.cpp
)

# The date and date-time edits
list(APPEND QUILLON_SOURCES
    src/Calendar/DateTimeEdit.h
    src/Calendar/DateTimeEdit.cpp
)

# The begin/end range calendar and the range edits
list(APPEND QUILLON_SOURCES
    src/Calendar/BeginEndCalendarWidget.h
    src/Calendar/BeginEndCalendarWidget.cpp
    src/Calendar/RangeDateEdit.h
    src/Calendar/RangeDateEdit.cpp
)
