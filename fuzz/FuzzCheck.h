#ifndef VESSA_FUZZ_FUZZCHECK_H
#define VESSA_FUZZ_FUZZCHECK_H

// A property of a target that an input broke: names it, then stops the run so that libFuzzer
// keeps the input.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzzCheckFailed(#condition, __FILE__, __LINE__))

#endif
