#!/usr/bin/env bash
# ZireD side by side with a well-known pixel editor, Debian's GrafX2, in the
# same virtual X server (Xvfb, 1600 x 1000 x 24, -noreset, no window manager, no GPU):
#
#   start to window mapped   from just before exec to the map of the
#                            program's first window, seen as a MapNotify on
#                            the root window (bench/window_clock.py); the
#                            median of STARTS starts of each, taken in turn.
#                            Ours maps its window when it first waits for
#                            the user, at the start-up confirmation;
#   idle CPU                 CPU time of all the program's threads over
#                            SECONDS s (/proc/PID/task/*/schedstat), with the
#                            pointer resting over the window: ours in the
#                            editor after the confirmation, theirs after its
#                            splash screen has been closed;
#   peak memory              VmHWM from /proc/PID/status at the end of that
#                            idle run, with the largest mappings behind it.
#
# Each start gets a fresh directory and HOME, so both start as on a first run.
# GrafX2 is installed with apt-get when missing. Screenshots of both idle
# screens go to OUT_DIR (default BUILD_DIR/bench).
#
#   bench/peer_bench.sh [BUILD_DIR] [SECONDS] [STARTS] [OUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
starts=${3:-5}
out=${4:-$build/bench}
mkdir -p "$out"
out=$(cd "$out" && pwd)

. "$here/../scripts/lib/apt.sh"
install_missing grafx2 > /dev/null
peer=$(command -v grafx2 || echo /usr/bin/grafx2)
for tool in xvfb-run xdotool python3 import; do
  command -v "$tool" > /dev/null || { echo "peer_bench: $tool is not installed"; exit 1; }
done
[ -x "$build/zired" ] || { echo "peer_bench: $build/zired is not built"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-peer.XXXXXX")
# PEER_BENCH_KEEP=1 keeps the runs' directories, to look into a failure.
if [ -n "${PEER_BENCH_KEEP:-}" ]; then echo "peer_bench: keeping $work"; else trap 'rm -rf "$work"' EXIT; fi
cd "$work"

cat > inner.sh <<'INNER'
set -euo pipefail
run=0

# Starts PROGRAM (zired or grafx2) in a fresh directory and HOME through the
# window clock; sets pid, window, map_ms and clock (the clock's own pid).
launch() {
  run=$((run + 1))
  local dir=$PWD/run-$run
  mkdir -p "$dir/home/.config/grafx2"  # else GrafX2 keeps its settings beside its binary
  local exe=$ZIRED
  [ "$1" = grafx2 ] && exe=$PEER
  (cd "$dir" && HOME=$dir/home exec python3 "$HERE/window_clock.py" "$dir/mapped.txt" "$exe" \
    > "$dir/stdout.txt" 2> "$dir/stderr.txt") &
  clock=$!
  for _ in $(seq 1 400); do [ -f "$dir/mapped.txt" ] && break; sleep 0.05; done
  [ -f "$dir/mapped.txt" ] || { echo "peer_bench: $1 did not start"; exit 1; }
  read -r pid window map_ms < "$dir/mapped.txt"
  [ "$window" != 0 ] || { echo "peer_bench: $1 mapped no window"; cat "$dir/stderr.txt"; exit 1; }
}

# Ends what launch started: ours through Esc as a user would (leave: yes;
# save: no) or a break, theirs (which keeps running on SIGTERM) by SIGKILL.
finish() {
  if [ "$1" = zired ]; then
    for key in Escape Return Escape; do xdotool key $key; sleep 0.2; done
    for _ in $(seq 1 20); do kill -0 "$pid" 2> /dev/null && sleep 0.1; done
    kill -INT "$pid" 2> /dev/null || true
  else
    kill -KILL "$pid" 2> /dev/null || true
  fi
  wait "$clock" 2> /dev/null || true
}

tasks() { ls "/proc/$pid/task" | sort | tr '\n' ' '; }
cpu_seconds() {  # [TASK]: all threads, or the one given
  cat /proc/"$pid"/task/${1:-*}/schedstat | awk '{ ns += $1 } END { printf "%.6f\n", ns / 1e9 }'
}
status_field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$pid/status"; }

# The start, each program in turn.
for i in $(seq 1 "$STARTS"); do
  for program in zired grafx2; do
    launch $program
    echo "start $program $map_ms"
    sleep 0.5
    finish $program
  done
done

# The idle run: past the first screen, settled, then SECONDS of nothing.
for program in zired grafx2; do
  launch $program
  xdotool mousemove --window "$window" 300 300
  sleep 1
  if [ $program = zired ]; then xdotool key Return; else xdotool key Escape; fi
  sleep 3
  before_tasks=$(tasks)
  before=$(cpu_seconds)
  main_before=$(cpu_seconds "$pid")
  switches_before=$(status_field voluntary_ctxt_switches)
  start=$(date +%s.%N)
  sleep "$SECONDS_IDLE"
  after=$(cpu_seconds)
  main_after=$(cpu_seconds "$pid")
  end=$(date +%s.%N)
  switches_after=$(status_field voluntary_ctxt_switches)
  after_tasks=$(tasks)
  awk -v b="$before" -v a="$after" -v mb="$main_before" -v ma="$main_after" -v s="$start" \
    -v e="$end" -v p=$program -v w=$((switches_after - switches_before)) 'BEGIN {
      printf "idle %s %.4f %.2f %.1f %.4f\n", p, 100 * (a - b) / (e - s), e - s, w / (e - s),
        100 * (ma - mb) / (e - s) }'
  [ "$before_tasks" = "$after_tasks" ] ||
    echo "note $program: threads came or went during the idle run; the CPU of those gone is not counted"
  echo "memory $program $(status_field VmHWM) $(status_field Threads)"
  # The largest mappings by resident size, files by name, the rest as anon.
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6 ? $6 : "[anon]") }
       /^Rss:/ { rss[name] += $2 }
       END { for (n in rss) printf "%d %s\n", rss[n], n }' "/proc/$pid/smaps" |
    sort -rn | head -4 | awk -v p=$program '{ n = split($2, parts, "/"); printf "largest %s %s %.1f\n", p, parts[n], $1 / 1000 }'
  import -window root "$OUT/peer-$program.png"
  finish $program
done
INNER

# -noreset: as a desktop's X server, Xvfb does not reset itself each time its
# last client leaves, which would hold up the start that follows by tens of ms.
HERE=$here ZIRED=$build/zired PEER=$peer STARTS=$starts SECONDS_IDLE=$seconds OUT=$out \
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash inner.sh > measured.txt
grep '^note' measured.txt || true

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
starts_of() { awk -v p="$1" '$1 == "start" && $2 == p { print $3 }' measured.txt; }
field() { awk -v k="$1" -v p="$2" -v n="$3" '$1 == k && $2 == p { print $n }' measured.txt; }
ours_start=$(starts_of zired | median)
theirs_start=$(starts_of grafx2 | median)
ours_idle=$(field idle zired 3)
theirs_idle=$(field idle grafx2 3)
ours_kb=$(field memory zired 3)
theirs_kb=$(field memory grafx2 3)
peer_version=$(dpkg-query -W -f='${Version}' grafx2 2> /dev/null || echo unknown)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3g", a / b; else print "-" }'; }
two() { awk -v v="$1" 'BEGIN { printf "%.2f", v }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }'; }
echo "ZireD against GrafX2 $peer_version under Xvfb (ours / theirs):"
printf "%-32s %-12s %-12s %s\n" "figure" "zired" "grafx2" "ours/theirs"
printf "%-32s %-12s %-12s %s\n" "start to window mapped (ms)" "$ours_start" "$theirs_start" \
  "$(ratio "$ours_start" "$theirs_start")"
printf "%-32s %-12s %-12s %s\n" "idle CPU over ${seconds} s (% of a core)" "$(two "$ours_idle")" \
  "$(two "$theirs_idle")" "$(ratio "$ours_idle" "$theirs_idle")"
printf "%-32s %-12s %-12s %s\n" "peak memory, VmHWM (MB)" "$(mb "$ours_kb")" "$(mb "$theirs_kb")" \
  "$(ratio "$ours_kb" "$theirs_kb")"
echo "starts (ms): zired $(starts_of zired | tr '\n' ' ')| grafx2 $(starts_of grafx2 | tr '\n' ' ')"
echo "idle wakeups per second: zired $(field idle zired 5), grafx2 $(field idle grafx2 5);" \
  "threads: zired $(field memory zired 4), grafx2 $(field memory grafx2 4)"
echo "idle CPU of the main thread (% of a core): zired $(two "$(field idle zired 6)")," \
  "grafx2 $(two "$(field idle grafx2 6)")"
for p in zired grafx2; do
  echo "largest mappings of $p (MB resident): $(awk -v p=$p '$1 == "largest" && $2 == p { printf "%s%s %s", sep, $3, $4; sep = ", " }' measured.txt)"
done
echo "screens: $out/peer-zired.png, $out/peer-grafx2.png"
