#!/usr/bin/env bash
# The calculator built for Windows, under Wine on a virtual display: the splash comes first, the standard
# window takes over at its place, typed keys compute (the display read back through the clipboard), the
# switch shows the strip window, and the exit key ends the program. With a scale of 2 the system's dots per
# inch are 192 for the run: every place and size doubles, and the program still works where it stands. With
# "desktop" a window manager runs, with a panel reserving the top 32 pixels: the strip window opens below it.
# Usage: windows_start_test.sh path/to/Zolt计算器.exe [scale 1|2] [bare|desktop]
#   (WINEPREFIX; the suite's Wine desktop running, see ../support/wine.sh)
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
. "$here/../support/wine.sh"
exe=$(realpath "$1")
s=${2:-1}
desktop=${3:-bare}
require xdotool xdotool
require xclip xclip
wine_use_desktop  # the suite's display, where Wine's desktop is

# Wine reads the work area when the display's settings change, not when a panel comes or goes.
reread_display() { wine_run "$(cat "$(wine_state)/reread_display")"; }
dpi() { wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; }
# A place from the layouts at the run's scale: "X=.. Y=.. WIDTH=.. HEIGHT=.. ".
laid_out_at_scale() {
    local x y w h
    read -r x y w h < <(laid_out "$1")
    echo "X=$((x * s)) Y=$((y * s)) WIDTH=$((w * s)) HEIGHT=$((h * s)) "
}
laid_out Frmmain >/dev/null  # the places read once, before the program runs

pid=
# Everything this run started ends with it, and the desktop is as it found it: no window manager or panel
# left, the work area read again, the scale back at 96 dots per inch.
clean_up() {
    set +e
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    stop_panel
    if [ -n "${window_manager:-}" ]; then
        stop_window_manager
        reread_display >/dev/null
    fi
    [ "$s" = 1 ] || dpi 96
}
trap clean_up EXIT

strip_top=$((4 * s))
if [ "$desktop" = desktop ]; then
    start_window_manager openbox
    start_panel 32
    area=$(reread_display)
    [[ "$area" == "work area 0,32 "* ]] || fail "Wine's work area is '$area', not below the panel"
    echo "Wine's $area"
    strip_top=32
fi

# The scale is the prefix's: set for this run, and back to 96 at its end whatever happens.
[ "$s" = 1 ] || dpi $((96 * s))
(cd "$(dirname "$exe")" && exec "$support/wine_run.sh" "$exe") &
pid=$!

splash=$(wait_for_window "欢迎界面") || fail "no splash window"
[ "$(geometry "$splash")" = "$(laid_out_at_scale Frmhead)" ] || fail "splash at $(geometry "$splash")"
echo "splash shown at $(geometry "$splash")"

main=$(wait_for_window "竞赛版") || fail "no standard window"
[ "$(geometry "$main")" = "$(laid_out_at_scale Frmmain)" ] || fail "standard window at $(geometry "$main")"
echo "standard window shown at $(geometry "$main")"

focus_window "$main" || fail "the standard window does not take the focus"
xdotool type --delay 50 "12+7"
xdotool key Return
expect_display " 19" "12+7 Enter"

# Key 8 clicked: the digit is appended to the result, as typed keys are.
click_on "$main" Frmmain.Pic8 "$s"
expect_display " 198" "8 clicked"

xdotool key m
simple=$(wait_for_window "精简界面") || fail "no strip window after m"
read -r x _ w h < <(laid_out jjjm)
[ "$(geometry "$simple")" = "X=$((x * s)) Y=$strip_top WIDTH=$((w * s)) HEIGHT=$((h * s)) " ] ||
    fail "strip window at $(geometry "$simple")"
echo "strip window shown at $(geometry "$simple")"

# Its 退出 ends the program on the release.
click_on "$simple" jjjm.Labelend "$s"
wait_for_exit $pid 10 "退出"
pid=
echo "退出 ended the program"
