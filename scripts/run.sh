#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zolt
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TXT'
There is no display to show the calculator on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it on a virtual display instead:
    xvfb-run -s '-screen 0 1280x1024x24' scripts/run.sh
TXT
    exit 1
fi
exec build/app/zolt "$@"
