#!/usr/bin/env bash
# The real calculator read through the desktop's accessibility bus on a virtual display: the application,
# its standard window by its caption, the key "7" and the display field; pressing 7 through the key's
# action shows it on the display, and the exit key's action ends the program.
# Usage: accessibility_test.sh path/to/zolt
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

. "$here/../support/require.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    require /usr/libexec/at-spi-bus-launcher at-spi2-core
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        { echo "FAIL: pyatspi is missing for /usr/bin/python3; scripts/setup.sh installs it (Debian package python3-pyatspi)" >&2; exit 1; }
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$exe"
fi

# The accessibility bus is started on request by the session bus; a screen reader's presence turns the
# program's bridge on, which this stands in for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY NO_AT_BRIDGE
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "FAIL: the accessibility bus cannot start" >&2; exit 1; }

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
