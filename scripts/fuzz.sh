#!/usr/bin/env bash
# Builds the fuzz targets of the calculator core with clang and runs each for the given time; non-zero on
# any crash, sanitizer report or failed check. The inputs that fail are kept in build-fuzz/.
# Usage: scripts/fuzz.sh [seconds per target, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DZOLT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in fuzz_number_reading fuzz_number_text fuzz_key_stream; do
    # New inputs go to the build's own corpus; the repository's starting corpus is only read.
    work="$build/corpus/$target"
    mkdir -p "$work"
    echo "== $target for ${seconds}s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$target-" \
        "$work" "fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
        tail -n 40 "$build/$target.log" >&2
        echo "FAIL: $target; the failing input is in $build/" >&2
        exit 1
    fi
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$build/$target.log" | sed 's/^/   /'
done
