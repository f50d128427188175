#!/usr/bin/env bash
# How the suite reads the end of a Windows program under Wine (../support/wine.sh): the program's own exit
# code decides; a crash, or a test runner that ended before its run was over, fails; the host loader's
# assertion at the launcher's exit, after the code was written, changes nothing, and any other end of the
# launcher fails.
# Usage: outcomes_test.sh outcome.exe   (WINEPREFIX; the suite's Wine desktop running)
here=$(dirname "$(realpath "$0")")
. "$here/../support/script.sh"
set +e  # every outcome is checked and counted
outcome=$(realpath "$1")
run="$here/../support/wine_run.sh"
failures=0

# A wine whose host process ends as glibc's loader ends it when its assertion in _dl_fini fails, or with
# the same status and no such message.
shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT
real_wine=$(command -v wine)
for kind in loader other; do
    mkdir -p "$shims/$kind"
    : >"$shims/$kind/message"
    [ "$kind" = loader ] && echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion" \
        "\`ns != LM_ID_BASE || i == nloaded' failed!" >"$shims/$kind/message"
    printf '#!/bin/sh\n"%s" "$@"\ncat "%s" >&2\nexit 127\n' "$real_wine" "$shims/$kind/message" >"$shims/$kind/wine"
    chmod +x "$shims/$kind/wine"
done

# expect STATUS TEXT [loader|other] -- ARGUMENT...: the run's status, and a text its output holds.
expect() {
    local status=$1 text=$2 shim=
    shift 2
    [ "$1" != -- ] && { shim=$1; shift; }
    shift
    local output got=0
    if [ -n "$shim" ]; then
        output=$(PATH="$shims/$shim:$PATH" "$run" "$outcome" "$@" 2>&1) || got=$?
    else
        output=$("$run" "$outcome" "$@" 2>&1) || got=$?
    fi
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL: ${shim:+($shim) }$*: status $got, not $status, or no '$text' in:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    else
        echo "${shim:+($shim) }$*: status $got, '$text'"
    fi
}

expect 0 "" -- exit 0
expect 3 "" -- exit 3
expect 1 "crashed: exception 0xC0000005" -- crash
expect 1 "before its test runner had finished" -- unfinished
expect 0 "the code stands" loader -- exit 0
expect 1 "" loader -- exit 1
expect 1 "crashed: exception 0xC0000005" loader -- crash
expect 1 "ended with status 127 after the program's exit code 0" other -- exit 0
exit $((failures > 0))
