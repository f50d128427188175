#!/usr/bin/env bash
# The real calculator read through the desktop's accessibility bus on a virtual display: the application,
# its standard window by its caption, the key "7" and the display field; pressing 7 through the key's
# action shows it on the display, and the exit key's action ends the program.
# Usage: accessibility_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    require /usr/libexec/at-spi-bus-launcher at-spi2-core
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        fail "pyatspi is missing for /usr/bin/python3; scripts/setup.sh installs it (Debian package python3-pyatspi)"
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$exe"
fi

# The accessibility bus is started on request by the session bus; a screen reader's presence turns the
# program's bridge on, which this stands in for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY NO_AT_BRIDGE
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility bus cannot start"

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

timeout 60 /usr/bin/python3 "$here/accessibility_tree.py" "$pid"

wait_for_exit $pid 5 "the exit key's action"
echo "the exit key's action ended the program"
