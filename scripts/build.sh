#!/usr/bin/env bash
# Configures and builds into ${BUILD_DIR:-build}; extra arguments go to cmake's configure step.
# BUILD_TARGET names the targets to build (every target by default).
# ccache, when installed, is set up by the build itself (cmake/VessaBuildSpeed.cmake).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
targets=()
for target in ${BUILD_TARGET:-}; do
    targets+=(--target "$target")
done
# CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs; --parallel with a number would override it.
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
