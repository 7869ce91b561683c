#!/usr/bin/env bash
# run-test.sh offscreen|xvfb <test executable> [args...]
set -euo pipefail
platform=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vessa-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/runtime" "$scratch/tmp"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
export TZ=${TEST_TZ:-Europe/Berlin} LANG=C.UTF-8 LC_ALL=C.UTF-8
if [ "$platform" = xvfb ]; then
    cd "$scratch"
    export QT_QPA_PLATFORM=xcb
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    exit $?
fi
cd "$scratch"
export QT_QPA_PLATFORM=offscreen
"$@"
