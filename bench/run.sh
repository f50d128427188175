#!/usr/bin/env bash
# Measures how fast the calculator appears, how much memory it holds and how soon a typed key shows, beside
# a bare Qt window (the floor) and the calculators Debian ships, in interleaved rounds on one virtual
# display, each in a bare environment and in a GTK desktop's (XDG_CURRENT_DESKTOP=GNOME, with Qt's GTK
# theme installed); prints medians and ratios to the floor in the same environment.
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
    BENCH_INSIDE_XVFB=1 exec tests/support/with_display.sh -- "$0" "$rounds"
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

# The environments: bare, and a GTK desktop's.
environments=(bare gtk)
desktop() {
    case $1 in
        bare) ;;
        gtk) echo XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome ;;
    esac
}

measure() {
    local environment=$1 name=$2 command=$3 second=() line
    [ "$name" = zolt ] && second=(--second "竞赛版")
    for _ in 1 2 3; do  # a program that could not reach the display is tried again
        # shellcheck disable=SC2046
        if line=$(env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 $(desktop "$environment") \
                  dbus-run-session -- build-bench/probe "${second[@]}" --keys 9 -- $command 2>/dev/null |
                  grep -E '^[0-9.]+ [0-9.]+ ' | tail -n 1) && [ -n "$line" ]; then
            echo "$environment $name $line" >>"$results"
            return
        fi
        sleep 0.5
    done
    echo "$environment $name: no measurement" >&2
}

for round in $(seq "$rounds"); do
    for environment in "${environments[@]}"; do
        for entry in "${programs[@]}"; do
            measure "$environment" "${entry%%|*}" "${entry#*|}"
        done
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

for environment in "${environments[@]}"; do
    echo "== environment: $environment"
    printf '%-12s %9s %9s %9s %8s %8s %8s   %s\n' program "mapped ms" "painted" "handover+" "RSS MiB" "key ms" "exe KiB" \
        "ratios to the floor: mapped, painted, RSS, key"
    declare -A floor=()
    for entry in "${programs[@]}"; do
        name=${entry%%|*}
        pick() { awk -v e="$environment" -v n="$name" "\$1==e && \$2==n $1 {print $2}" "$results" | median; }
        map=$(pick "" '$3')
        paint=$(pick "" '$4')
        handover=$(pick '&& $5!="-"' '$5-$3-1500')
        rss=$(pick "" '$6/1024')
        key=$(pick '&& $7!="-"' '$7')
        size=$(($(size_of "$name") / 1024))
        if [ "$name" = floor ]; then floor=([map]=$map [paint]=$paint [rss]=$rss [key]=$key); fi
        ratios=$(awk -v a="$map" -v b="${floor[map]}" -v c="$paint" -v d="${floor[paint]}" -v e="$rss" -v f="${floor[rss]}" \
            -v g="$key" -v h="${floor[key]}" \
            'function r(x, y) { return (x == "-" || y == "-" || y == 0) ? "-" : sprintf("%.2fx", x / y) }
             BEGIN {print r(a, b), r(c, d), r(e, f), r(g, h)}')
        printf '%-12s %9s %9s %9s %8.1f %8s %8s   %s\n' "$name" "$map" "$paint" "$handover" "$rss" "$key" "$size" "$ratios"
    done
done
echo "medians of $rounds interleaved rounds; handover+ is the time from the splash to the standard window beyond"
echo "1500 ms; key ms is the median time from a key press (XTest) to the window's next frame"
