#ifndef QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H
#define QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H

// The chart engine and its views belong to the time sliders and are exported as internals only.
#include "Core/InternalExport.h"

#endif
