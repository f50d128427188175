#!/usr/bin/env bash
# The real calculator read by a screen reader's means from another process (accessibility_reader.exe):
# the standard window's tree, a calculation pressed through the keys' default actions with the display's
# new values heard as events, the switch to the strip window and its tree, and the exit through 退出.
# Usage: accessibility_reader_test.sh path/to/Zolt计算器.exe path/to/accessibility_reader.exe
#   (WINEPREFIX; the suite's Wine desktop running)
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
. "$here/../support/wine.sh"
exe=$(realpath "$1")
reader=$(realpath "$2")
wine_use_desktop

(cd "$(dirname "$exe")" && exec "$support/wine_run.sh" "$exe") &
pid=$!
trap '[ -n "$pid" ] && kill $pid 2>/dev/null' EXIT

read_window() { wine_run "$reader" "$@" | tr -d '\r'; }
# Every line given is in the reader's output.
expect_lines() {
    local output=$1
    shift
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$output" || { echo "$output" >&2; fail "the reader did not read: $line"; }
    done
}

wait_for_window "竞赛版" >/dev/null || fail "no standard window"
tree=$(read_window tree 竞赛版)
echo "$tree"
expect_lines "$tree" \
    'window client "竞赛版" focusable focused at 0,0 182x335' \
    'child 1: button "退出程序" action "按下" at 128,0 45x17' \
    'child 3: link "首页" linked action "跳转" at 20,34 25x17' \
    'child 6: text "计算结果" value "" focusable focused readonly at 11,66 156x27' \
    'child 11: button "7" action "按下" at 11,137 37x27' \
    'child 26: button "等于" action "按下" at 133,233 37x27'
[ "$(grep -c '^child ' <<<"$tree")" = 26 ] || fail "not 26 children"

# 7 + 5 = through the keys' default actions: each new display is heard.
for key in 7 加 5 等于; do
    heard=$(read_window press 竞赛版 "$key")
    echo "$key: $heard"
done
expect_lines "$heard" 'event value-change: text "计算结果" value " 12" focusable focused readonly at 11,66 156x27'

read_window press 竞赛版 精简界面模式 >/dev/null
wait_for_window "精简界面" >/dev/null || fail "no strip window after the switch"
tree=$(read_window tree 精简界面)
echo "$tree"
expect_lines "$tree" \
    'window client "精简界面" focusable focused at 0,0 301x37' \
    'child 2: text "计算结果" value "" focusable focused readonly at 26,0 133x20' \
    'child 8: button "更多" action "按下" at 304,5 25x17' \
    'child 14: button "退出" action "按下" at 170,24 25x17'

read_window press 精简界面 退出 >/dev/null
wait_for_exit $pid 10 "退出 pressed through its default action"
pid=
echo "退出 pressed by the reader ended the program"
