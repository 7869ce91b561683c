#ifndef TESTS_TOOLKITSIGNALS_FREEDMEMORYPOISON_H
#define TESTS_TOOLKITSIGNALS_FREEDMEMORYPOISON_H

/**
 * While on, blocks that operator new hands out to the calling thread get pages of their own, which
 * deleting the block makes unreadable: a later touch of it faults at once. Turning it on begins a
 * case: the touches noted are forgotten, and the memory of the blocks deleted before goes. Off in
 * the sanitizer build, whose own canary is better.
 */
void signalharnessGuardAllocations(bool guard);

/**
 * For the fault handler (async-signal-safe): when address lies on a guarded page, makes that page
 * readable and writable again, with the bytes the deleted object left, notes the first such
 * address of the case, and answers true, so that the access is retried. False in the sanitizer
 * build, whose own report ends the case.
 */
bool signalharnessForgiveTouch(const void* address);

/** The first address of a deleted object that the case touched since it began; null for none. */
const void* signalharnessFirstTouchOfDeleted();

#endif
