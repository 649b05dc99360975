// What both hosts share about the passing of machine time, so that a session
// in the window and its replay without one take the same steps: when the
// machine counts as idle, how far an idle poll may move machine time, the
// millisecond grid on which input arrives, and the break from the terminal.
#pragma once
#include <csignal>
#include <cstdint>

static const int64_t ns_per_ms = 1'000'000;

// Nothing has changed for this long: polls may skip ahead.
static const int64_t idle_after_ns = 30 * ns_per_ms;

// 1 while polls come in with nothing changing, no retrace waited for and no
// time spent between them. Called at every poll by both hosts, which call
// idle_poll_done as the poll ends.
int machine_idle();
void idle_poll_done();
// Forgets the polls seen so far; machine_reset calls it.
void pacing_reset();

// How far an idle poll may move machine time: to just before a retrace up to
// 10 s on, never past the text cursor's blink nor the timer's next tick.
int64_t idle_step_limit();

// Both hosts show frames only at a retrace. A frame is due at a poll that a
// retrace has begun since last_poll_ns, when the screen has changed since the
// last frame shown (the text cursor's blink counts as a change); the host
// calls frame_presented once it has shown one.
int frame_due(int64_t last_poll_ns);
void frame_presented();

// The first millisecond boundary at or before ns, and after it.
inline int64_t ms_floor(int64_t ns) {
    return ns / ns_per_ms * ns_per_ms;
}
inline int64_t ms_after(int64_t ns) {
    return ms_floor(ns) + ns_per_ms;
}

// A break from the terminal (SIGINT, SIGTERM) or the console (Ctrl-C, its
// closing). The handler only sets this; the host hands the break to the
// machine when it takes its input.
extern volatile sig_atomic_t terminal_break;
// What the handler wakes after setting the flag, so that a host asleep on its
// own events wakes for the break. POSIX: a descriptor the signal handler
// writes one byte to, -1 for none. Windows, where the console's handler runs
// on a thread of its own: an event it sets, nullptr for none.
extern volatile sig_atomic_t terminal_break_wake_fd;
extern void* volatile terminal_break_wake_event;
// Sets terminal_break and wakes the host: all a signal handler may do (it
// reads the clock too, which is safe there). Further breaks while one waits
// or is being handled wait with it: a program that keeps its work as it
// ends is never cut short. Only a program that has not taken a break for
// break_patience_s, and so no longer polls, is to be ended at once by the
// next: 1 then, and the caller lets the system end the process.
enum { break_patience_s = 5 };
int terminal_break_raise();
// 1 once for each break from the terminal. A break taken ends the program.
int terminal_break_take();
