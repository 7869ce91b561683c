#ifndef TESTS_TOOLKITSIGNALS_FREEDMEMORYPOISON_H
#define TESTS_TOOLKITSIGNALS_FREEDMEMORYPOISON_H

/**
 * While on, blocks that operator new hands out to the calling thread get pages of their own, which
 * deleting the block makes unreadable: a later touch of it crashes at once. Off in the sanitizer
 * build, whose own canary is better.
 */
void signalharnessGuardAllocations(bool guard);

/** Whether address lies among the guarded pages (async-signal-safe); always false in the sanitizer build. */
bool signalharnessIsGuardedAddress(const void* address);

#endif
