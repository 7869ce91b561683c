#!/usr/bin/env bash
# Formats the tree's C++ sources (*.cpp, *.h) with clang-format and the root's .clang-format.
#   scripts/format.sh            formats every file in place
#   scripts/format.sh --check    changes nothing; names each file whose format differs and fails
# The files are those git tracks, or, outside a git checkout, every *.cpp and *.h but the build
# folders'. The tree is kept in the format of Debian 12's clang-format, version 14: another version
# formats some lines otherwise, so it is refused. CLANG_FORMAT names the program (clang-format).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=
case "${1:-}" in
--check) check=1 ;;
"") ;;
*)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac
clang_format=${CLANG_FORMAT:-clang-format}
version=$("$clang_format" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' || true)
if [ "$version" != 14 ]; then
    echo "scripts/format.sh: the tree is kept in the format of clang-format 14, and $clang_format is ${version:+version }${version:-missing}" >&2
    exit 2
fi

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files -z -- '*.cpp' '*.h'; }
else
    list() { find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'; }
fi
jobs=$(nproc)

if [ -z "$check" ]; then
    list | xargs -0 -r -P "$jobs" -n 20 "$clang_format" -i --style=file
    exit 0
fi
# shellcheck disable=SC2016
differing=$(list | xargs -0 -r -P "$jobs" -n 20 sh -c 'for file; do "$0" --style=file "$file" | cmp -s - "$file" || echo "$file"; done' "$clang_format" |
    LC_ALL=C sort)
if [ -n "$differing" ]; then
    echo "scripts/format.sh: these files differ from the format of .clang-format (scripts/format.sh formats them):" >&2
    echo "$differing" >&2
    exit 1
fi
