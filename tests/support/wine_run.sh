#!/usr/bin/env bash
# Runs a Windows program in the suite's Wine (see wine.sh) and exits with the program's own exit code: a
# failed test case, a crash (its exception code) or a test runner that ended early fails.
# Usage: wine_run.sh program.exe [argument...]   (WINEPREFIX; the fixture wine_desktop running)
set -uo pipefail
. "$(dirname "$(realpath "$0")")/wine.sh"
wine_run "$@"
