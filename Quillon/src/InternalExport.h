#ifndef QUILLON_INTERNALEXPORT_H
#define QUILLON_INTERNALEXPORT_H

#include "quillon_export.h"

// Classes internal to the toolkit are no promise to client programs. They are exported only in
// builds that also build the tests and benchmarks which drive them directly
// (QUILLON_EXPORT_INTERNALS, on by default).
#ifdef QUILLON_EXPORT_INTERNALS
#define QUILLON_INTERNAL_EXPORT QUILLON_EXPORT
#else
#define QUILLON_INTERNAL_EXPORT
#endif

#endif
