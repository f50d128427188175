#!/usr/bin/env bash
# The real calculator on a GTK desktop's environment (XDG_CURRENT_DESKTOP=GNOME, Qt's GTK theme plugin
# installed): it loads no desktop theme and maps no GTK library, unless the user names a theme in
# QT_QPA_PLATFORMTHEME; and a program it starts (the desktop's opener, for the home page link) receives the
# desktop's environment unchanged.
# Usage: desktop_theme_test.sh path/to/zolt
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
exe=$(realpath "$1")

if [ -z "${INSIDE_XVFB:-}" ]; then
    require dbus-run-session dbus-daemon
    INSIDE_XVFB=1 exec "$here/../support/with_display.sh" -- dbus-run-session -- "$0" "$exe"
fi
require xdotool xdotool
theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
[ -n "$theme" ] || fail "Qt's GTK theme plugin is missing; scripts/setup.sh installs it (Debian package qt6-gtk-platformtheme)"

tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$tmp"' EXIT

# The desktop's opener, as the program finds it on the PATH: it writes down what it received.
cat >"$tmp/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s|%s' "\${XDG_CURRENT_DESKTOP-unset}" "\$1" > "$tmp/opened.tmp" && mv "$tmp/opened.tmp" "$tmp/opened"
SCRIPT
chmod +x "$tmp/xdg-open"

mapped() { grep -E "$1" "/proc/$pid/maps" | awk '{print $6}' | sort -u | tr '\n' ' '; }

export XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome
unset QT_QPA_PLATFORMTHEME
PATH="$tmp:$PATH" "$exe" &
pid=$!
main=$(wait_for_window "竞赛版") || fail "no standard window"
[ -z "$(mapped 'libgtk-3|libqgtk3|libgdk-3')" ] || fail "a GTK library is mapped: $(mapped 'libgtk-3|libqgtk3|libgdk-3')"
echo "no GTK library mapped"

# The home page link on the standard window.
click_on "$main" Frmmain.Labelpage
wait_until 5 test -f "$tmp/opened" || fail "the home page link started no opener"
received=$(cat "$tmp/opened")
[ "${received%%|*}" = GNOME ] || fail "the opener received XDG_CURRENT_DESKTOP='${received%%|*}'"
echo "the opener received XDG_CURRENT_DESKTOP=GNOME for ${received#*|}"
kill $pid
wait $pid 2>/dev/null || true

# A theme the user names is the user's to have.
QT_QPA_PLATFORMTHEME=gtk3 "$exe" &
pid=$!
wait_for_window "欢迎界面" >/dev/null || fail "no splash window with the theme asked for"
[ -n "$(mapped 'libqgtk3')" ] || fail "QT_QPA_PLATFORMTHEME=gtk3 did not load the GTK theme"
echo "the theme asked for is loaded"
