#!/usr/bin/env bash
# The idle editor with the recovery copy on and off (ZIRED_RECOVERY=0), with
# nothing changed and with unsaved work (a dot painted, its copy written,
# then nothing): the CPU time and wakeups of bench/idle_cost.sh for each, one
# line each, "CASE: CPU% WAKEUPS".
#
#   bench/recovery_idle.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
seconds=${2:-10}
for paint in 0 1; do
  for recovery in 1 0; do
    out=$(IDLE_PAINT=$paint ZIRED_RECOVERY=$recovery bash "$here/idle_cost.sh" "$build" "$seconds")
    cpu=$(echo "$out" | sed -n 's/.*= \([0-9.]*\)% of one core.*/\1/p')
    wakeups=$(echo "$out" | sed -n 's/^idle wakeups of [^:]*: \([0-9.]*\) a second.*/\1/p')
    echo "$([ $paint = 1 ] && echo unsaved || echo clean) recovery=$recovery: $cpu $wakeups"
  done
done
