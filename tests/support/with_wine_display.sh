#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual display of its own (with_display.sh). A Wine prefix's server
# and its desktop process belong to the display of the program that started them, so the program starts
# only once the server of an earlier run has ended, and its display stays until the server of this run has.
# Usage: with_wine_display.sh program.exe [argument...]   (WINEPREFIX: a prefix made beforehand)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ -z "${INSIDE_WINE_DISPLAY:-}" ]; then
    INSIDE_WINE_DISPLAY=1 exec "$here/with_display.sh" -- "$0" "$@"
fi
. "$here/require.sh"
require wine wine
export WINEDEBUG=${WINEDEBUG:--all}
wineserver -w
status=0
wine "$@" || status=$?
wineserver -w
exit $status
