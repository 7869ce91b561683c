#!/usr/bin/env bash
# real-home.sh snapshot|compare <snapshot file> [home...]
#
# The suite's check that no test wrote into the real home of whoever runs it. CTest runs
# "snapshot" before the first test and "compare" after the last (the fixture RealHome, see
# cmake/VessaTesting.cmake); "compare" fails and names every entry that appeared, vanished or
# changed. Without homes named, the homes are the caller's $HOME and the one the password database
# gives: a library that does not read $HOME (unixODBC and its ~/.odbc.ini) writes into that one.
#
# What is watched, and why:
# - the names at the top of a home and directly inside its .config, .cache, .local/share and
#   .local/state. Programs and libraries make their files and folders there, so a write that
#   escaped a test's private home shows as a new name there. Only names count, not what the
#   entries already there hold: the user's desktop, shell and browser change those while the suite
#   runs, and a check that fails for them would fail at random.
# - everything below the folders and files that this project's programs and the libraries its
#   tests load keep in a home: size, time and permissions too, since only a start of the tool
#   itself changes them (a VessaTool or benchmark started by hand while the suite runs fails the
#   check, naming the discovery library's log).
set -euo pipefail
mode=${1:-}
snapshot=${2:-}
if { [ "$mode" != snapshot ] && [ "$mode" != compare ]; } || [ -z "$snapshot" ]; then
    echo "usage: real-home.sh snapshot|compare <snapshot file> [home...]" >&2
    exit 2
fi
shift 2
homes=("$@")
if [ ${#homes[@]} -eq 0 ]; then
    [ -z "${HOME:-}" ] || homes+=("$HOME")
    passwd_home=$(getent passwd "$(id -u)" | cut -d: -f6 || true)
    [ -z "$passwd_home" ] || homes+=("$passwd_home")
fi
# Each home once, by its path without links.
canonical=()
for home in "${homes[@]}"; do
    [ -d "$home" ] || continue
    home=$(cd "$home" && pwd -P)
    [[ " ${canonical[*]-} " == *" $home "* ]] || canonical+=("$home")
done
homes=("${canonical[@]}")
# The tool's settings and work folders, the discovery library's log folder, the user's ODBC data
# sources.
owned=(.config/VessaTool .local/share/VessaTool .local/state/vessa .odbc.ini)

# One line per watched entry, sorted: "name<TAB>path" for a name, "file<TAB>path<TAB>state" for
# what lies in an owned place.
listing() {
    local home folder path
    for home in "${homes[@]}"; do
        for folder in . .config .cache .local/share .local/state; do
            [ -d "$home/$folder" ] || continue
            find "$home/$folder/" -mindepth 1 -maxdepth 1 -printf 'name\t%p\n' 2>/dev/null || true
        done
        for path in "${owned[@]}"; do
            [ -e "$home/$path" ] || [ -L "$home/$path" ] || continue
            # A folder's own time changes with what is made in it, which is reported by itself.
            find "$home/$path" \( -type d -printf 'file\t%p\td %m\n' \) -o -printf 'file\t%p\t%y %s %T@ %m\n' 2>/dev/null || true
        done
    done | sed 's|/\./|/|' | LC_ALL=C sort -u
}

if [ "$mode" = snapshot ]; then
    mkdir -p "$(dirname "$snapshot")"
    listing >"$snapshot"
    echo "real-home.sh: watching ${homes[*]}"
    exit 0
fi

if [ ! -f "$snapshot" ]; then
    echo "real-home.sh: no snapshot at $snapshot: the check before the tests did not run" >&2
    exit 1
fi
# Entries of one kind, as "path" or "path<TAB>state", sorted.
entries() { sed -n "s/^$1\t//p" "$2" | LC_ALL=C sort -u; }
paths() { cut -f1 | LC_ALL=C sort -u; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
listing >"$scratch/now"
report=$(
    for kind in name file; do
        entries $kind "$snapshot" >"$scratch/before.$kind"
        entries $kind "$scratch/now" >"$scratch/now.$kind"
        paths <"$scratch/before.$kind" >"$scratch/before.paths"
        paths <"$scratch/now.$kind" >"$scratch/now.paths"
        LC_ALL=C comm -13 "$scratch/before.paths" "$scratch/now.paths" | sed 's/^/appeared: /'
        LC_ALL=C comm -23 "$scratch/before.paths" "$scratch/now.paths" | sed 's/^/vanished: /'
        # A path in both listings whose state differs.
        LC_ALL=C comm -12 <(LC_ALL=C comm -23 "$scratch/before.$kind" "$scratch/now.$kind" | paths) \
            <(LC_ALL=C comm -13 "$scratch/before.$kind" "$scratch/now.$kind" | paths) | sed 's/^/changed: /'
    done | LC_ALL=C sort -u
)
if [ -n "$report" ]; then
    echo "real-home.sh: the tests wrote into the real home:" >&2
    echo "$report" >&2
    exit 1
fi
echo "real-home.sh: ${homes[*]} unchanged"
