#!/usr/bin/env bash
# The long run of the real windows on the offscreen platform: random clicks, drags, keys, switches and
# message boxes; prints what was done and the growth of resident memory. Non-zero on any fault.
# Usage: scripts/soak.sh [steps, default 100000] [generator's start value]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ui_soak_test
export QT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/support/screens/large.json ZOLT_SOAK_EVENTS=${1:-100000}
[ -n "${2:-}" ] && export ZOLT_SOAK_START=$2
# The test log is long; its end and the figures are what count.
build/tests/ui/ui_soak_test -maxwarnings 0 2>&1 | grep -vE '^QWARN|^   Loc:|This plugin does not support' | tail -n 20
exit "${PIPESTATUS[0]}"
