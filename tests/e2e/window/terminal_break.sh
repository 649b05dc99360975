# SIGINT and SIGTERM from the terminal are the machine's break: the driver,
# which has no break handler, ends with status 1 soon after, in the window
# and headless alike, and a recorded session notes the break.
set -u
fail() { echo "$1"; cat stderr.txt 2> /dev/null; exit 1; }

ends_on() {  # signal, then the program's environment
  local signal=$1
  shift
  env "$@" "$DRIVER" > stdout.txt 2> stderr.txt &
  local pid=$!
  sleep 1
  kill -"$signal" $pid
  for i in $(seq 1 30); do kill -0 $pid 2> /dev/null && sleep 0.1; done
  if kill -0 $pid 2> /dev/null; then
    kill -KILL $pid
    fail "SIG$signal did not end the driver ($*)"
  fi
  wait $pid
  local status=$?
  [ $status = 1 ] || fail "SIG$signal ended the driver with status $status ($*)"
}

ends_on INT ZIRED_RECORD=session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS
grep -qx "break" session.zs || fail "the recording does not note the break"
ends_on TERM ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS
printf 'wait 60000\n' > long.zs
ends_on INT ZIRED_HOST=headless ZIRED_SCRIPT=long.zs
ends_on TERM ZIRED_HOST=headless ZIRED_SCRIPT=long.zs
