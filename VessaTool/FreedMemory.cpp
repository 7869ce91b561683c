#include "FreedMemory.h"

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VessaTool {

namespace {
    std::atomic<int> releases { 0 };
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ++releases;
}

int freedMemoryReleases() { return releases; }

}
