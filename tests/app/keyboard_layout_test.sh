#!/usr/bin/env bash
# The real calculator typed on a German keyboard layout: dead keys compose nothing into the display, a
# letter that follows one is ignored like any letter outside the key table, the calculation takes what
# the display shows, and the keypad's decimal key (a comma on this layout) types the point.
# Usage: keyboard_layout_test.sh path/to/zolt
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/require.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    # -noreset: the server keeps the layout set before the program connects.
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -noreset -- dbus-run-session -- "$0" "$exe"
fi
require setxkbmap x11-xkb-utils
require xdotool xdotool
require xclip xclip

fail() { echo "FAIL: $*" >&2; exit 1; }
setxkbmap de || fail "setxkbmap de failed"
"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^竞赛版$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^竞赛版$' >/dev/null 2>&1 || fail "no standard window"

display_text() {
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null
}
# Types keys (X key names) after clearing, and compares the display.
expect() {
    local keys=$1 shown=$2
    # shellcheck disable=SC2086
    xdotool key BackSpace $keys
    sleep 0.2
    local text
    text=$(display_text)
    [ "$text" = "$shown" ] || fail "$keys: the display shows '$text', not '$shown'"
    echo "$keys: '$text'"
}

expect "5 dead_circumflex 2" "52"
expect "5 dead_circumflex 2 plus 2 Return" " 54"
expect "5 dead_acute e 1" "51"
expect "$(printf 'dead_circumflex %.0s' $(seq 14))space 7" "7"
expect "1 KP_Separator 5" "1.5"
expect "1 comma 5" "15"
