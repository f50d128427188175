#!/usr/bin/env bash
# The calculator shows the same in the C locale and in one with a decimal comma, without a home directory,
# with one that is missing or cannot be written, and without a session bus; and the real program, started
# on a virtual display without a session bus, leaves no process behind when it ends.
# Usage: environments_test.sh path/to/ui_environment_test path/to/zolt path/to/start_and_exit_test.sh
. "$(dirname "$(realpath "$0")")/../support/script.sh"
tests=$(realpath "$1")
exe=$(realpath "$2")
start_and_exit=$(realpath "$3")
locale -a | grep -qix 'de_DE.utf-\?8' || fail "the locale de_DE.UTF-8 is missing; scripts/setup.sh makes it"

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
mkdir "$tmp/locked"
chmod 555 "$tmp/locked"
: >"$tmp/file"
# Every process started here carries this mark, so that one left behind can be found.
mark="ZOLT_ENVIRONMENTS_TEST=$$-$RANDOM"

run() {
    local name=$1
    shift
    echo "== $name"
    if ! env "$@" "$mark" QT_QPA_PLATFORM=offscreen "$tests" >"$tmp/log" 2>&1; then
        cat "$tmp/log"
        fail "$name"
    fi
}

run "C locale" -u LC_ALL -u LANGUAGE LANG=C ZOLT_EXPECT_DECIMAL_POINT=.
run "decimal comma" -u LANGUAGE LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ZOLT_EXPECT_DECIMAL_POINT=,
run "no home directory" -u HOME
run "missing home directory" HOME="$tmp/missing/home"
run "home directory not writable" HOME="$tmp/locked"
# Root writes into any directory; nothing can be made under a plain file.
run "home that is a file" HOME="$tmp/file"
run "no session bus" -u DBUS_SESSION_BUS_ADDRESS

echo "== the program on a virtual display without a session bus"
if ! env -u DBUS_SESSION_BUS_ADDRESS "$mark" INSIDE_XVFB=1 \
    "$(dirname "$start_and_exit")/../support/with_display.sh" -- "$start_and_exit" "$exe" >"$tmp/log" 2>&1; then
    cat "$tmp/log"
    fail "the program without a session bus"
fi

left=()
none_left() {
    left=()
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$environ" | grep -qxF "$mark"; } 2>/dev/null; then
            pid=${environ#/proc/}
            pid=${pid%/environ}
            left+=("$pid $(cat "/proc/$pid/comm" 2>/dev/null)")
        fi
    done
    ((${#left[@]} == 0))
}
wait_until 3 none_left || fail "left running: ${left[*]}"
echo "nothing left running"
