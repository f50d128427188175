#!/usr/bin/env bash
# Runs a Windows test program on the suite's display with a window manager, as on a desktop; without one,
# Wine waits two seconds for a window manager's answer each time it hides a window.
# Usage: on_a_desktop.sh program.exe [argument...]   (WINEPREFIX; the suite's Wine desktop running)
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
. "$here/../support/wine.sh"
wine_use_desktop
trap stop_window_manager EXIT
start_window_manager openbox
wine_run "$@"
