#!/usr/bin/env bash
# The real calculator under a Wayland compositor with XWayland (weston, headless): it runs through XWayland,
# its standard window stands at its laid-out place, and a calculation is worked through its keys (by their
# accessibility actions: the headless compositor has no input devices to send keys or clicks through).
# Usage: weston_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_WESTON:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_WESTON=1 exec dbus-run-session -- "$here/../support/with_weston.sh" --xwayland -- "$0" "$exe"
fi
require xdotool xdotool
require xwininfo x11-utils
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "pyatspi is missing for /usr/bin/python3; scripts/setup.sh installs it (Debian package python3-pyatspi)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM QT_ACCESSIBILITY NO_AT_BRIDGE
"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

main=$(wait_for_window "竞赛版") || fail "no standard window on XWayland"
grep -q 'libqxcb' "/proc/$pid/maps" || fail "the program does not run through XWayland"
# The compositor's window manager frames and places the window a moment after it is mapped.
place() { xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
read -r x y _ < <(laid_out Frmmain)
placed() { [ "$(place)" = "$x,$y" ]; }
wait_until 5 placed || fail "the standard window stands at $(place), not $x,$y"
echo "through XWayland, the standard window at $x,$y"

timeout 60 /usr/bin/python3 "$here/accessibility_tree.py" "$pid" | tail -n 1
wait_for_exit $pid 5 "the exit key's action"
