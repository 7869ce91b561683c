#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a while (SECONDS_PER_TARGET,
# 60 by default), starting from its seed corpus. New inputs go to a scratch corpus, never into
# the repository. Prints executions per second and coverage of each target; fails on a finding,
# whose input is left in the build folder's findings/ as crash-*, leak-* or timeout-*, and when a
# target no longer reaches a function that its row of the table in fuzz/README.md names, or has
# no row there.
#   scripts/fuzz.sh [target...]        every target when none is named
# Needs an ordinary build first (BUILD_DIR, build/ by default): the targets use its libraries.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
fuzz_build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${SECONDS_PER_TARGET:-60}

launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$fuzz_build" -G Ninja -DVESSA_BUILD_DIR="$build" "${launcher[@]}" >/dev/null
cmake --build "$fuzz_build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd "$root/fuzz/corpus" && ls))
mkdir -p "$fuzz_build/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitizer.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The file writers save through the toolkit's helper, which flushes every file to disk; in memory that costs
# nothing, and a loaded disk no longer sets the pace. A crashed target leaves its files there too.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=$(mktemp -d /dev/shm/vessa-fuzz.XXXXXX)
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi
# The functions fuzz/README.md names for a target: the last column of its row in the table,
# "| `target` | input | `function`, ... |".
named_functions() {
    grep "^| \`$1\` |" "$root/fuzz/README.md" | awk -F'|' '{ print $(NF - 1) }' | grep -o '`[^`]*`' | tr -d '`'
}
failed=0
for target in "${targets[@]}"; do
    scratch="$fuzz_build/corpus/$target"
    mkdir -p "$scratch"
    log="$fuzz_build/$target.log"
    # Each target runs as the tests do (cmake/run-test.sh): a private home and folders, a fixed
    # locale, time zone and font set, none of the caller's environment.
    if "$root/cmake/run-test.sh" offscreen "$fuzz_build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_coverage=1 \
        -artifact_prefix="$fuzz_build/findings/$target-" "$scratch" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
        grep -v 'COVERED_FUNC' "$log" | tail -n 40
    fi
    unreached=()
    if [ $status = ok ]; then
        functions=$(named_functions "$target" || true)
        for function in $functions; do
            grep -Eq "^COVERED_FUNC: .*[ :]$function\(" "$log" || unreached+=("$function")
        done
        if [ -z "$functions" ]; then
            # Its reach would go unchecked.
            status="FAILED (no row in fuzz/README.md)"
            failed=1
        elif [ ${#unreached[@]} -gt 0 ]; then
            status="FAILED (not reached: ${unreached[*]})"
            failed=1
        fi
    fi
    # A target that breaks on its first input prints no coverage line.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2 || true)
    echo "$target: $status, ${runs:-?} runs, ${speed:-?} exec/s, coverage ${coverage:-?} edges"
done
exit $failed
