#!/usr/bin/env bash
# Measures how fast the calculator appears and how much memory it holds, beside a bare Qt window (the floor)
# and the calculators Debian ships, in interleaved rounds on one virtual display; prints medians and ratios
# to the floor.
# Usage: bench/run.sh [ROUNDS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}

scripts/setup.sh --bench
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zolt >/dev/null
cmake -S bench -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null

if [ -z "${BENCH_INSIDE_XVFB:-}" ]; then
    BENCH_INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$rounds"
fi

results=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$results" "$home"' EXIT

# name | command, each run alike: a fresh session bus, the same small environment.
programs=(
    "floor|build-bench/floor"
    "zolt|build/app/zolt"
    "xcalc|xcalc"
    "galculator|galculator"
    "speedcrunch|speedcrunch"
)

measure() {
    local name=$1 command=$2 second=() line
    [ "$name" = zolt ] && second=(--second "竞赛版")
    for _ in 1 2 3; do  # a program that could not reach the display is tried again
        if line=$(env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" LANG=C.UTF-8 \
                  dbus-run-session -- build-bench/probe "${second[@]}" -- $command 2>/dev/null |
                  grep -E '^[0-9.]+ [0-9.]+ ' | tail -n 1) && [ -n "$line" ]; then
            echo "$name $line" >>"$results"
            return
        fi
        sleep 0.5
    done
    echo "$name: no measurement" >&2
}

for round in $(seq "$rounds"); do
    for entry in "${programs[@]}"; do
        measure "${entry%%|*}" "${entry#*|}"
    done
    echo "round $round of $rounds done" >&2
done

# Sizes as installed: without debugging symbols, like the packaged peers.
size_of() {
    local file
    case $1 in
        floor) file=build-bench/floor ;;
        zolt) file=build/app/zolt ;;
        *) file=$(command -v "$1") ;;
    esac
    strip -o "$home/stripped" "$file" 2>/dev/null || cp "$file" "$home/stripped"
    stat -c %s "$home/stripped"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

printf '%-12s %10s %10s %10s %10s %12s   %s\n' program "mapped ms" "painted ms" "handover+" "RSS MiB" "exe KiB" \
    "ratios to the floor: mapped, painted, RSS"
declare -A floor
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    map=$(awk -v n="$name" '$1==n {print $2}' "$results" | median)
    paint=$(awk -v n="$name" '$1==n {print $3}' "$results" | median)
    handover=$(awk -v n="$name" '$1==n && $4!="-" {print $4-$2-1500}' "$results" | median)
    rss=$(awk -v n="$name" '$1==n {print $5/1024}' "$results" | median)
    size=$(( $(size_of "$name") / 1024 ))
    if [ "$name" = floor ]; then floor=([map]=$map [paint]=$paint [rss]=$rss); fi
    ratios=$(awk -v a="$map" -v b="${floor[map]}" -v c="$paint" -v d="${floor[paint]}" -v e="$rss" -v f="${floor[rss]}" \
        'BEGIN {printf "%.2fx %.2fx %.2fx", a/b, c/d, e/f}')
    printf '%-12s %10s %10s %10s %10.1f %12s   %s\n' "$name" "$map" "$paint" "$handover" "$rss" "$size" "$ratios"
done
echo "medians of $rounds interleaved rounds; handover+ is the time from the splash to the standard window beyond 1500 ms"
