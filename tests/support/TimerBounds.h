#ifndef TESTS_SUPPORT_TIMERBOUNDS_H
#define TESTS_SUPPORT_TIMERBOUNDS_H

#include <QtGlobal>

// The earliest a Qt timer of interval ms can be seen to fire: a coarse timer may fire up to 5 %
// early, and QElapsedTimer reads whole milliseconds, rounding down (a 2-second toast was seen to
// close after 1899 ms). A tenth leaves room for both; a late timer is no fault of a rule.
constexpr qint64 earliestFiring(qint64 ms) { return ms * 90 / 100; }

#endif
