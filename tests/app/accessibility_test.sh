#!/usr/bin/env bash
# The real calculator read through the desktop's accessibility bus on a virtual display: the application,
# its standard window by its caption, the key "7" and the display field; pressing 7 through the key's
# action shows it on the display, and the exit key's action ends the program.
# Usage: accessibility_test.sh path/to/zolt
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${INSIDE_XVFB:-}" ]; then
    for need in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$need" >/dev/null || { echo "SKIP: $need is missing (Debian: xvfb dbus-daemon at-spi2-core)"; exit 77; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        { echo "SKIP: no pyatspi for /usr/bin/python3 (Debian: python3-pyatspi)"; exit 77; }
    INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- "$0" "$exe"
fi

# The accessibility bus is started on request by the session bus; a screen reader's presence turns the
# program's bridge on, which this stands in for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY NO_AT_BRIDGE
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "SKIP: the accessibility bus cannot start"; exit 77; }

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

timeout 60 /usr/bin/python3 "$here/accessibility_tree.py" "$pid"

for _ in $(seq 50); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && status=0 || status=$?
        [ "$status" = 0 ] || { echo "FAIL: the program ended with status $status" >&2; exit 1; }
        echo "the exit key's action ended the program"
        exit 0
    fi
    sleep 0.1
done
echo "FAIL: the program is still running after the exit key's action" >&2
exit 1
