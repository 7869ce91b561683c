#!/usr/bin/env bash
# Brings the translation catalogues up to date with the sources: new texts enter as unfinished,
# texts no longer in the sources leave. Without line locations, so that moving code does not
# churn the catalogues.
#
# scripts/lupdate.sh [folder]: with a folder, the catalogues are written there instead (fresh ones
# when the folder holds none), so that a test can compare the sources' texts with those committed.
# LUPDATE names the lupdate program to use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$root/VessaTool/translations}" && pwd)
lupdate=${LUPDATE:-lupdate}
cd "$root"
opts=(-silent -locations none -no-obsolete -no-ui-lines)
"$lupdate" "${opts[@]}" VessaTool -ts "$out/vessatool_zh.ts" "$out/vessatool_en.ts"
toolkit_sources=(Quillon/src)
[ -d MovraGUIToolkit ] && toolkit_sources+=(MovraGUIToolkit)
# The older toolkit includes its headers as "MovraGUIToolkit/...", from the root. The toolkit's
# English is the second English catalogue the tool installs.
"$lupdate" "${opts[@]}" -I . "${toolkit_sources[@]}" -ts "$out/MovraGUIToolkit_zh.ts" "$out/Vantrell_en.ts"
