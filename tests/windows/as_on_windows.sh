#!/usr/bin/env bash
# Runs a Windows test program with its windows placed, shown and hidden by Wine itself, as Windows does:
# Wine's X11 driver told to leave its windows unmanaged, so that no window manager places them elsewhere
# or is waited for (Wine waits two seconds for a window manager's answer each time it hides a managed
# window). The setting is the prefix's: set for this run and taken away at its end.
# Usage: as_on_windows.sh program.exe [argument...]   (WINEPREFIX; the suite's Wine desktop running)
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
. "$here/../support/wine.sh"
key='HKCU\Software\Wine\X11 Driver'
trap 'wine_run reg delete "$key" /v Managed /f >/dev/null 2>&1' EXIT
wine_run reg add "$key" /v Managed /t REG_SZ /d N /f >/dev/null
wine_run "$@"
