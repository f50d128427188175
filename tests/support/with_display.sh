#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. The X server chooses a free display number itself
# (-displayfd) and reports it once it accepts connections, so tests running side by side never pick the same
# number, and the command starts only when the display is ready. The server ends with the command.
# Usage: with_display.sh [Xvfb option...] -- command [argument...]
#   (options are added to "-screen 0 1280x1024x24 -nolisten tcp -noreset"; the server keeps its state, such
#   as a keyboard layout set before the program connects, while no client is connected)
here=$(dirname "$(realpath "$0")")
. "$here/script.sh"
require Xvfb xvfb

server_options=()
while (($#)) && [ "$1" != -- ]; do
    server_options+=("$1")
    shift
done
[ "${1:-}" = -- ] && shift
(($#)) || { echo "usage: with_display.sh [Xvfb option...] -- command [argument...]" >&2; exit 2; }

dir=$(mktemp -d)
xvfb=
stop_server() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Starts a server; sets number, or fails. A server that reported its number but does not answer on it (a
# display number given back by another server a moment ago) is replaced by a new one.
start_server() {
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "${server_options[@]}" 3>"$dir/display" \
        2>"$dir/server.log" &
    xvfb=$!
    # The server writes the number and a newline when it is ready; give a slow machine 30 seconds.
    for _ in $(seq 600); do
        [ "$(tail -c 1 "$dir/display" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ] && break
        kill -0 "$xvfb" 2>/dev/null || return 1
        sleep 0.05
    done
    number=$(tr -dc 0-9 <"$dir/display")
    [ -n "$number" ] && env -u XAUTHORITY DISPLAY=":$number" xdpyinfo >/dev/null 2>&1
}
require xdpyinfo x11-utils
number=
for _ in 1 2 3 4 5; do
    start_server && break
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
    number=
    sleep 0.2
done
[ -n "$xvfb" ] || { cat "$dir/server.log" >&2; echo "FAIL: no virtual X server answered in 5 attempts" >&2; exit 1; }

# No cookie: the server accepts only local clients, and none needs one.
status=0
env -u XAUTHORITY DISPLAY=":$number" "$@" || status=$?
exit "$status"
