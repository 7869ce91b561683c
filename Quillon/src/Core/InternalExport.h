#ifndef QUILLON_CORE_INTERNALEXPORT_H
#define QUILLON_CORE_INTERNALEXPORT_H

#include "quillon_export.h"

// Internal classes and functions are no promise to client programs. They are exported only in
// builds that also build the tests and benchmarks which drive them directly
// (QUILLON_EXPORT_INTERNALS, on by default), so that those link the library instead of compiling
// its sources again.
#ifdef QUILLON_EXPORT_INTERNALS
#define QUILLON_INTERNAL_EXPORT QUILLON_EXPORT
#else
#define QUILLON_INTERNAL_EXPORT
#endif

#endif
