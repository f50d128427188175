#!/usr/bin/env bash
# The real calculator typed on a German keyboard layout: dead keys compose nothing into the display, a
# letter that follows one is ignored like any letter outside the key table, the calculation takes what
# the display shows, and the keypad's decimal key (a comma on this layout) types the point.
# Usage: keyboard_layout_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$exe"
fi
require setxkbmap x11-xkb-utils
require xdotool xdotool
require xclip xclip

setxkbmap de || fail "setxkbmap de failed"
"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wait_for_window "竞赛版" >/dev/null || fail "no standard window"

expect_typed "5 dead_circumflex 2" "52"
expect_typed "5 dead_circumflex 2 plus 2 Return" " 54"
expect_typed "5 dead_acute e 1" "51"
expect_typed "$(printf 'dead_circumflex %.0s' $(seq 14))space 7" "7"
expect_typed "1 KP_Separator 5" "1.5"
expect_typed "1 comma 5" "15"
