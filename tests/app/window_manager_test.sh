#!/usr/bin/env bash
# The real calculator under a real window manager, with a desktop panel that reserves the top 32 pixels:
# both windows placed, keys clicked and typed, the window moved from outside and then clicked and dragged,
# the switch to the strip window (kept out of the panel's way) and back, hide and more, and the work area
# changing under a loaded window.
# Usage: window_manager_test.sh mutter|openbox path/to/zolt
wm=$1
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$2")

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$wm" "$exe"
fi
require xdotool xdotool
require xclip xclip

fail() { echo "FAIL ($wm): $*" >&2; exit 1; }
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; stop_panel; stop_window_manager' EXIT
start_window_manager "$wm"
start_panel 32

place() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=' | tr '\n' ' '; }
height() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$HEIGHT"; }
wait_for_place() { wait_for_geometry "$1" "$2" || fail "$3 at $(place "$1"), not $2"; }

"$exe" &
pid=$!
read -r x y _ < <(laid_out Frmhead)
splash=$(wait_for_window "欢迎界面") || fail "no splash window"
wait_for_place "$splash" "X=$x Y=$y " "the splash"
read -r x y _ < <(laid_out Frmmain)
main=$(wait_for_window "竞赛版") || fail "no standard window"
wait_for_place "$main" "X=$x Y=$y " "the standard window"
echo "splash and standard window at their laid-out places"

# Keys on the standard window: 9, then the square key.
click_on "$main" Frmmain.Pic9
click_on "$main" Frmmain.Picpf
expect_display "81" "9 squared on the standard window"

# Moved from outside, the window's keys still work where it now stands; a drag goes on from there, the
# window following the pointer step by step.
xdotool windowmove "$main" 300 400
wait_for_place "$main" "X=300 Y=400 " "the standard window moved from outside"
xdotool key BackSpace
click_on "$main" Frmmain.Pic9
click_on "$main" Frmmain.Picpf
expect_display "81" "9 squared after a move from outside"
read -r gx gy _ < <(laid_out Frmmain.background)
xdotool mousemove $((300 + gx)) $((400 + gy)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((300 + gx + 10 * step)) $((400 + gy + 8 * step))
    wait_for_place "$main" "X=$((300 + 10 * step)) Y=$((400 + 8 * step)) " "the standard window dragged, step $step"
done
xdotool mouseup 1
wait_for_place "$main" "X=350 Y=440 " "the standard window dragged by 50, 40"
echo "clicks and a drag after a move from outside"

# The switch: the strip window's laid-out place lies under the panel; it opens just below it.
read -r x _ < <(laid_out jjjm)
click_on "$main" Frmmain.Picjj
simple=$(wait_for_window "精简界面") || fail "no strip window"
wait_for_place "$simple" "X=$x Y=32 " "the strip window"
xdotool key BackSpace 9
click_on "$simple" jjjm.Labelpf
expect_display "81" "9 squared on the strip window"
full=$(height "$simple")
click_on "$simple" jjjm.labelyc  # hide
lower() { [ "$(height "$simple")" -lt "$full" ]; }
wait_until 2 lower || fail "hide left the strip window $(height "$simple") high"
click_on "$simple" jjjm.labelmore  # more
full_again() { [ "$(height "$simple")" = "$full" ]; }
wait_until 2 full_again || fail "more left the strip window $(height "$simple") high"
echo "the strip window below the panel, its keys, hide and more"

# The work area changes under the loaded window: a taller panel comes in the old one's place, and the strip
# window, now partly under it, is moved just below it; its keys work where it stands.
stop_panel
start_panel 80
wait_for_place "$simple" "X=$x Y=80 " "the strip window after the panel grew"
click_on "$simple" jjjm.Labelpf
expect_display "6561" "81 squared on the strip window after the panel grew"
echo "the strip window kept within the work area when it changed"

click_on "$simple" jjjm.biaozhun  # back to the standard window
read -r x y _ < <(laid_out Frmmain)
main=$(wait_for_window "竞赛版") || fail "no standard window after the switch back"
wait_for_place "$main" "X=$x Y=$y " "the standard window after the switch back"
click_on "$main" Frmmain.Pic9
expect_display "9" "a key after the switch back"
echo "back to the standard window at its place"
