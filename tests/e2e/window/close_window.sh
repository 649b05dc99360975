# The window's close button (the window manager's WM_DELETE_WINDOW message)
# only asks: the driver is told through close_button_take, shows CLOSE, and
# goes on running until Esc; the recording notes the request.
set -u
command -v python3 > /dev/null || { echo "python3 is not installed: the close message cannot be sent"; exit 77; }
fail() { echo "$1"; echo "--- stderr"; cat stderr.txt; kill $pid 2> /dev/null; exit 1; }

# Sends WM_DELETE_WINDOW to a window, as a window manager's close button does.
close_window() {
  python3 - "$1" << 'PYTHON'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(ClientMessage)]
d = x.XOpenDisplay(None)
e = ClientMessage()
e.type = 33  # ClientMessage
e.window = int(sys.argv[1])
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.format = 32
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
PYTHON
}

ZIRED_RECORD=session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$DRIVER" > stdout.txt 2> stderr.txt &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
[ -n "$window" ] || fail "the window did not open"
sleep 0.3
close_window "$window" || fail "could not send the close message"
sleep 0.5
kill -0 $pid 2> /dev/null || fail "the close button ended the driver"
xdotool mousemove --window "$window" 20 20
sleep 0.1
xdotool key F12
sleep 0.3
xdotool key Escape
for i in $(seq 1 30); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "the driver did not end on Esc"
wait $pid || fail "the driver ended with status $?"
grep -qx "close" session.zs || fail "the recording does not note the close button"

# The driver showed CLOSE on its status row; the replay shows the same.
mkdir replay
sed '/^shot /i expect text 8 8 CLOSE' session.zs > replay/session.zs
(cd replay && ZIRED_HOST=headless ZIRED_SCRIPT=session.zs "$DRIVER" > stdout.txt 2> stderr.txt) ||
  { cat replay/stderr.txt; fail "the replay does not show CLOSE"; }
cmp -s zired-0001.png replay/zired-0001.png || fail "the replay shows another screen"
