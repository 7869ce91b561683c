#!/usr/bin/env bash
# Set-up, build and every test. This is what CI runs. SANITIZE=1 then runs every test again built
# with the sanitizers, and each fuzz target for a short while; CI leaves these out until the
# sanitizer run of the whole suite is clean and its time is known.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
[ "${SANITIZE:-0}" != 0 ] || exit 0

# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: any report fails the test it
# comes from. Only leaks inside outside libraries are suppressed (scripts/sanitizer.supp).
sanitize_build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DVESSA_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/sanitizer.supp:print_suppressions=0
(cd "$sanitize_build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

BUILD_DIR=$build SECONDS_PER_TARGET=${FUZZ_SECONDS_PER_TARGET:-40} "$root/scripts/fuzz.sh"
