#!/usr/bin/env bash
# Brings the translation catalogues up to date with the sources: new texts enter as unfinished,
# texts no longer in the sources leave. Without line locations, so that moving code does not
# churn the catalogues.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
opts=(-silent -locations none -no-obsolete -no-ui-lines)
lupdate "${opts[@]}" VessaTool -ts VessaTool/translations/vessatool_zh.ts VessaTool/translations/vessatool_en.ts
toolkit_sources=(Quillon/src)
[ -d MovraGUIToolkit ] && toolkit_sources+=(MovraGUIToolkit)
# The older toolkit includes its headers as "MovraGUIToolkit/...", from the root.
lupdate "${opts[@]}" -I . "${toolkit_sources[@]}" -ts VessaTool/translations/MovraGUIToolkit_zh.ts
