#!/usr/bin/env bash
# The real calculator under a real window manager, with a desktop panel that reserves the top 32 pixels:
# both windows placed, keys clicked and typed, the window moved from outside and then clicked and dragged,
# the switch to the strip window (kept out of the panel's way) and back, hide and more.
# Usage: window_manager_test.sh mutter|openbox path/to/zolt
set -euo pipefail
wm=$1
exe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/require.sh"
. "$here/../support/desktop.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$wm" "$exe"
fi
require xdotool xdotool
require xprop x11-utils
require xclip xclip
require "$wm" "$wm"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null ||
    { echo "FAIL: python3-xlib is missing; scripts/setup.sh installs it (Debian package python3-xlib)" >&2; exit 1; }

fail() { echo "FAIL ($wm): $*" >&2; exit 1; }
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

case $wm in
    mutter) mutter --x11 --replace --sm-disable >/dev/null 2>&1 & ;;
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    *) fail "unknown window manager" ;;
esac
pids+=($!)
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "the window manager did not start"
/usr/bin/python3 "$here/../support/panel.py" 32 >/dev/null &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= 0, 32,' && break
    sleep 0.1
done
xprop -root _NET_WORKAREA | grep -q '= 0, 32,' || fail "the panel's room is not in the work area: $(xprop -root _NET_WORKAREA)"

place() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=' | tr '\n' ' '; }
origin() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y"; }
height() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$HEIGHT"; }
# Clicks a point of a window, given in its own pixels.
click_at() {
    read -r x y < <(origin "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.15
}
expect_display() {
    local shown
    shown=$(display_text)
    [ "$shown" = "$1" ] || fail "$2: the display shows '$shown', not '$1'"
}
wait_for_place() {
    for _ in $(seq 30); do
        [ "$(place "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$3 at $(place "$1"), not $2"
}

"$exe" &
pids+=($!)
splash=$(wait_for_window "欢迎界面") || fail "no splash window"
wait_for_place "$splash" "X=221 Y=259 " "the splash"
main=$(wait_for_window "竞赛版") || fail "no standard window"
wait_for_place "$main" "X=750 Y=229 " "the standard window"
echo "splash and standard window at their laid-out places"

# Keys on the standard window: 9, then the square key.
click_at "$main" 110 150
click_at "$main" 29 118
expect_display "81" "9 squared on the standard window"

# Moved from outside, the window's keys still work where it now stands; a drag goes on from there.
xdotool windowmove "$main" 300 400
wait_for_place "$main" "X=300 Y=400 " "the standard window moved from outside"
xdotool key BackSpace
click_at "$main" 110 150
click_at "$main" 29 118
expect_display "81" "9 squared after a move from outside"
xdotool mousemove 360 408 mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((360 + 10 * step)) $((408 + 8 * step))
    sleep 0.05
done
xdotool mouseup 1
wait_for_place "$main" "X=350 Y=440 " "the standard window dragged by 50, 40"
echo "clicks and a drag after a move from outside"

# The switch: the strip window's laid-out place (72, 4) lies under the panel; it opens just below it.
click_at "$main" 150 40
simple=$(wait_for_window "精简界面") || fail "no strip window"
wait_for_place "$simple" "X=72 Y=32 " "the strip window"
xdotool key BackSpace 9
click_at "$simple" 29 32
expect_display "81" "9 squared on the strip window"
full=$(height "$simple")
click_at "$simple" 151 32  # hide
for _ in $(seq 20); do [ "$(height "$simple")" -lt "$full" ] && break; sleep 0.1; done
[ "$(height "$simple")" -lt "$full" ] || fail "hide left the strip window $(height "$simple") high"
click_at "$simple" 316 13  # more
for _ in $(seq 20); do [ "$(height "$simple")" = "$full" ] && break; sleep 0.1; done
[ "$(height "$simple")" = "$full" ] || fail "more left the strip window $(height "$simple") high"
echo "the strip window below the panel, its keys, hide and more"

click_at "$simple" 12 10  # back to the standard window
main=$(wait_for_window "竞赛版") || fail "no standard window after the switch back"
wait_for_place "$main" "X=750 Y=229 " "the standard window after the switch back"
click_at "$main" 110 150
expect_display "9" "a key after the switch back"
echo "back to the standard window at its place"
