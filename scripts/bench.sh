#!/usr/bin/env bash
# Set-up, a Release build into its own folder, and a benchmark: the device table benchmark (1,000,
# 10,000, 50,000 and 100,000 simulated devices in one burst, then 200 trickling in) unless another
# benchmark target is named, such as TimeSliderBenchmark or StartupBenchmark. The last line reads
# "ratio: R".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
build=${BENCH_BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESSA_BUILD_BENCHMARKS=ON
benchmark=${1:-DeviceTableBenchmark}
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$benchmark"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The discovery library keeps its log in the state folder: a benchmark's runs write a private one,
# not the log of the tool you use.
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
XDG_STATE_HOME=$state "$build/bench/$benchmark" "${@:2}"
