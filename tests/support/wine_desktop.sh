#!/usr/bin/env bash
# The Wine server and desktop that the whole Windows suite shares (see wine.sh): started before the first
# test that runs a Windows program, ended after the last.
# Usage: wine_desktop.sh start REPORT_EXIT.exe REREAD_DISPLAY.exe | wine_desktop.sh stop   (WINEPREFIX)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/wine.sh"
case "${1:-}" in
    start) wine_desktop_start "$2" "$3" ;;
    stop) wine_desktop_stop ;;
    *) echo "usage: wine_desktop.sh start REPORT_EXIT.exe REREAD_DISPLAY.exe | stop" >&2; exit 2 ;;
esac
