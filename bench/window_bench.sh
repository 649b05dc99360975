#!/usr/bin/env bash
# The window host's speed under Xvfb; the program measures itself with
# ZIRED_MEASURE=1 (hosts/window/window_measure.cpp), from the host's start in main:
#   start to first frame   the editor, started STARTS times on a fresh
#                          directory up to its start-up confirmation (the
#                          median, with the steps before it: the program's
#                          first wait, SDL's video start, the window shown);
#                          and the test driver, once;
#   input to screen        with the test driver, which paints a dot where the
#                          left button goes down: from a press that SDL hands
#                          over to the frame that shows its dot (aim: at most
#                          one retrace, 17.7 ms).
#
#   bench/window_bench.sh [BUILD_DIR] [PRESSES] [STARTS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
presses=${2:-20}
starts=${3:-5}
command -v xvfb-run > /dev/null || { echo "window_bench: xvfb-run is not installed"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > inner.sh <<'INNER'
set -euo pipefail
# The editor: up to its first frame, then out through Esc (leave: yes; save: no).
for i in $(seq 1 "$STARTS"); do
  mkdir -p "editor-$i"
  (cd "editor-$i" && ZIRED_MEASURE=1 exec "$BUILD/zired" > /dev/null 2> measured.txt) &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' > /dev/null
  sleep 0.3
  for key in Return Escape Return Escape; do xdotool key $key; sleep 0.3; done
  for j in $(seq 1 30); do kill -0 "$pid" 2> /dev/null && sleep 0.1; done
  kill -INT "$pid" 2> /dev/null || true
  wait "$pid" || true
done

ZIRED_MEASURE=1 "$BUILD/tests/zired_driver" > /dev/null 2> measured.txt &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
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
# -noreset: as a desktop's X server, Xvfb does not reset itself each time its
# last client leaves, which would hold up the start that follows by tens of ms.
BUILD=$build PRESSES=$presses STARTS=$starts SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash inner.sh

# One line per start: the first frame, then the steps before it.
for f in editor-*/measured.txt; do
  step() { sed -n "s/^zired: start to $1 \([0-9.]*\) ms.*/\1/p" "$f" | head -1; }
  echo "$(step 'first frame') $(step 'first wait') $(step 'video started') $(step 'window shown')"
done | sort -n | awk -v n="$starts" '
  NF == 4 { line[++count] = $0 }
  END {
    if (count == 0) { print "editor start to first frame: no start was measured"; exit 1 }
    split(line[int((count + 1) / 2)], m, " ")
    printf "editor start to first frame: median %.1f ms of %d starts (first wait %.1f ms, video started %.1f ms, window shown %.1f ms)\n", m[1], count, m[2], m[3], m[4]
    printf "editor starts (first frame, first wait, video started, window shown; ms):"
    for (i = 1; i <= count; i++) printf " %s%s", line[i], i < count ? ";" : "\n"
  }'
grep "start to first frame" measured.txt | sed 's/^zired: /driver /'
grep "input to screen" measured.txt | sed 's/^zired: input to screen \([0-9.]*\) ms.*(\([0-9]*\) ms.*, \([0-9]*\) retrace.*/\1 \2 \3/' |
  sort -n | awk -v n="$presses" '
    { t[NR] = $1; sdl[NR] = $2; if ($3 > r) r = $3 }
    END {
      if (NR == 0) { print "input to screen: no press was measured"; exit 1 }
      printf "input to screen over %d of %d presses: median %.2f ms, worst %.2f ms", NR, n, t[int((NR + 1) / 2)], t[NR]
      printf " (%.1f ms by SDL timestamps at worst; at most %d retrace(s) after the press)\n", sdl[NR], r
    }'
grep "frames shown" measured.txt | sed 's/^zired: /driver: /'
