#!/usr/bin/env bash
# Set-up, build, and start VessaTool from its run folder on the simulated device network.
# Without a display it starts under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh"
run="${BUILD_DIR:-$root/build}/run"
cd "$run"
if [ -n "${DISPLAY:-}" ]; then
    exec ./VessaTool "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" ./VessaTool "$@"
