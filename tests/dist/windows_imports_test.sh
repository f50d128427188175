#!/usr/bin/env bash
# A program built for Windows needs nothing beyond Windows' own libraries: every DLL its import table names
# is one Windows ships (the C++ runtime is linked in).
# Usage: windows_imports_test.sh OBJDUMP PROGRAM.exe...
. "$(dirname "$(realpath "$0")")/../support/script.sh"
objdump=$1
shift
system='^(kernel32|user32|gdi32|msvcrt|advapi32|shell32|ole32|oleaut32|oleacc|comctl32|comdlg32|windowscodecs|shlwapi|imm32|uxtheme|dwmapi|ws2_32|version|bcrypt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
    [ -n "$dlls" ] || { echo "FAIL: $program names no DLL at all; is it a Windows program?" >&2; status=1; }
    for dll in $dlls; do
        if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system"; then
            echo "FAIL: $(basename "$program") needs $dll, which Windows does not ship" >&2
            status=1
        fi
    done
    echo "$(basename "$program"): $(echo $dlls)"
done
exit $status
