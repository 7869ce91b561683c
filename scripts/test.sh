#!/usr/bin/env bash
# Set-up, the format check, build and every test; then every test again built with the
# sanitizers, and each fuzz target for a short while. This is what CI runs. SANITIZE=0 leaves the sanitizer and fuzz stages
# out, FUZZ=0 only the fuzzing. Each stage prints its wall time and the CPU time it cost.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# CPU time, in seconds, of this script's finished child processes and of everything they waited
# for (the compilers, the tests): the children's fields of the script's own /proc entry.
children_cpu() {
    awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($14 + $15) / hz) }' "/proc/$$/stat"
}
stage_start=$SECONDS
stage_cpu=$(children_cpu)
stage_done() {
    local cpu
    cpu=$(children_cpu)
    echo "== $1: $((SECONDS - stage_start)) s wall, $(awk -v s=$((cpu - stage_cpu)) 'BEGIN { printf "%.1f", s / 60 }') CPU-minutes"
    stage_start=$SECONDS
    stage_cpu=$cpu
}

"$root/scripts/setup-debian.sh"
stage_done "set-up"
# First: a file out of format fails in seconds, not after the build.
"$root/scripts/format.sh" --check
stage_done "format check"
# Everything, the benchmarks too, so that none stops building unseen.
"$root/scripts/build.sh" -DVESSA_BUILD_BENCHMARKS=ON
stage_done "build"
build=${BUILD_DIR:-$root/build}
(cd "$build" && ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300)
stage_done "tests"
[ "${SANITIZE:-1}" != 0 ] || exit 0

# This build leaves the precompiled headers out, so that a source missing an include of its own,
# which the compiled header would hide, fails here.
sanitize_build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DVESSA_SANITIZE=ON -DVESSA_PRECOMPILED_HEADERS=OFF -DVESSA_BUILD_BENCHMARKS=ON
stage_done "sanitizer build"
# Any sanitizer report fails the test it comes from.
. "$root/scripts/sanitizer-options.sh"
(cd "$sanitize_build" && ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600)
stage_done "sanitizer tests"
[ "${FUZZ:-1}" != 0 ] || exit 0

BUILD_DIR=$build SECONDS_PER_TARGET=${FUZZ_SECONDS_PER_TARGET:-20} "$root/scripts/fuzz.sh"
stage_done "fuzzing"
