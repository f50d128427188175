#!/usr/bin/env bash
# The calculator built for Windows, under Wine on a virtual display: the splash comes first, the standard
# window takes over at its place, typed keys compute (the display read back through the clipboard), the
# switch shows the strip window, and the exit key ends the program. With a scale of 2 the system's dots per
# inch are 192 for the run: every place and size doubles, and the program still works where it stands. With
# "desktop" a window manager runs, with a panel reserving the top 32 pixels: the strip window opens below it.
# Usage: windows_start_test.sh path/to/Zolt计算器.exe [scale 1|2] [bare|desktop]
#   (WINEPREFIX; the suite's Wine desktop running, see ../support/wine.sh)
set -euo pipefail
exe=$(realpath "$1")
s=${2:-1}
desktop=${3:-bare}
here=$(dirname "$(realpath "$0")")
. "$here/../support/require.sh"
. "$here/../support/desktop.sh"
. "$here/../support/wine.sh"
require xdotool xdotool
require xclip xclip
wine_use_desktop  # the suite's display, where Wine's desktop is

fail() { echo "FAIL: $*" >&2; exit 1; }
geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
workarea_top() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = [0-9]*, \([0-9]*\),.*/\1/p'; }
# Wine reads the work area when the display's settings change, not when a panel comes or goes.
reread_display() { wine_run "$(cat "$(wine_state)/reread_display")"; }

pid= wm= panel=
# Everything this run started ends with it, and the desktop is as it found it: no window manager or panel
# left, the work area read again, the scale back at 96 dots per inch.
dpi() { wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; }
clean_up() {
    set +e
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    if [ -n "$panel" ]; then
        kill "$panel" 2>/dev/null
        for _ in $(seq 50); do [ "$(workarea_top)" = 0 ] && break; sleep 0.1; done
    fi
    if [ -n "$wm" ]; then
        kill "$wm" 2>/dev/null
        wait "$wm" 2>/dev/null
        xprop -root -remove _NET_WORKAREA 2>/dev/null
        reread_display >/dev/null
    fi
    [ "$s" = 1 ] || dpi 96
}
trap clean_up EXIT

strip_top=$((4 * s))
if [ "$desktop" = desktop ]; then
    require openbox openbox
    require xprop x11-utils
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    /usr/bin/python3 "$here/../support/panel.py" 32 >/dev/null &
    panel=$!
    for _ in $(seq 100); do
        [ "$(workarea_top)" = 32 ] && break
        sleep 0.1
    done
    [ "$(workarea_top)" = 32 ] || fail "the panel's room is not in the work area"
    area=$(reread_display)
    [[ "$area" == "work area 0,32 "* ]] || fail "Wine's work area is '$area', not below the panel"
    echo "Wine's $area"
    strip_top=32
fi

# The scale is the prefix's: set for this run, and back to 96 at its end whatever happens.
[ "$s" = 1 ] || dpi $((96 * s))
(cd "$(dirname "$exe")" && exec "$here/../support/wine_run.sh" "$exe") &
pid=$!

splash=$(wait_for_window "欢迎界面") || fail "no splash window"
[ "$(geometry "$splash")" = "X=$((221 * s)) Y=$((259 * s)) WIDTH=$((579 * s)) HEIGHT=$((238 * s)) " ] || fail "splash at $(geometry "$splash")"
echo "splash shown at $(geometry "$splash")"

main=$(wait_for_window "竞赛版") || fail "no standard window"
[ "$(geometry "$main")" = "X=$((750 * s)) Y=$((229 * s)) WIDTH=$((182 * s)) HEIGHT=$((335 * s)) " ] || fail "standard window at $(geometry "$main")"
echo "standard window shown at $(geometry "$main")"

sleep 1  # Wine settles the new window's focus
xdotool windowfocus "$main" 2>/dev/null || true
sleep 0.3
xdotool type --delay 50 "12+7"
xdotool key Return
sleep 0.5
shown=$(display_text || true)
[ "$shown" = " 19" ] || fail "12+7 Enter: the display shows '$shown', not ' 19'"
echo "12+7 Enter: '$shown'"

# Key 8 clicked: the digit is appended to the result, as typed keys are.
xdotool mousemove $(((750 + 70) * s)) $(((229 + 150) * s)) click 1
sleep 0.5
xdotool windowfocus "$main" 2>/dev/null || true
shown=$(display_text || true)
[ "$shown" = " 198" ] || fail "8 clicked: the display shows '$shown', not ' 198'"
echo "8 clicked: '$shown'"

xdotool key m
simple=$(wait_for_window "精简界面") || fail "no strip window after m"
[ "$(geometry "$simple")" = "X=$((72 * s)) Y=$strip_top WIDTH=$((301 * s)) HEIGHT=$((37 * s)) " ] ||
    fail "strip window at $(geometry "$simple")"
echo "strip window shown at $(geometry "$simple")"

# Its 退出 ends the program on the release.
xdotool mousemove $(((72 + 175) * s)) $((strip_top + 31 * s)) click 1
for _ in $(seq 100); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && status=0 || status=$?
        pid=
        [ "$status" = 0 ] || fail "the program ended with status $status"
        echo "退出 ended the program"
        exit 0
    fi
    sleep 0.1
done
fail "the program is still running after 退出"
