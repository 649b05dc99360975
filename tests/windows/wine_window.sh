# Sourced by the sessions of zired.exe in its window under Wine
# (tests/windows/*.sh BUILD_DIR): sets $BUILD and $SRC, runs the session
# again in a virtual X server of its own when there is no display, and
# takes the window tests' Wine prefix beside ZIRED_EMULATOR (scripts/
# build-windows makes it). Exits with 77 when it cannot.
#
# start_exe SCRIPT starts zired.exe in its window, playing SCRIPT, its output
# in stdout.txt and stderr.txt, sets $pid, and fails unless the window shows
# within 60 s.
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed"; exit 77; }
  exec timeout 300 xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$@"
fi
export WINEPREFIX=$(dirname "${ZIRED_EMULATOR:-.}")/wine-window WINEDEBUG=-all
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix at $WINEPREFIX"; exit 77; }
export SDL_AUDIODRIVER=dummy
start_exe() {
  ZIRED_SCRIPT=$1 wine "$BUILD/zired.exe" > stdout.txt 2> stderr.txt &
  pid=$!
  timeout 60 xdotool search --sync --onlyvisible --name 'ZireD' > /dev/null
}
