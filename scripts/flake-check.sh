#!/usr/bin/env bash
# Runs every suite that scripts/test.sh runs N times: the normal build, the sanitizer build, the Windows build
# under Wine and the browser build under Node and in Chromium. Prints for each test how often it failed (a
# time-out counts as a failure) and the wall time of the runs; the runs' logs and reports stay in
# build-flake/. Non-zero if any run failed.
# Usage: scripts/flake-check.sh [N, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/suite.sh
runs=${1:-10}
scripts/setup.sh --windows
scripts/setup.sh --web
build_normal >/dev/null
build_sanitized >/dev/null
build_windows >/dev/null
build_web >/dev/null
builds=(build build-asan build-windows build-web)

# Each run's log and test report stay in build-flake/ for a look at what failed.
results=$PWD/build-flake
rm -rf "$results"
mkdir -p "$results"
start=$(date +%s)
declare -A seconds
for ((run = 1; run <= runs; run++)); do
    for build in "${builds[@]}"; do
        began=$(date +%s)
        (
            [ "$build" = build-asan ] && sanitizer_options
            run_suite "$build" --output-junit "$results/$build-$run.xml" >"$results/$build-$run.log" 2>&1
        ) && outcome=passed || outcome=FAILED
        seconds[$build]=$((${seconds[$build]:-0} + $(date +%s) - began))
        echo "run $run, $build: $outcome ($(grep -Eo '[0-9]+% tests passed.*' "$results/$build-$run.log"))"
    done
done
wall=$(($(date +%s) - start))
for build in "${builds[@]}"; do echo "$build: $((${seconds[$build]} / runs)) s a run"; done
# How often the host's loader failed its assertion as a Wine process ended (the tests' outcomes stand on the
# programs' own exit codes; tests/support/wine.sh).
echo "the host loader's assertion at a Wine process's end, in all Windows runs:" \
    "$(cat "$results"/build-windows-*.xml | grep -o 'Inconsistency detected by ld.so' | wc -l)"

python3 - "$results" "$runs" "$wall" "${builds[@]}" <<'PYTHON'
import collections, glob, os, sys
import xml.etree.ElementTree as ET
results, runs, wall, builds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
failed = collections.Counter()
counted = collections.Counter()
for path in sorted(glob.glob(os.path.join(results, "*.xml"))):
    build = os.path.basename(path).rsplit("-", 1)[0]
    for case in ET.parse(path).getroot().iter("testcase"):
        key = (build, case.get("name"))
        counted[key] += 1
        if case.get("status") != "run" or case.find("failure") is not None:
            failed[key] += 1
for build in builds:
    names = sorted(name for b, name in counted if b == build)
    bad = [(name, failed[(build, name)]) for name in names if failed[(build, name)]]
    print(f"{build}: {len(names)} tests, {runs} runs, {sum(n for _, n in bad)} failures")
    for name, n in bad:
        print(f"  {name}: failed {n} of {counted[(build, name)]}")
print(f"wall time {wall} s, {wall / max(runs, 1):.0f} s per run of all {len(builds)} builds")
sys.exit(1 if failed else 0)
PYTHON
