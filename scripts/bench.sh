#!/usr/bin/env bash
# Set-up, a Release build into its own folder, and the device table benchmark (1,000, 5,000 and
# 10,000 simulated devices). Its last line reads "ratio: R".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
build=${BENCH_BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)" --target DeviceTableBenchmark
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$build/bench/DeviceTableBenchmark"
