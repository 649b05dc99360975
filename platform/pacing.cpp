// The idle rule of both hosts. The window host waits in real time while an
// idle machine skips ahead; the headless host skips at once. Both compute the
// same steps from the same machine state, so a recorded session replays
// poll for poll.
#include "platform/pacing.h"

#include "platform/model.h"

volatile sig_atomic_t terminal_break;

int machine_idle() {
    return machine_clock.now_ns - machine_clock.last_activity_ns > idle_after_ns;
}

int64_t idle_step_limit() {
    int64_t limit = retrace_time_after(machine_clock.now_ns) - 1;
    if (machine_clock.timer_tick && machine_clock.timer_next_ns < limit) {
        limit = machine_clock.timer_next_ns;
    }
    return limit < machine_clock.now_ns ? machine_clock.now_ns : limit;
}

int terminal_break_take() {
    if (!terminal_break) return 0;
    terminal_break = 0;
    return 1;
}
