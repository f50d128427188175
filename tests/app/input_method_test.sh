#!/usr/bin/env bash
# The real calculator with a Chinese input method on (ibus with its pinyin engine, as most Chinese users
# run one): every key of the key table acts at once, none is taken into a composition, and the display
# shows only what the calculator wrote.
# Usage: input_method_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$exe"
fi
require ibus-daemon ibus
require xdotool xdotool
require xclip xclip
[ -f /usr/share/ibus/component/libpinyin.xml ] ||
    fail "the pinyin engine is missing; scripts/setup.sh installs it (Debian package ibus-libpinyin)"

pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; ibus exit >/dev/null 2>&1 || true' EXIT

ibus-daemon --daemonize --replace --panel=disable --xim >/dev/null 2>&1
# The daemon answers before its engines are loaded: ask until the pinyin engine is the one in use (beside the
# sanitizer build's other tests, its first start has been seen to take more than ten seconds).
pinyin() { [ "$(ibus engine 2>/dev/null)" = libpinyin ] || { ibus engine libpinyin >/dev/null 2>&1; false; }; }
wait_until 30 pinyin || fail "the pinyin engine cannot be chosen: '$(ibus engine 2>&1)'"

QT_IM_MODULE=ibus "$exe" &
pid=$!
wait_for_window "竞赛版" >/dev/null || fail "no standard window"
grep -q ibusplatforminputcontext "/proc/$pid/maps" || fail "the program did not load the ibus input context"

expect_typed "1 2 plus 3 Return" " 15"
expect_typed "8 slash 2 minus 1 asterisk 3 Return" " 9"
expect_typed "9 p" "81"
expect_typed "1 6 k" " 4"
expect_typed "2 period 5 space" "-2.5"
xdotool key m
wait_for_window "精简界面" >/dev/null || fail "m did not switch to the strip window"
echo "m: the strip window"
