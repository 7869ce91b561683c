#ifndef QUILLON_CALENDAR_CALENDARDATA_H
#define QUILLON_CALENDAR_CALENDARDATA_H

namespace kelui {

struct struCalendarData {
    /** The weekday header row: none, narrow day names, or (any other value) a row without texts. */
    enum HorizontalHeaderFormat {
        NoHeader = 0,
        SingleLetterHeader = 1,
        ShortDayNames = 2,
        LongDayNames = 3,
    };
};

}

#endif
