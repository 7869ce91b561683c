#ifndef QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H
#define QUILLON_TIMESLIDER_CHARTENGINEEXPORT_H

#include "quillon_export.h"

// The chart engine and its views belong to the time sliders and are no promise to client programs.
// They are exported only in builds that also build the tests and benchmarks which drive them
// directly (QUILLON_EXPORT_INTERNALS, on by default).
#ifdef QUILLON_EXPORT_INTERNALS
#define QUILLON_INTERNAL_EXPORT QUILLON_EXPORT
#else
#define QUILLON_INTERNAL_EXPORT
#endif

#endif
