#!/usr/bin/env bash
# Runs a command inside a Wayland compositor of its own (weston, headless), with XWayland beside it when
# asked. WAYLAND_DISPLAY, and with XWayland DISPLAY, name the compositor's displays; the compositor ends
# with the command.
# Usage: with_weston.sh [--xwayland] -- command [argument...]
here=$(dirname "$(realpath "$0")")
. "$here/script.sh"
require weston weston

xwayland=
if [ "${1:-}" = --xwayland ]; then
    require Xwayland xwayland
    xwayland=--xwayland
    shift
fi
[ "${1:-}" = -- ] && shift
(($#)) || { echo "usage: with_weston.sh [--xwayland] -- command [argument...]" >&2; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
# The compositor ends with its XWayland server, which holds an X display number until it is gone: a test
# that starts after this one must not find that number half given back.
stop() {
    if [ -n "$weston" ]; then
        local children
        children=$(pgrep -P "$weston" || true)
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
        for child in $children; do
            kill "$child" 2>/dev/null || true
            for _ in $(seq 50); do
                kill -0 "$child" 2>/dev/null || break
                sleep 0.1
            done
        done
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY
weston --backend=headless-backend.so --socket=wayland-test $xwayland --width=1280 --height=1024 --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!

ready() {
    [ -S "$runtime/wayland-test" ] || return 1
    [ -z "$xwayland" ] || grep -q 'xserver listening on display' "$runtime/weston.log"
}
for _ in $(seq 300); do
    ready && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.1
done
ready || { cat "$runtime/weston.log" >&2; echo "FAIL: the compositor did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-test
if [ -n "$xwayland" ]; then
    DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*' | head -n 1)
    export DISPLAY
fi

status=0
"$@" || status=$?
exit "$status"
