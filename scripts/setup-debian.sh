#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the run need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git ca-certificates
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libqt5svg5-dev qt5-image-formats-plugins libqt5sql5-odbc libqt5sql5-sqlite libqt5webkit5-dev libqt5x11extras5-dev libxcb1-dev
    libqrencode-dev libjsoncpp-dev libssl-dev openssl zlib1g-dev libjpeg-dev
    unixodbc unixodbc-dev odbcinst libsqliteodbc
    xvfb xauth x11-utils imagemagick
    fonts-dejavu-core fonts-wqy-microhei fontconfig tzdata ccache lld
    clang libclang-rt-dev clang-format
    poppler-utils
    hunspell hunspell-en-us
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Whether sudo lets this user act as root: at once, or after the user's own password, which
# Debian's sudo grants to the group "sudo". A user without that right would only be refused.
may_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    id -nG | tr ' ' '\n' | grep -qx sudo
}

# Only the installation needs root: sudo where the user may use it, else su asks for root's
# password. The update and the installation go in one command, so that su asks once. Everything
# else (the build, the tests, the program) runs as the user who called the script.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        sh -c "$1"
    elif may_sudo; then
        sudo sh -c "$1"
    else
        echo "Installing ${#missing[@]} Debian packages needs root: su asks for root's password." >&2
        su root -c "$1"
    fi
}

if [ ${#missing[@]} -gt 0 ]; then
    as_root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(printf '%q ' "${missing[@]}")"
fi
