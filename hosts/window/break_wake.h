// A break from the terminal or the console wakes the window host while it
// sleeps on SDL's events: on POSIX the signal handler writes a byte to a
// pipe, on Windows the console's handler sets an event, and a thread that
// waits on either pushes an SDL event, which a signal handler may not do
// itself (break_wake_posix.cpp, break_wake_windows.cpp).
#pragma once

struct SDL_Window;

// Called when the window opens and when it closes.
void break_wake_start();
void break_wake_stop();

// Windows tells the end of the session (logoff, shutdown) to the window, and
// may end the process as soon as the window has heard it: ended runs first,
// inside the poll that hears it, and the process then ends with status 1.
// Nothing on POSIX, where the session's end is a hangup or SIGTERM.
void session_end_watch(SDL_Window* window, void (*ended)());
