#!/usr/bin/env bash
# The real calculator on a virtual display: the splash comes first, the standard window takes over at its
# place, and the exit key ends the program.
# Usage: start_and_exit_test.sh path/to/zolt
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/require.sh"
. "$here/../support/desktop.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- "$0" "$exe"
fi
require xdotool xdotool

fail() { echo "FAIL: $*" >&2; exit 1; }


geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

splash=$(wait_for_window "欢迎界面") || fail "no splash window"
[ "$(geometry "$splash")" = "X=221 Y=259 WIDTH=579 HEIGHT=238 " ] || fail "splash at $(geometry "$splash")"
echo "splash shown at $(geometry "$splash")"

main=$(wait_for_window "竞赛版") || fail "no standard window"
[ "$(geometry "$main")" = "X=750 Y=229 WIDTH=182 HEIGHT=335 " ] || fail "standard window at $(geometry "$main")"
echo "standard window shown at $(geometry "$main")"
sleep 0.3
xdotool search --onlyvisible --name '^欢迎界面$' >/dev/null 2>&1 && fail "the splash is still there"

# The exit key sits on the frame at the top right.
xdotool mousemove 900 236 click 1
for _ in $(seq 50); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && status=0 || status=$?
        [ "$status" = 0 ] || fail "the program ended with status $status"
        echo "the exit key ended the program"
        exit 0
    fi
    sleep 0.1
done
fail "the program is still running after the exit key"
