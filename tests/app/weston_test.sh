#!/usr/bin/env bash
# The real calculator under a Wayland compositor with XWayland (weston, headless): it runs through XWayland,
# its standard window stands at its laid-out place, and a calculation is worked through its keys (by their
# accessibility actions: the headless compositor has no input devices to send keys or clicks through).
# Usage: weston_test.sh path/to/zolt
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/require.sh"

if [ -z "${INSIDE_WESTON:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_WESTON=1 exec dbus-run-session -- "$here/../support/with_weston.sh" --xwayland -- "$0" "$exe"
fi
require xdotool xdotool
require xwininfo x11-utils
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: pyatspi is missing for /usr/bin/python3; scripts/setup.sh installs it (Debian package python3-pyatspi)" >&2; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM QT_ACCESSIBILITY NO_AT_BRIDGE
"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^竞赛版$' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
    sleep 0.1
done
[ -n "${main:-}" ] || fail "no standard window on XWayland"
grep -q 'libqxcb' "/proc/$pid/maps" || fail "the program does not run through XWayland"
# The compositor's window manager frames and places the window a moment after it is mapped.
place() { xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
for _ in $(seq 50); do
    [ "$(place)" = "750,229" ] && break
    sleep 0.1
done
[ "$(place)" = "750,229" ] || fail "the standard window stands at $(place), not 750,229"
echo "through XWayland, the standard window at 750,229"

timeout 60 /usr/bin/python3 "$here/accessibility_tree.py" "$pid" | tail -n 1
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || exit 0
    sleep 0.1
done
fail "the program is still running after the exit key's action"
