#!/usr/bin/env bash
# run-test.sh offscreen|xvfb <test executable> [args...]
#
# A test sees the same machine wherever it runs: a private home, configuration, cache, runtime
# and temporary folder; a fixed time zone, locale and font set; and none of the caller's
# environment but the path, the sanitizers' options and what CTest sets for it. A variable the
# caller's desktop or shell happens to set (a language list, a platform theme, a scale factor,
# logging rules, another device file) would otherwise change what the test measures.
set -euo pipefail
platform=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vessa-test.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/cache" "$scratch/data" "$scratch/runtime" "$scratch/tmp"
chmod 700 "$scratch/runtime"

# Only the fonts the set-up installs: another machine's extra fonts would take over the families
# the forms ask for ("Microsoft YaHei", "Arial" through fontconfig's aliases) and change every
# width the tests measure. The system's rules and caches still apply to these folders.
cat > "$scratch/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$scratch/cache/fontconfig</cachedir>
  <cachedir>/var/cache/fontconfig</cachedir>
</fontconfig>
EOF

environment=(
    PATH="$PATH"
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
    XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
    USER=vessa-test LOGNAME=vessa-test
    TZ="${TEST_TZ:-Europe/Berlin}" LANG=C.UTF-8 LC_ALL=C.UTF-8
    FONTCONFIG_FILE="$scratch/fonts.conf"
    # unixODBC finds the user's data sources through the password database, not $HOME, and
    # creates ~/.odbc.ini there when it looks: it looks in the private home instead.
    ODBCINI="$scratch/home/.odbc.ini"
    # The tool starts without Qt's GL integration, and so do its tests: on X11 it would load the
    # machine's GL driver at the first window, whose allocations differ from one processor to the
    # next. A test about GL sets it for the process it starts.
    QT_XCB_GL_INTEGRATION=none QT_QPA_OFFSCREEN_NO_GLX=1
)
for name in VESSA_RUN_DIR VESSA_SHIPPED_DIR VESSA_SOURCE_DIR ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS ASAN_SYMBOLIZER_PATH; do
    if [ -n "${!name+set}" ]; then
        environment+=("$name=${!name}")
    fi
done

cd "$scratch"
if [ "$platform" = xvfb ]; then
    # Xvfb picks a free display itself and writes its number once it accepts clients: tests
    # started side by side cannot take the same number, and no test waits a fixed time for it.
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=
    read -r display <"$scratch/display" || true
    if [ -z "$display" ]; then
        echo "run-test.sh: Xvfb did not start" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    env -i "${environment[@]}" QT_QPA_PLATFORM=xcb DISPLAY=":$display" "$@"
    exit $?
fi
env -i "${environment[@]}" QT_QPA_PLATFORM=offscreen "$@"
