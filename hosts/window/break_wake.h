// The terminal's break (SIGINT, SIGTERM) wakes the window host while it
// sleeps on SDL's events: the signal handler writes a byte to a pipe, and a
// thread that waits on the pipe pushes an SDL event, which a signal handler
// may not do itself.
#pragma once

// Called when the window opens and when it closes.
void break_wake_start();
void break_wake_stop();
