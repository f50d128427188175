#!/usr/bin/env bash
# The real calculator on a virtual display: the splash comes first, the standard window takes over at its
# place, and the exit key ends the program.
# Usage: start_and_exit_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- "$0" "$exe"
fi
require xdotool xdotool

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

read -r x y w h < <(laid_out Frmhead)
splash=$(wait_for_window "欢迎界面") || fail "no splash window"
[ "$(geometry "$splash")" = "X=$x Y=$y WIDTH=$w HEIGHT=$h " ] || fail "splash at $(geometry "$splash")"
echo "splash shown at $(geometry "$splash")"

read -r x y w h < <(laid_out Frmmain)
main=$(wait_for_window "竞赛版") || fail "no standard window"
[ "$(geometry "$main")" = "X=$x Y=$y WIDTH=$w HEIGHT=$h " ] || fail "standard window at $(geometry "$main")"
echo "standard window shown at $(geometry "$main")"
splash_gone() { ! xdotool search --onlyvisible --name '^欢迎界面$' >/dev/null 2>&1; }
wait_until 2 splash_gone || fail "the splash is still there"

# The exit key sits on the frame at the top right.
click_on "$main" Frmmain.Picend
wait_for_exit $pid 5 "the exit key"
echo "the exit key ended the program"
