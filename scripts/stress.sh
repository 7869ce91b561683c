#!/usr/bin/env bash
# The whole test suite on a machine made busy: one busy loop per processor beside it, and CTest
# running twice as many tests at once as there are processors. Each suite (plain, then sanitized)
# is run again and again until a run fails or it has passed PASSES times in a row. A test that
# waits for time instead of for a state fails here long before it fails one CI run in twenty.
#
# Parameters (environment):
#   PASSES=5                passes in a row each suite needs
#   BUSY_LOOPS=<processors> busy loops beside the suite (0: none)
#   JOBS=<2 x processors>   tests CTest runs at once
#   SUITES="plain sanitized" which suites, in order
#   BUILD=1                 0: run the trees as they are, without building them first
#   TESTS=<regex>           only the tests whose names match (ctest -R)
#   STRESS_LOG_DIR          where each run's whole output is kept (default: a new folder under the
#                           plain build tree's stress-logs/)
# BUILD_DIR and SANITIZE_BUILD_DIR name the trees, as for scripts/test.sh.
# Ends with 0 when every suite passed PASSES times in a row, else 1, naming the failed tests and
# the log that holds their output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
processors=$(nproc)
passes=${PASSES:-5}
busy_loops=${BUSY_LOOPS:-$processors}
jobs=${JOBS:-$((2 * processors))}
suites=${SUITES:-plain sanitized}
build=${BUILD_DIR:-$root/build}
sanitize_build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
logs=${STRESS_LOG_DIR:-$build/stress-logs/$(date +%Y%m%d-%H%M%S)}

busy=()
ctest_group=
stop_load() {
    if [ -n "$ctest_group" ]; then
        # CTest and every test it started; what has not ended after ten seconds is killed.
        kill -TERM -- "-$ctest_group" 2>/dev/null || true
        for ((grace = 0; grace < 10; ++grace)); do
            kill -0 -- "-$ctest_group" 2>/dev/null || break
            sleep 1
        done
        kill -KILL -- "-$ctest_group" 2>/dev/null || true
        wait "$ctest_group" 2>/dev/null || true
        ctest_group=
    fi
    if [ ${#busy[@]} -gt 0 ]; then
        kill "${busy[@]}" 2>/dev/null || true
        wait "${busy[@]}" 2>/dev/null || true
        busy=()
    fi
}
trap stop_load EXIT
trap 'stop_load; echo "stress: interrupted; the logs are in $logs"; exit 130' INT TERM HUP

for suite in $suites; do
    case $suite in
    plain) [ "${BUILD:-1}" = 0 ] || "$root/scripts/build.sh" -DVESSA_BUILD_BENCHMARKS=ON ;;
    sanitized)
        [ "${BUILD:-1}" = 0 ] || BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DVESSA_SANITIZE=ON -DVESSA_PRECOMPILED_HEADERS=OFF -DVESSA_BUILD_BENCHMARKS=ON
        ;;
    *)
        echo "stress: unknown suite '$suite' (plain, sanitized)" >&2
        exit 2
        ;;
    esac
done
mkdir -p "$logs"

for ((loop = 0; loop < busy_loops; ++loop)); do
    (while :; do :; done) &
    busy+=($!)
done
echo "stress: $busy_loops busy loops, $jobs tests at once, $passes passes in a row per suite; logs in $logs"

for suite in $suites; do
    if [ "$suite" = sanitized ]; then
        tree=$sanitize_build
        timeout=600
        # shellcheck source-path=SCRIPTDIR source=sanitizer-options.sh
        . "$root/scripts/sanitizer-options.sh"
    else
        tree=$build
        timeout=300
    fi
    for ((pass = 1; pass <= passes; ++pass)); do
        log=$logs/$suite-$pass.log
        echo "stress: $suite run $pass of $passes starts, $(uptime)"
        start=$SECONDS
        # In a process group of its own, so that an interrupt ends the tests it started too.
        (cd "$tree" && exec setsid --wait ctest --output-on-failure --parallel "$jobs" --timeout "$timeout" ${TESTS:+-R "$TESTS"}) >"$log" 2>&1 &
        ctest_group=$!
        status=0
        wait "$ctest_group" || status=$?
        ctest_group=
        summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary")
        echo "stress: $suite run $pass: $summary, $((SECONDS - start)) s, $(uptime)"
        if [ "$status" != 0 ]; then
            echo "stress: $suite run $pass FAILED; the failed tests (their output is in $log):"
            sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || tail -n 20 "$log"
            exit 1
        fi
    done
done
echo "stress: every suite passed $passes times in a row; logs in $logs"
