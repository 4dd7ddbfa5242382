#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian 12), then
# configures and builds the project into build/ (or $NEXOLAR_BUILD, read when
# nexolar_build runs, with its arguments passed to CMake). Sourced by the run
# scripts.
set -euo pipefail

NEXOLAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NEXOLAR_BUILD="${NEXOLAR_BUILD:-$NEXOLAR_ROOT/build}"

nexolar_install_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

nexolar_build() {
    nexolar_install_packages g++ cmake ninja-build qt6-base-dev libgl-dev googletest \
        fonts-dejavu-core
    cmake -S "$NEXOLAR_ROOT" -B "$NEXOLAR_BUILD" -G Ninja "$@"
    cmake --build "$NEXOLAR_BUILD" --parallel "$(nproc)"
}
