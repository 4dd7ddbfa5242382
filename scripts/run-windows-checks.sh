#!/usr/bin/env bash
# Cross-builds the core, the Windows file and drive layers and their tests
# with MinGW-w64 into build-windows/, and runs the tests as Windows programs
# under Wine in a throw-away prefix. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

NEXOLAR_WINDOWS_BUILD="${NEXOLAR_WINDOWS_BUILD:-$NEXOLAR_ROOT/build-windows}"

# 64-bit Wine only: no i386 architecture is needed.
nexolar_install_packages cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine wine64

wineserver=/usr/lib/wine/wineserver
if [ ! -x "$wineserver" ]; then
    wineserver="$(command -v wineserver)"
fi

# A fresh prefix for every run, never the user's own; no display, no
# prompts to install Mono or Gecko.
export WINEPREFIX
WINEPREFIX="$(mktemp -d)"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

wine wineboot -i

# The drive tests' letters: R: a removable drive on an empty folder, S: a
# hard disk. Wine takes drive types from the registry when it starts, so the
# server is stopped once they are set.
drives="$WINEPREFIX/test-drives"
mkdir -p "$drives/removable" "$drives/fixed"
ln -s "$drives/removable" "$WINEPREFIX/dosdevices/r:"
ln -s "$drives/fixed" "$WINEPREFIX/dosdevices/s:"
wine reg add 'HKLM\Software\Wine\Drives' /v r: /t REG_SZ /d floppy /f >/dev/null
wine reg add 'HKLM\Software\Wine\Drives' /v s: /t REG_SZ /d hd /f >/dev/null
"$wineserver" -w
export NEXOLAR_TEST_REMOVABLE_DRIVE=R NEXOLAR_TEST_FIXED_DRIVE=S

cmake -S "$NEXOLAR_ROOT" -B "$NEXOLAR_WINDOWS_BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$NEXOLAR_ROOT/cmake/toolchain-mingw64.cmake" \
    -DNEXOLAR_BUILD_GUI=OFF
cmake --build "$NEXOLAR_WINDOWS_BUILD" --parallel "$(nproc)"
ctest --test-dir "$NEXOLAR_WINDOWS_BUILD" --output-on-failure --parallel "$(nproc)" \
    --no-tests=error
