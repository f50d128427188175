#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then each fuzz target briefly, and the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer. Non-zero on any failure
# or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
(cd build && dbus-run-session -- ctest --output-on-failure -j"$(nproc)")

echo "== fuzzing"
scripts/fuzz.sh "${ZOLT_FUZZ_SECONDS:-5}"

# Last, so that ctest's summary closes the run.
echo "== the suite again under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j"$(nproc)"
# Leaks are reported too. No strict_string_checks: the X keyboard library hands strndup strings that
# are not NUL-terminated, which is allowed and would be reported under it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && dbus-run-session -- ctest --output-on-failure -j"$(nproc)")
