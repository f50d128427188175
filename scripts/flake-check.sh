#!/usr/bin/env bash
# Runs the whole suite N times in the normal and in the sanitizer build, and prints for each test how often
# it failed (a time-out counts as a failure), and the wall time of the runs. Non-zero if any run failed.
# Usage: scripts/flake-check.sh [N, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/suite.sh
runs=${1:-10}
scripts/setup.sh
build_normal >/dev/null
build_sanitized >/dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
start=$(date +%s)
for ((run = 1; run <= runs; run++)); do
    for build in build build-asan; do
        (
            [ "$build" = build-asan ] && sanitizer_options
            run_suite "$build" --output-junit "$results/$build-$run.xml" >"$results/$build-$run.log" 2>&1
        ) && outcome=passed || outcome=FAILED
        echo "run $run, $build: $outcome ($(grep -Eo '[0-9]+% tests passed.*' "$results/$build-$run.log"))"
    done
done
wall=$(($(date +%s) - start))

python3 - "$results" "$runs" "$wall" <<'PYTHON'
import collections, glob, os, sys
import xml.etree.ElementTree as ET
results, runs, wall = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
failed = collections.Counter()
counted = collections.Counter()
for path in sorted(glob.glob(os.path.join(results, "*.xml"))):
    build = os.path.basename(path).rsplit("-", 1)[0]
    for case in ET.parse(path).getroot().iter("testcase"):
        key = (build, case.get("name"))
        counted[key] += 1
        if case.get("status") != "run" or case.find("failure") is not None:
            failed[key] += 1
for build in ("build", "build-asan"):
    names = sorted(name for b, name in counted if b == build)
    bad = [(name, failed[(build, name)]) for name in names if failed[(build, name)]]
    print(f"{build}: {len(names)} tests, {runs} runs, {sum(n for _, n in bad)} failures")
    for name, n in bad:
        print(f"  {name}: failed {n} of {counted[(build, name)]}")
print(f"wall time {wall} s, {wall / max(runs, 1):.0f} s per run of both builds")
sys.exit(1 if failed else 0)
PYTHON
