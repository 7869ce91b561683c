# shellcheck shell=bash
# Sourced by the scripts that run the sanitized suite: AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer make any report fail the test it comes from. Only leaks inside outside libraries
# are suppressed (scripts/sanitizer.supp).
sanitizer_suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sanitizer.supp
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$sanitizer_suppressions:print_suppressions=0
