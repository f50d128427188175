#!/usr/bin/env bash
# Builds the calculator for 64-bit Windows with Debian's mingw-w64 cross compiler, in build-windows/: the core
# with its test suites, and the program on the Win32 toolkit layer (app/Zolt计算器.exe). Runs every test under
# Wine. Installs what is missing. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --windows

# A Wine prefix of the build's own, made before the build runs its first program under Wine (the test
# discovery), so that no two programs set one up at once.
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all
mkdir -p build-windows
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DZOLT_WITH_QT=OFF \
    -DCMAKE_BUILD_TYPE=Release
cmake --build build-windows -j"$(nproc)"
(cd build-windows && ctest --output-on-failure -j"$(nproc)")
