#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wall time of morvanex-cli from process start to exit for one design of each kind, the
# median and the slowest of many runs. The budget is 20 ms a run.
#   scripts/measure-cli.sh [build/src/cli/morvanex-cli] [runs]
set -euo pipefail
cli="${1:-build/src/cli/morvanex-cli}"
runs="${2:-100}"
budget_ms=20

designs=(
  "afpsn"
  "rc-table --set RU1=20k"
  "lc --type bandpass --method cheby0.10 --poles 9 --centre 3600k --bandwidth 800k --impedance 500 --json"
  "lc-design --family elliptic --order 7 --stop-attenuation 60 --cutoff 30M --json"
  "active --type lowpass-gain --poles 8"
  "rcfilter --cutoff 3.4k --key-capacitor 10n"
  "rfpsn --frequency 7M"
  "level --dbm -10 --csv"
  "psn-optimum --sections 4"
  "lc --response --parts --losses --parts-list --json"
)

status=0
for design in "${designs[@]}"; do
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    # shellcheck disable=SC2086
    "$cli" $design >/dev/null
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
  done
  sorted=$(printf '%s\n' "${times[@]}" | sort -g)
  median=$(echo "$sorted" | sed -n "$((runs / 2 + 1))p")
  slowest=$(echo "$sorted" | tail -1)
  printf '%-40.40s median %6.2f ms  slowest %6.2f ms\n' "$design" "$median" "$slowest"
  if awk -v m="$median" -v b="$budget_ms" 'BEGIN { exit !(m > b) }'; then status=1; fi
done
exit $status
