#!/usr/bin/env bash
# The host in a window as a user starts it: under a virtual X display of 1920x1080 the host is
# started RUNS times with the built module and its material; printed are the medians of the time
# until its window is mapped, the resident memory and the threads SETTLE seconds after the start,
# the CPU time used by then, and the share of a core used while it stands idle with the settings
# panel shown over the IDLE seconds after that. A full run (the defaults) fails when a figure is
# over its budget; a shorter one only prints them.
#   bench/window.sh [BUILD_DIR]        (default build)
#   MIRVEL_BENCH_RUNS=5 MIRVEL_BENCH_SETTLE=5 MIRVEL_BENCH_IDLE=10
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${MIRVEL_BENCH_RUNS:-5}
settle=${MIRVEL_BENCH_SETTLE:-5}
idle=${MIRVEL_BENCH_IDLE:-10}
full=0
if [ -z "${MIRVEL_BENCH_RUNS:-}${MIRVEL_BENCH_SETTLE:-}${MIRVEL_BENCH_IDLE:-}" ]; then
    full=1
fi

if ! command -v Xvfb > /dev/null; then
    echo "bench/window.sh: skipped, Xvfb is not installed"
    exit 77
fi
for file in mirvel-host window-probe libmirvel_platform.so libmirvel_api.so libtyv_Mirvel.so \
    tyv_Mirvel.dat; do
    if [ ! -e "$build/bin/$file" ]; then
        echo "bench/window.sh: $build/bin/$file is missing; build first" >&2
        exit 1
    fi
done

# The program's folder as a user's machine has it, so that its logs go nowhere else.
folder=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2> /dev/null || true
        wait "$xvfb" 2> /dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT
for file in mirvel-host libmirvel_platform.so libmirvel_api.so libtyv_Mirvel.so tyv_Mirvel.dat; do
    cp "$build/bin/$file" "$folder/"
done

# Xvfb writes its display number to the pipe once it takes clients.
exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
read -r -t 10 -u "$numbers" number
exec {numbers}>&-
export DISPLAY=":$number"
unset WAYLAND_DISPLAY

probe=$(realpath "$build/bin/window-probe")
samples=()
for ((i = 1; i <= runs; i++)); do
    # The host's own complaints (no sound card) go to a log shown only when the probe fails.
    if ! sample=$(cd "$folder" && "$probe" "$settle" "$idle" ./mirvel-host 2> "$folder/err.txt"); then
        cat "$folder/err.txt" >&2
        exit 1
    fi
    samples+=("$sample")
done

median() { # the median of column $1 of the samples
    printf '%s\n' "${samples[@]}" | awk -v c="$1" '{ print $c }' | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
map=$(median 1)
rss=$(median 2)
threads=$(median 3)
cpu=$(median 4)
idlecpu=$(median 5)

over=0
report() { # name, value, unit, budget, whether the value is within it
    local verdict=ok
    if [ "$5" != 1 ]; then
        verdict=OVER
        over=1
    fi
    printf '%-28s %10s %-4s (budget %s) %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
echo "mirvel-host in a window on Xvfb 1920x1080, medians of $runs runs:"
report "time to the mapped window" "$map" ms "< 60" "$(awk -v v="$map" 'BEGIN { print (v < 60) }')"
report "resident memory after ${settle} s" "$(awk -v v="$rss" 'BEGIN { printf "%.1f", v / 1024 }')" \
    MiB "< 40" "$(awk -v v="$rss" 'BEGIN { print (v < 40 * 1024) }')"
report "threads after ${settle} s" "$threads" "" "<= 2" "$(awk -v v="$threads" 'BEGIN { print (v <= 2) }')"
report "CPU used in ${settle} s" "$cpu" s "< 0.1" "$(awk -v v="$cpu" 'BEGIN { print (v < 0.1) }')"
report "idle CPU over ${idle} s" "$idlecpu" % "< 0.5" "$(awk -v v="$idlecpu" 'BEGIN { print (v < 0.5) }')"
if [ "$full" = 1 ] && [ "$over" = 1 ]; then
    exit 1
fi
