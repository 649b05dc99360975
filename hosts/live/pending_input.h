// Input from the window or the page waiting for the machine. Host events
// become the machine's input as they arrive and are handed over together at
// the first poll of a millisecond of machine time, where the recording notes
// them.
#pragma once
#include <cstdint>

enum PendingKind {
    pending_move,     // a = x, b = y in screen dots
    pending_move_by,  // a, b = relative motion in screen dots
    pending_button,   // a = 0 left, 1 right; b = 1 down
    pending_key,      // a = key word
    pending_hold,     // a = 1 Tab held down, 0 let go
    pending_break,
    pending_close,
    pending_shot,  // the F12 screenshot
};

void pending_queue(PendingKind kind, int a = 0, int b = 0);
int pending_waiting();
// Hands the waiting input to the machine at at_ns: a millisecond boundary
// that no poll before this one had reached.
void pending_apply(int64_t at_ns);
