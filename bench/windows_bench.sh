#!/usr/bin/env bash
# The Windows build under Wine: how long zired.exe takes from its start to
# the start-up confirmation, headless, and how large the programs are.
#
#   bench/windows_bench.sh [BUILD_WINDOWS_DIR] [STARTS]
#
# Each start runs zired.exe through Wine in a fresh folder on a 27-character
# pattern file with a script that answers the confirmation with Esc at once,
# timed from just before exec to the process's end: Wine's own start, the
# program's start, the summary, the abort. Warm: Wine's server and services
# already run, as for every start but the first of a session. Cold: no Wine
# process runs.
# The Linux build in BUILD_WINDOWS_DIR/native is timed the same way. Prints
# "name: value" lines; the medians are in milliseconds.
set -euo pipefail
out=$(cd "${1:-build-windows}" && pwd)
starts=${2:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$out/build/zired.exe" ] || { echo "windows_bench: no $out/build/zired.exe (scripts/build-windows)"; exit 1; }
prefix=$out/wine
[ -f "$prefix/system.reg" ] || { echo "windows_bench: no Wine prefix (scripts/test-windows makes it)"; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-winbench.XXXXXX")
trap 'rm -rf "$work"; wineserver -k 2> /dev/null || true' EXIT
printf 'key esc\n' > "$work/abort.zs"

now_ns() { date +%s%N; }
# One start: PROGRAM...; prints its milliseconds.
one_start() {
  local dir t0 t1 status
  dir=$(mktemp -d "$work/start.XXXXXX")
  cp "$root/examples/demo.ptn" "$dir/vodad.ptn"
  cd "$dir"
  t0=$(now_ns)
  status=0
  ZIRED_HOST=headless ZIRED_SCRIPT="$work/abort.zs" "$@" > stdout.txt 2> stderr.txt || status=$?
  t1=$(now_ns)
  cd "$work"
  # Esc at the confirmation ends the program with status 1.
  [ "$status" = 1 ] || { echo "windows_bench: the start ended with $status" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
  grep -q "以上の条件で起動します" "$dir/stdout.txt" || { echo "windows_bench: no summary" >&2; exit 1; }
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

wineserver -k 2> /dev/null || true
wineserver -w
cold=()
for _ in $(seq "$starts"); do
  cold+=("$(one_start wine "$out/build/zired.exe")")
  wineserver -w
done
wineserver -p
# Wine's own services start with the first program of a session: not timed.
one_start wine "$out/build/zired.exe" > /dev/null
warm=()
for _ in $(seq "$starts"); do warm+=("$(one_start wine "$out/build/zired.exe")"); done
linux=()
for _ in $(seq "$starts"); do linux+=("$(one_start "$out/native/zired")"); done

echo "wine: $(wine --version)"
echo "start warm: $(printf '%s\n' "${warm[@]}" | median)"
echo "start warm all: ${warm[*]}"
echo "start cold: $(printf '%s\n' "${cold[@]}" | median)"
echo "start cold all: ${cold[*]}"
echo "start linux: $(printf '%s\n' "${linux[@]}" | median)"
echo "zired.exe bytes: $(stat -c %s "$out/zip/zired.exe")"
echo "zired.exe unstripped bytes: $(stat -c %s "$out/build/zired.exe")"
echo "ptntool.exe bytes: $(stat -c %s "$out/zip/ptntool.exe")"
echo "zip bytes: $(stat -c %s "$root/dist/zired-windows-x86_64.zip")"
echo "linux zired bytes: $(stat -c %s "$out/native/zired")"
