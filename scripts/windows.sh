#!/usr/bin/env bash
# Builds the calculator for 64-bit Windows with Debian's mingw-w64 cross compiler, in build-windows/: the core
# with its test suites, and the program on the Win32 toolkit layer (app/Zolt计算器.exe). Runs every test under
# Wine, with one Wine server for the whole run. Installs what is missing. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/suite.sh
scripts/setup.sh --windows
build_windows
run_suite build-windows
