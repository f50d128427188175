#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then the Windows build's tests under Wine,
# the browser build's under Node and in Chromium, each fuzz target briefly, and the whole suite again built
# with AddressSanitizer and UndefinedBehaviorSanitizer. Non-zero on any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/suite.sh
scripts/setup.sh
build_normal
run_suite build

echo "== the core built for Windows, its tests under Wine"
scripts/windows.sh

echo "== the program built for the browser, its tests under Node and in Chromium"
scripts/web.sh

echo "== fuzzing"
scripts/fuzz.sh "${ZOLT_FUZZ_SECONDS:-5}"

# Last, so that ctest's summary closes the run.
echo "== the suite again under AddressSanitizer and UndefinedBehaviorSanitizer"
build_sanitized
sanitizer_options
run_suite build-asan
