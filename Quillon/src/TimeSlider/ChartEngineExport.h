#ifndef QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H
#define QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H

// The chart engine and its views belong to the time sliders and are no promise to client programs.
#include "InternalExport.h"

#endif
