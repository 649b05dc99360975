# The editor as a desktop user starts it: a file named as a plain word, no
# sound device chosen for it. The window's title names the file, the
# terminal says in one line where to confirm (Enter typed in the terminal is
# not taken), and the session saves to that file. With -t the intro sounds
# the beeper where there is no sound card, and standard error stays empty.
set -u
. "$SRC/tests/window_session.sh"
[ -x "$ZIRED" ] || { echo "no editor built: nothing to test"; exit 0; }
cp "$FIXTURES/startup/foo.ptn" Mine.ptn
printf '\n\n\n' > enter.txt
env -u SDL_AUDIODRIVER ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" Mine.ptn < enter.txt \
  > stdout.txt 2> stderr.txt &
pid=$!
fail() { echo "$1"; echo "--- stdout"; cat stdout.txt; echo "--- stderr"; cat stderr.txt; kill $pid 2> /dev/null; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD' | head -1)
[ -n "$window" ] || fail "the window did not open"
title=$(xdotool getwindowname "$window")
[ "$title" = "ZireD - Mine.ptn" ] || fail "the window's title is '$title'"
sleep 0.5
line="zired: ウィンドウが開きました。確認はそちらで（Enter）、この端末ではありません / the window is open: confirm there (Enter), not in this terminal"
[ "$(tail -1 stdout.txt)" = "$line" ] || fail "the terminal was not told where to confirm"
[ "$(grep -c "confirm there" stdout.txt)" = 1 ] || fail "the terminal was told more than once"
xdotool key Return
sleep 2
leave_and_save
[ ! -e vodad.ptn ] || fail "the session wrote vodad.ptn"
cmp -s Mine.bak "$FIXTURES/startup/foo.ptn" || fail "Mine.ptn was not saved with its backup"
[ ! -s stderr.txt ] || fail "the session wrote to standard error"

# The intro's first tone comes some 170 ms after the confirmation.
mkdir intro && cd intro
cp "$FIXTURES/pictures/vodad.efs" .
printf 'wait 200\nkey enter\nwait 1500\nbreak\n' > intro.zs
env -u SDL_AUDIODRIVER ZIRED_SCRIPT=intro.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS timeout 60 \
  "$ZIRED" -t > stdout.txt 2> stderr.txt
status=$?
[ $status = 1 ] || fail "the intro ended with status $status, not with the break"
[ ! -s stderr.txt ] || { cat stderr.txt; fail "the intro wrote to standard error"; }
exit 0
