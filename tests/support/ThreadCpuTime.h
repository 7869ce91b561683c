#ifndef TESTS_SUPPORT_THREADCPUTIME_H
#define TESTS_SUPPORT_THREADCPUTIME_H

#include <QtGlobal>

#include <time.h>

// The processor time the calling thread has used so far, in milliseconds. A bound on the cost of
// some work is put on this, not on the time on the clock: other work on a busy machine takes
// turns on the processors, and hardly changes what this thread itself spends.
inline qint64 threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

#endif
