#!/usr/bin/env python3
"""Starts a program and times it until its first window is mapped.

    window_clock.py RESULT_FILE PROGRAM [ARGS...]

Watches the X server's root window for the map of a new top-level window
(MapNotify, as a window manager would see it), so that no polling interval is
added to the figure. The clock starts in the child, just before it execs the
program; it stops when the map reaches this process. A window that is
unmapped or destroyed within half a second (some programs map a first window
and replace it at once) does not count: the figure is the map of the first
window that stays. RESULT_FILE gets one line, "PID WINDOW MS", once that
window has stayed for half a second (or "PID 0 -1" when none is mapped within
20 s); the program runs on, and this process waits for it to end and exits
with its status.

Used by bench/peer_bench.sh for both programs, so that both are timed alike.
"""
import ctypes
import os
import select
import sys
import time

DESTROY_NOTIFY, UNMAP_NOTIFY, MAP_NOTIFY = 17, 18, 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
GIVE_UP_S = 20.0
STAYS_NS = 500_000_000


# MapNotify; UnmapNotify and DestroyNotify have the window at the same place.
class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) < 3:
        sys.stderr.write("usage: window_clock.py RESULT_FILE PROGRAM [ARGS...]\n")
        return 2
    result_path, command = sys.argv[1], sys.argv[2:]

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    display = x.XOpenDisplay(None)
    if not display:
        sys.stderr.write("window_clock: cannot open the X display\n")
        return 2
    root = x.XDefaultRootWindow(display)
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x.XSync(display, 0)
    connection = x.XConnectionNumber(display)

    # The child tells its start time through a pipe, then becomes the program.
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(read_end)
        os.close(connection)
        os.write(write_end, b"%d\n" % time.monotonic_ns())
        os.close(write_end)
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    os.close(write_end)
    started_ns = int(os.read(read_end, 64).decode().strip())
    os.close(read_end)

    window, mapped_ns, status = 0, -1, None
    event = Event()
    deadline = time.monotonic() + GIVE_UP_S
    while time.monotonic() < deadline:
        while x.XPending(display) > 0:
            x.XNextEvent(display, ctypes.byref(event))
            if event.map.event != root:
                continue
            if event.type == MAP_NOTIFY and not event.map.override_redirect:
                window, mapped_ns = event.map.window, time.monotonic_ns()
            elif event.type in (UNMAP_NOTIFY, DESTROY_NOTIFY) and event.map.window == window:
                window, mapped_ns = 0, -1
        if window and time.monotonic_ns() - mapped_ns >= STAYS_NS:
            break
        select.select([connection], [], [], 0.02)
        ended, code = os.waitpid(pid, os.WNOHANG)
        if ended == pid:
            status, window = code, 0
            break
    ms = (mapped_ns - started_ns) / 1e6 if window else -1
    with open(result_path + ".part", "w") as out:
        out.write("%d %d %.1f\n" % (pid, window, ms))
    os.rename(result_path + ".part", result_path)

    if status is None:
        _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    sys.exit(main())
