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
# Each benchmark keeps what the tool's libraries write (the discovery library's log among it) in a
# private home of its own, also when started by hand: none of it reaches yours.
exec "$build/bench/$benchmark" "${@:2}"
