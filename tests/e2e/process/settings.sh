# Every ZIRED_* setting has a range. A value outside it is refused with one
# line on stderr that names the setting and what it takes, and exit status 2,
# before anything else happens: nothing on stdout, no file written. Values at
# the ends of the ranges, and empty ones, are taken.
#
#   settings.sh BUILD_DIR
set -u
ZIRED=$(cd "$1" && pwd)/zired
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-settings.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
fail() { echo "$1"; failed=1; }

words="headless or window"
mouse="ms, nec or none"
scale="a whole number from 1 to 8"
flag="0 or 1"
write="a whole number of microseconds from 0 to 1000"
bytes="a number of bytes from 0 to 655360"
lang="ja or en, or a locale of one (en_US.UTF-8)"
refused=(
  "ZIRED_LANG=fr|$lang"
  "ZIRED_LANG=EN|$lang"
  "ZIRED_LANG=C|$lang"
  "ZIRED_LANG=de_DE.UTF-8|$lang"
  "ZIRED_HOST=tty|$words"
  "ZIRED_HOST=Headless|$words"
  "ZIRED_MOUSE=usb|$mouse"
  "ZIRED_MOUSE=ms nec|$mouse"
  "ZIRED_SCALE=abc|$scale"
  "ZIRED_SCALE=2abc|$scale"
  "ZIRED_SCALE= 2|$scale"
  "ZIRED_SCALE=0|$scale"
  "ZIRED_SCALE=9|$scale"
  "ZIRED_MOUSE_CAPTURE=yes|$flag"
  "ZIRED_MEASURE=2|$flag"
  "ZIRED_WRITE_US=-1|$write"
  "ZIRED_WRITE_US=1001|$write"
  "ZIRED_WRITE_US=1000000000000|$write"
  "ZIRED_WRITE_US=99999999999999999999999|$write"
  "ZIRED_DOS_MEMORY=480K|$bytes"
  "ZIRED_DOS_MEMORY=655361|$bytes"
  "ZIRED_KIT_MEMORY=-16000|$bytes"
  "ZIRED_KIT_MEMORY=1e6|$bytes"
)
printf 'wait 100\nkey esc\n' > leave.zs
for c in "${refused[@]}"; do
  setting=${c%%|*}
  takes=${c#*|}
  name=${setting%%=*}
  value=${setting#*=}
  rm -f out.wav stdout.txt stderr.txt
  env ZIRED_HOST=headless ZIRED_SCRIPT=leave.zs ZIRED_AUDIO_OUT=out.wav "$setting" \
    "$ZIRED" > stdout.txt 2> stderr.txt
  status=$?
  [ $status = 2 ] || fail "$setting: exit status $status, expected 2"
  printf "zired: %s is %s, not '%s'\n" "$name" "$takes" "$value" | cmp -s - stderr.txt ||
    fail "$setting: stderr was: $(cat stderr.txt)"
  [ ! -s stdout.txt ] || fail "$setting: something was printed: $(head -c 200 stdout.txt)"
  [ ! -e out.wav ] || fail "$setting: the sound file was started"
done

taken=(
  "ZIRED_HOST=headless" "ZIRED_MOUSE=none" "ZIRED_SCALE=8" "ZIRED_SCALE=1" "ZIRED_SCALE="
  "ZIRED_MOUSE_CAPTURE=0" "ZIRED_MEASURE=1" "ZIRED_WRITE_US=0" "ZIRED_WRITE_US=1000"
  "ZIRED_DOS_MEMORY=655360" "ZIRED_KIT_MEMORY=0" "ZIRED_LANG=ja" "ZIRED_LANG=en" "ZIRED_LANG="
  "ZIRED_LANG=en_GB.UTF-8" "ZIRED_LANG=ja_JP"
)
for setting in "${taken[@]}"; do
  env ZIRED_HOST=headless "$setting" "$ZIRED" -v > stdout.txt 2> stderr.txt
  status=$?
  [ $status = 1 ] || fail "$setting: exit status $status, expected the 1 of -v"
  [ ! -s stderr.txt ] || fail "$setting: $(cat stderr.txt)"
  grep -q '^ZireD version' stdout.txt || fail "$setting: no version text"
done
exit $failed
