# Sourced by everything that runs Windows programs in the tests. One Wine server and its desktop serve the
# whole Windows suite: started once before the first test (the ctest fixture wine_desktop, through
# wine_desktop.sh) and ended after the last. Every Wine process start costs a server round trip and can race
# at exit, and a server per program also starts and ends Wine's half dozen system processes each time.
#
# The desktop process belongs to the X display it was started on, and Wine reads the screen and its work area
# from there: the suite's Windows programs show their windows on that display, one test at a time (each
# such test runs alone). The display is large enough for the windows at twice their size.
#
# Every program runs through report_exit.exe, which writes the program's own exit code (the system's record
# of it, a crash's exception code included) to a file. That code decides. The host side of a Wine process
# can still fail after its program has ended: glibc's loader asserts in _dl_fini when another thread loads
# or unloads a library during exit ("Inconsistency detected by ld.so: dl-fini.c"), and the process's status
# is then 127. After the reporter has written a code, that assertion in the reporter's own process is noted
# and does not change the outcome; any other status of the reporter, or no code written, fails.

# shellcheck source=script.sh
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/script.sh"

wine_state() {
    [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: WINEPREFIX is not set; the build's tests set it" >&2; return 1; }
    echo "$WINEPREFIX/zolt-desktop"
}

# A host path as the programs under Wine see it: / is drive Z: in every prefix.
wine_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# Starts the suite's display, Wine server and desktop. Usage: wine_desktop_start REPORT_EXIT REREAD_DISPLAY
wine_desktop_start() {
    require wine wine
    require wineserver wine
    require Xvfb xvfb
    require xdpyinfo x11-utils
    local state
    state=$(wine_state) || return 1
    [ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: no Wine prefix at $WINEPREFIX; scripts/windows.sh makes it" >&2; return 1; }
    wine_desktop_stop  # what a run that was stopped half way left
    mkdir -p "$state"
    realpath "$1" >"$state/report_exit"
    realpath "$2" >"$state/reread_display"

    # Its own display, chosen by the X server (-displayfd), detached from the test's output.
    : >"$state/display.fd"
    setsid Xvfb -displayfd 3 -screen 0 2560x2048x24 -nolisten tcp -noreset 3>"$state/display.fd" \
        </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    local number=
    for _ in $(seq 600); do
        if [ "$(tail -c 1 "$state/display.fd" | od -An -c | tr -d ' ')" = '\n' ]; then
            number=$(tr -dc 0-9 <"$state/display.fd")
            break
        fi
        kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ] || ! env -u XAUTHORITY DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        cat "$state/xvfb.log" >&2
        echo "FAIL: the suite's virtual display did not answer" >&2
        return 1
    fi
    echo ":$number" >"$state/display"

    # The server stays until wine_desktop_stop; the desktop and Wine's services come up with the first
    # program, whose output goes to a log so that none of them holds a test's output open.
    DISPLAY=":$number" WINEDEBUG=-all wineserver -p </dev/null >"$state/server.log" 2>&1
    if ! wine_run "$(cat "$state/reread_display")" </dev/null >>"$state/server.log" 2>&1; then
        cat "$state/server.log" >&2
        echo "FAIL: Wine's desktop did not come up" >&2
        return 1
    fi
    # A crash ends the program with its report on the test's output; the crash dialog Wine shows where
    # there is a display would wait for a click until the test's time is up.
    wine_run reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null \
        >>"$state/server.log" 2>&1
    echo "Wine server and desktop on display :$number"
}

# Ends every Windows program of the prefix, its server and the suite's display.
wine_desktop_stop() {
    local state
    state=$(wine_state) || return 1
    WINEDEBUG=-all wineserver -k >/dev/null 2>&1 || true
    WINEDEBUG=-all wineserver -w >/dev/null 2>&1 || true
    if [ -f "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$state"
}

# The suite's display for this shell's programs; fails when the fixture has not started it.
wine_use_desktop() {
    local state
    state=$(wine_state) || return 1
    if [ ! -f "$state/display" ] || ! kill -0 "$(cat "$state/xvfb.pid" 2>/dev/null)" 2>/dev/null; then
        echo "FAIL: the suite's Wine desktop is not running; ctest starts it (fixture wine_desktop)" >&2
        return 1
    fi
    export DISPLAY
    DISPLAY=$(cat "$state/display")
    unset XAUTHORITY
}

# Runs a Windows program (a host path or a Windows one) with its arguments in the suite's Wine, its output
# passed on; returns the program's own exit code. A GoogleTest program that ended before its runner
# finished fails as well, whatever its code.
wine_run() {
    local state scratch status code child
    state=$(wine_state) || return 1
    wine_use_desktop || return 1
    scratch=$(mktemp -d)
    : >"$scratch/errors"
    ZOLT_EXIT_REPORT=$(wine_path "$scratch/exit") TEST_PREMATURE_EXIT_FILE=$(wine_path "$scratch/running") \
        WINEDEBUG=${WINEDEBUG:--all} wine "$(cat "$state/report_exit")" "$@" 2> >(tee "$scratch/errors" >&2) &
    child=$!
    # A stopped test stops its program: the reporter's job ends the program with the reporter.
    trap 'kill $child 2>/dev/null; exit 143' TERM
    trap 'kill $child 2>/dev/null; exit 130' INT
    status=0
    wait "$child" || status=$?
    trap - TERM INT
    sleep 0.05  # the copy of the errors catches up
    code=
    [ -f "$scratch/exit" ] && code=$(tr -d '\r\n' <"$scratch/exit")
    local premature=0
    [ -e "$scratch/running" ] && premature=1
    local loader=0
    grep -q 'Inconsistency detected by ld.so' "$scratch/errors" && loader=1
    rm -rf "$scratch"

    if ! [[ "$code" =~ ^[0-9]+$ ]]; then
        echo "FAIL: $1 ${code:-reported no exit code} (its launcher ended with status $status)" >&2
        return 1
    fi
    if [ "$status" != 0 ] && [ "$status" != 1 ]; then
        if [ "$status" = 127 ] && [ "$loader" = 1 ]; then
            echo "note: the host's loader failed its assertion as the launcher's Wine process ended, after the" \
                "program's exit code ($code) was written; the code stands" >&2
        else
            echo "FAIL: the launcher of $1 ended with status $status after the program's exit code $code" >&2
            return 1
        fi
    fi
    if [ "$premature" = 1 ]; then
        echo "FAIL: $1 ended (code $code) before its test runner had finished" >&2
        return 1
    fi
    if ((code > 255)); then
        printf 'FAIL: %s crashed: exception 0x%08X\n' "$1" "$code" >&2
        return 1
    fi
    return "$code"
}
