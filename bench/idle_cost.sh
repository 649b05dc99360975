#!/usr/bin/env bash
# What an idle program costs: the program runs in its window under Xvfb for
# some seconds with the pointer resting over it, and its CPU time is read from
# /proc/PID (schedstat, or stat), and its wakeups from the voluntary context
# switches. Aims: well under 1% of one core, and at most 2 wakeups a second
# when nothing on the screen blinks.
#
#   bench/idle_cost.sh [BUILD_DIR] [SECONDS]
#
# Runs build/zired when it exists (on a fresh pattern file, through the
# start-up confirmation), otherwise the test driver. With IDLE_PAINT=1 the
# editor has unsaved work: a dot painted before the idle time (and so its
# recovery copy written, unless ZIRED_RECOVERY=0 keeps none). The program's
# state folder is the run's own.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
command -v xvfb-run > /dev/null || { echo "idle_cost: xvfb-run is not installed"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-idle.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > inner.sh <<'INNER'
set -euo pipefail
if [ -x "$BUILD/zired" ]; then
  what="zired"
  "$BUILD/zired" > /dev/null 2>&1 &
else
  what="the test driver"
  "$BUILD/tests/zired_driver" > /dev/null 2>&1 &
fi
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
xdotool mousemove --window "$window" 300 300
# Past the start-up confirmation into the editor, then let it settle.
[ "$what" = zired ] && xdotool key Return
if [ "${IDLE_PAINT:-0}" = 1 ]; then
  sleep 1
  xdotool click 1
fi
sleep 2
# CPU time of all the program's threads in seconds: utime + stime from
# /proc/PID/stat, or the finer sum of /proc/PID/task/*/schedstat when the
# kernel keeps it.
cpu_seconds() {
  if [ -r "/proc/$pid/schedstat" ]; then
    cat /proc/"$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.6f\n", ns / 1e9 }'
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.6f\n", ($14 + $15) / hz }' "/proc/$pid/stat"
  fi
}
# Wakeups: the voluntary context switches of all its threads, each a wait
# that ended.
switches() {
  cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n }'
}
before=$(cpu_seconds)
switches_before=$(switches)
start=$(date +%s.%N)
sleep "$SECONDS_IDLE"
after=$(cpu_seconds)
switches_after=$(switches)
end=$(date +%s.%N)
kill -INT "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v w="$what" 'BEGIN {
  cpu = a - b; wall = e - s;
  printf "idle cost of %s: %.4f s of CPU in %.1f s = %.3f%% of one core\n", w, cpu, wall, 100 * cpu / wall }'
awk -v n=$((switches_after - switches_before)) -v s="$start" -v e="$end" -v w="$what" 'BEGIN {
  printf "idle wakeups of %s: %.2f a second\n", w, n / (e - s) }'
INNER
# -noreset: as a desktop's X server, Xvfb does not reset itself each time its
# last client leaves, which would hold up the start that follows by tens of ms.
BUILD=$build SECONDS_IDLE=$seconds SDL_AUDIODRIVER=dummy XDG_STATE_HOME=$work/state \
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash inner.sh
