#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program's start-up: the time from launch until the start-up window shows its
# default design, and the peak memory (maximum resident set size) on the way there. A bare Qt 6
# window (tools/startup-baseline) is measured in the same run, on the same virtual X display,
# as the yardstick; the ratios are what to watch (target: at most 1.3 on both).
#
# The program ends itself right after painting the design when MORVANEX_EXIT_AFTER_FIRST_PAINT
# is set; the bare window ends after its first paint.
#
# The two programs take turns, launch by launch, so that a change in the machine's load during
# the run weighs on both alike (a benchmark tool that times one program's launches in a block
# and then the other's gave ratios from 1.2 to 1.7 on a shared machine). Processor time is
# shown too: on a busy machine it varies less than the time on the clock.
#
# Needs: xvfb-run (Debian packages xvfb, xauth) and GNU time as /usr/bin/time (package time).
#
# Usage: scripts/measure-startup.sh [BUILD_DIR]     (default: build)
#        RUNS=50 scripts/measure-startup.sh         (launches per program, default 30)
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-30}
warmup=3

# Run on a private virtual display so that the figures do not depend on a desktop.
if [[ -z "${MEASURE_STARTUP_ON_XVFB:-}" ]]; then
    for tool in xvfb-run /usr/bin/time; do
        command -v "$tool" >/dev/null || { echo "measure-startup: $tool is missing" >&2; exit 1; }
    done
    [[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j2 --target morvanex morvanex-bare-window
    MEASURE_STARTUP_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
program=(env MORVANEX_EXIT_AFTER_FIRST_PAINT=1 "$build/src/morvanex")
baseline=("$build/tools/startup-baseline/morvanex-bare-window")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Processor time of all waited-for children so far, in seconds, appended to the file named.
# `times` must run in this shell itself, not in a subshell that has no children of its own.
children_cpu() {
    times >"$work/times"
    awk 'NR == 2 { split($0, f, /[ ms]+/); print f[1] * 60 + f[2] + f[3] * 60 + f[4] }' \
        "$work/times" >>"$1"
}

# One launch: appends "wall_seconds cpu_seconds peak_kib" to the file named first.
launch() {
    local out=$1
    shift
    : >"$work/cpu"
    children_cpu "$work/cpu"
    local start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    children_cpu "$work/cpu"
    echo "$start $end $(tr '\n' ' ' <"$work/cpu") $(cat "$work/rss")" |
        awk '{ print $2 - $1, $4 - $3, $5 }' >>"$out"
}

# Each must end by itself; one that waits for a paint that never comes would stall the run.
for command in "${program[*]}" "${baseline[*]}"; do
    if ! timeout 30 $command >/dev/null 2>&1; then
        echo "measure-startup: '$command' did not end by itself after its first paint" >&2
        exit 1
    fi
done

for i in $(seq $((warmup + runs))); do
    [[ $i -le $warmup ]] && target=/dev/null || target=""
    # Alternate which goes first as well.
    if ((i % 2)); then
        launch "${target:-$work/program}" "${program[@]}"
        launch "${target:-$work/baseline}" "${baseline[@]}"
    else
        launch "${target:-$work/baseline}" "${baseline[@]}"
        launch "${target:-$work/program}" "${program[@]}"
    fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }

awk -v ps="$(column program 1)" -v bs="$(column baseline 1)" \
    -v pc="$(column program 2)" -v bc="$(column baseline 2)" \
    -v pm="$(column program 3)" -v bm="$(column baseline 3)" -v runs="$runs" 'BEGIN {
    printf "Medians of %d launches each\n", runs
    printf "%-32s %12s %12s %7s\n", "", "morvanex", "bare window", "ratio"
    printf "%-32s %9.1f ms %9.1f ms %7.2f\n", "launch to first paint", ps * 1000, bs * 1000, ps / bs
    printf "%-32s %9.1f ms %9.1f ms %7.2f\n", "processor time (user+system)", pc * 1000, bc * 1000, pc / bc
    printf "%-32s %8.1f MiB %8.1f MiB %7.2f\n", "peak memory (max RSS)", pm / 1024, bm / 1024, pm / bm
}'
