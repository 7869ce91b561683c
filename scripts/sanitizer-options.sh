# shellcheck shell=bash
# Sourced by the scripts that run the sanitized suite: AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer make any report fail the test it comes from. Only leaks inside outside libraries
# are suppressed (scripts/sanitizer.supp).
sanitizer_suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sanitizer.supp
# intercept_tls_get_addr=0: GCC 12's LeakSanitizer, on meeting a thread-local block of a module
# loaded later (a plug-in) that lies 16 bytes past a page boundary, takes the 16 bytes before it for
# the header glibc 2.19 put there and reads the block's start and size from them. glibc 2.36 takes
# the block from malloc, so those bytes are the allocator's own header: the check at exit then reads
# from an address such as 0xde0 ("Tracer caught signal 11") and ends a sound process with 1. Where
# the block lands follows the order of allocations, so this came only on a busy machine, one start
# in sixteen. Without the interception the blocks are scanned as the heap memory they are, reached
# from the thread's descriptor: what they point at still counts as reached, and a leak still shows.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$sanitizer_suppressions:print_suppressions=0
