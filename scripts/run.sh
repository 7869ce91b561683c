#!/usr/bin/env bash
# Set-up, a build of the program with its plug-ins, modules and run folder (scripts/test.sh builds
# the tests and benchmarks), and VessaTool started from its run folder on the simulated device
# network. Without a display it starts under Xvfb.
#   scripts/run.sh [--reset-settings] [Qt options...]
# --reset-settings puts the shipped Setup.xml, ColumnConfig.xml and window layouts back into the
# run folder first; without it the build keeps those the run folder has.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
reset=
if [ "${1:-}" = --reset-settings ]; then
    reset=1
    shift
fi
"$root/scripts/setup-debian.sh"
build=${BUILD_DIR:-$root/build}
BUILD_TARGET=VessaTool "$root/scripts/build.sh"
if [ -n "$reset" ]; then
    cmake --build "$build" --target ResetRunFolderSettings
fi
cd "$build/run"
if [ -n "${DISPLAY:-}" ]; then
    exec ./VessaTool "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" ./VessaTool "$@"
