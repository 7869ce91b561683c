#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the run need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git ca-certificates
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libqt5svg5-dev libqt5sql5-odbc libqt5sql5-sqlite libqt5webkit5-dev libqt5x11extras5-dev libxcb1-dev
    libqrencode-dev libjsoncpp-dev libssl-dev openssl
    unixodbc unixodbc-dev odbcinst libsqliteodbc
    xvfb xauth x11-utils imagemagick
    fonts-dejavu-core fonts-wqy-microhei fontconfig tzdata ccache lld
    clang libclang-rt-dev
    poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
