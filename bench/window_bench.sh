#!/usr/bin/env bash
# The window host's speed under Xvfb, with the test driver (which paints a
# dot where the left button goes down):
#   start to first frame   from the program's start to its first frame;
#   input to screen        from a press that SDL hands over to the frame that
#                          shows its dot (aim: at most one retrace, 17.7 ms).
# The program measures itself with ZIRED_MEASURE=1.
#
#   bench/window_bench.sh [BUILD_DIR] [PRESSES]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
presses=${2:-20}
command -v xvfb-run > /dev/null || { echo "window_bench: xvfb-run is not installed"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > inner.sh <<'INNER'
set -euo pipefail
ZIRED_MEASURE=1 "$BUILD/tests/zired_driver" > /dev/null 2> measured.txt &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD$' | head -1)
sleep 0.5
for i in $(seq 1 "$PRESSES"); do
  xdotool mousemove --window "$window" $((100 + i * 40)) $((460 + (i % 5) * 16))
  sleep 0.15
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
done
sleep 0.3
xdotool key Escape
wait "$pid"
INNER
BUILD=$build PRESSES=$presses SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1600x1000x24" bash inner.sh

grep "start to first frame" measured.txt | sed 's/^zired: //'
grep "input to screen" measured.txt | sed 's/^zired: input to screen \([0-9.]*\) ms.*(\([0-9]*\) ms.*, \([0-9]*\) retrace.*/\1 \2 \3/' |
  sort -n | awk -v n="$presses" '
    { t[NR] = $1; sdl[NR] = $2; if ($3 > r) r = $3 }
    END {
      if (NR == 0) { print "input to screen: no press was measured"; exit 1 }
      printf "input to screen over %d of %d presses: median %.2f ms, worst %.2f ms", NR, n, t[int((NR + 1) / 2)], t[NR]
      printf " (%.1f ms by SDL timestamps at worst; at most %d retrace(s) after the press)\n", sdl[NR], r
    }'
