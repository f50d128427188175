# Sourced by every shell test, first: strict mode, failures, the tools a test needs, waiting by polling
# (never a fixed sleep), and for the tests that work the real program on an X display as a user would:
# its windows, its display's text, window managers and panels, and where the layouts put each control.
set -euo pipefail
support=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A tool that scripts/setup.sh installs and a test needs is there, or the test fails saying which package
# brings it. No test skips for a missing tool.
# Usage: require COMMAND DEBIAN_PACKAGE
require() {
    command -v "$1" >/dev/null 2>&1 && return 0
    [ -x "$1" ] && return 0
    echo "FAIL: $1 is missing; scripts/setup.sh installs it (Debian package $2)" >&2
    exit 1
}

# Runs the command until it succeeds, every 50 ms, for at most the given seconds; fails when it never did.
# Usage: wait_until SECONDS command [argument...]
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS <= end)) || return 1
        sleep 0.05
    done
}

# Prints the id of the visible window of that exact name, waiting up to 10 seconds; fails without one.
wait_for_window() {
    local id=
    find_window() { id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; }
    wait_until 10 find_window "$1" || return 1
    echo "$id"
}

# Where a window stands and its size: "X=.. Y=.. WIDTH=.. HEIGHT=.. ".
geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
origin() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y"; }
# Waits up to 5 seconds for the window at the geometry (or the start of it: "X=.. Y=.. ").
wait_for_geometry() {
    at_geometry() { [[ "$(geometry "$1")" == "$2"* ]]; }
    wait_until 5 at_geometry "$1" "$2"
}

# The keyboard focus in the window, until the X server reports it there.
focus_window() {
    focused() { xdotool windowfocus "$1" 2>/dev/null; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    wait_until 5 focused "$1"
}

# The display's text, copied as a user would (select all, copy), read from the clipboard once it came.
display_text() {
    printf '\001' | xclip -selection clipboard
    copied() {
        xdotool key ctrl+a ctrl+c
        [ "$(xclip -o -selection clipboard 2>/dev/null)" != $'\001' ]
    }
    wait_until 3 copied || true
    xclip -o -selection clipboard 2>/dev/null
}

# Waits up to 5 seconds for the display to show the text; fails saying what it shows.
expect_display() {
    local shown=
    shows() { shown=$(display_text); [ "$shown" = "$1" ]; }
    wait_until 5 shows "$1" || fail "${2:-the display}: shows '$shown', not '$1'"
    echo "${2:-the display}: '$shown'"
}

# Clears the display with Backspace, types the keys (X key names) and compares what the display shows.
expect_typed() {
    # shellcheck disable=SC2086
    xdotool key BackSpace $1
    expect_display "$2" "$1"
}

# Where the layouts put a window or a control and its size, in pixels: "x y width height", a window's on
# the screen, a control's in its window; and a point of a window's own background. The places come from
# the program's own layouts through the tool that ZOLT_LAYOUT_PLACES names (layout_places).
# Usage: laid_out Frmmain | laid_out Frmmain.Pic8 | laid_out Frmmain.background
laid_out() {
    if [ -z "${layout_places:-}" ]; then
        [ -n "${ZOLT_LAYOUT_PLACES:-}" ] || fail "ZOLT_LAYOUT_PLACES is not set; the build's tests set it"
        layout_places=$(mktemp)
        if [[ "$ZOLT_LAYOUT_PLACES" == *.exe ]]; then
            "$support/wine_run.sh" "$ZOLT_LAYOUT_PLACES" | tr -d '\r' >"$layout_places"
        else
            "$ZOLT_LAYOUT_PLACES" >"$layout_places"
        fi
    fi
    local line
    line=$(grep -m1 "^$1 " "$layout_places") || fail "no $1 in the layouts"
    echo "${line#* }"
}
# The centre of a control in its window, in pixels, at a scale.  Usage: centre_of Frmmain.Pic8 [scale]
centre_of() {
    local x y w h
    read -r x y w h < <(laid_out "$1")
    echo "$(((x + w / 2) * ${2:-1})) $(((y + h / 2) * ${2:-1}))"
}
# Clicks a control of a window where the window stands now.  Usage: click_on WINDOW_ID Frmmain.Pic8 [scale]
click_on() {
    local wx wy cx cy
    read -r wx wy < <(origin "$1")
    read -r cx cy < <(centre_of "$2" "${3:-1}")
    xdotool mousemove $((wx + cx)) $((wy + cy)) click 1
}

# A window manager on the display, until stop_window_manager; fails when it did not start.
# Usage: start_window_manager openbox|mutter
start_window_manager() {
    require "$1" "$1"
    require xprop x11-utils
    case $1 in
        mutter) mutter --x11 --replace --sm-disable >/dev/null 2>&1 & ;;
        openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
        *) fail "unknown window manager $1" ;;
    esac
    window_manager=$!
    managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 20 managed || fail "the window manager $1 did not start"
}
# Ends it, and takes away the work area it left on the screen.
stop_window_manager() {
    [ -n "${window_manager:-}" ] || return 0
    kill "$window_manager" 2>/dev/null || true
    wait "$window_manager" 2>/dev/null || true
    window_manager=
    xprop -root -remove _NET_WORKAREA 2>/dev/null || true
}

# The top of the work area the window manager reports; a desktop panel across the top of the screen
# (panel.py) that reserves its height, until stop_panel.
workarea_top() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = [0-9]*, \([0-9]*\),.*/\1/p'; }
start_panel() {
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "python3-xlib is missing; scripts/setup.sh installs it (Debian package python3-xlib)"
    /usr/bin/python3 "$support/panel.py" "$1" >/dev/null &
    panel=$!
    reserved() { [ "$(workarea_top)" = "$1" ]; }
    wait_until 10 reserved "$1" || fail "the panel's room is not in the work area: $(xprop -root _NET_WORKAREA)"
}
stop_panel() {
    [ -n "${panel:-}" ] || return 0
    kill "$panel" 2>/dev/null || true
    wait "$panel" 2>/dev/null || true
    panel=
    freed() { [ "$(workarea_top)" = 0 ] || [ -z "$(workarea_top)" ]; }
    wait_until 5 freed || true
}

# Waits up to the given seconds for the process to end; its exit status, or fails when it still runs.
# Usage: wait_for_exit PID SECONDS WHAT
wait_for_exit() {
    ended() { ! kill -0 "$1" 2>/dev/null; }
    wait_until "$2" ended "$1" || fail "$3: the program is still running"
    local status=0
    wait "$1" || status=$?
    [ "$status" = 0 ] || fail "$3: the program ended with status $status"
}
