// Machine time and the poll that every driver call, key look and retrace wait
// passes through: it keeps the time, runs the timer interrupt, lets the host
// take its input and show its frames, and delivers the break.
#include <cstdint>
#include <cstdlib>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

MachineClock machine_clock;

static void null_poll() {}
static void null_first_wait() {}
static void null_pointer_moved(int, int) {}
static void null_beeper(int, int) {}
static int null_finish(int status) {
    return status;
}
const Host null_host = {null_poll, null_first_wait, null_pointer_moved, null_beeper, null_finish};
const Host* host = &null_host;

static BreakHandler break_handler;

// A vertical retrace every 1/56.42 s: retrace k starts at k * 10^11 / 5642 ns.
static const int64_t retrace_scale = 100'000'000'000;
static const int64_t retrace_rate = 5642;

static int64_t floor_div(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Every 100 s holds exactly 5642 retraces: whole hundreds of seconds are
// split off first, so that no product overflows however long the machine runs.
int64_t retrace_index_at(int64_t ns) {
    int64_t hundreds = floor_div(ns, retrace_scale);
    int64_t rest = ns - hundreds * retrace_scale;
    return hundreds * retrace_rate + rest * retrace_rate / retrace_scale;
}

static int64_t retrace_start(int64_t k) {
    int64_t hundreds = floor_div(k, retrace_rate);
    int64_t rest = k - hundreds * retrace_rate;
    return hundreds * retrace_scale + (rest * retrace_scale + retrace_rate - 1) / retrace_rate;
}

int64_t retrace_time_after(int64_t ns) {
    return retrace_start(retrace_index_at(ns) + 1);
}

void machine_reset() {
    graphics_reset();
    text_reset();
    keyboard_reset();
    mouse_driver = MouseDriver{};
    mouse_reset();
    pacing_reset();
    machine_clock = MachineClock{};
    machine_clock.write_ns = 10'000;
    machine_clock.poll_ns = 20'000;
    break_handler = nullptr;
    shown_file = ShownFile{};
}

void machine_note_activity() {
    machine_clock.last_activity_ns = machine_clock.now_ns;
}

void machine_note_input() {
    machine_note_activity();
    if (!machine_clock.watch_armed) input_watch_arm();
}

void input_watch_set(void (*handler)(), long delay_ms) {
    machine_clock.watch_handler = handler;
    machine_clock.watch_delay_ns = static_cast<int64_t>(delay_ms) * 1'000'000;
    machine_clock.watch_armed = 0;
}

// The time the watch's handler runs at: its own due time while an idle
// step passes over it, the machine's time at a poll.
static int64_t watch_clock_ns() {
    return machine_clock.watch_running ? machine_clock.watch_ran_ns : machine_clock.now_ns;
}

void input_watch_arm() {
    if (!machine_clock.watch_handler) return;
    machine_clock.watch_armed = 1;
    machine_clock.watch_due_ns = watch_clock_ns() + machine_clock.watch_delay_ns;
}

// Never inside itself; one that arms itself again runs again if that too is
// due by then.
void input_watch_run_until(int64_t until_ns) {
    while (machine_clock.watch_armed && !machine_clock.watch_running &&
           machine_clock.watch_due_ns <= until_ns) {
        machine_clock.watch_armed = 0;
        machine_clock.watch_running = 1;
        int64_t due = machine_clock.watch_due_ns;
        machine_clock.watch_ran_ns = due > machine_clock.now_ns ? due : machine_clock.now_ns;
        machine_clock.watch_handler();
        machine_clock.watch_running = 0;
    }
}

void machine_mark_frame() {
    machine_clock.frame_dirty = 1;
    machine_note_activity();
}

static void run_timer_until(int64_t until) {
    while (machine_clock.timer_tick && machine_clock.timer_next_ns <= until) {
        if (machine_clock.now_ns < machine_clock.timer_next_ns) {
            machine_clock.now_ns = machine_clock.timer_next_ns;
        }
        machine_clock.timer_next_ns += machine_clock.timer_period_ns;
        machine_clock.timer_tick();
    }
}

void machine_break_now() {
    machine_clock.break_flag = 0;
    // As with the C library's signal: the handler is reset to the default
    // before it runs, so a second break during it ends the program.
    BreakHandler handler = break_handler;
    break_handler = nullptr;
    if (!handler) dos_exit(1);
    handler(signal_interrupt);
}

// After machine time has moved: the timer, the host, then the break.
static void machine_advance() {
    run_timer_until(machine_clock.now_ns);
    host->poll();
    if (machine_clock.break_flag) machine_break_now();
    input_watch_run_until(machine_clock.now_ns);
}

void machine_poll() {
    machine_clock.now_ns += machine_clock.poll_ns;
    machine_advance();
}

void machine_wait_retrace() {
    int64_t target = retrace_time_after(machine_clock.now_ns);
    run_timer_until(target);
    machine_clock.now_ns = target;
    machine_advance();
}

void machine_user_wait() {
    if (machine_clock.waited_for_user) return;
    machine_clock.waited_for_user = 1;
    host->first_wait();
}

void timer_hook(void (*tick)(), long period_us) {
    // A timer that never waits would tick without end: none is taken.
    if (period_us <= 0) tick = nullptr;
    machine_clock.timer_tick = tick;
    machine_clock.timer_period_ns = static_cast<int64_t>(period_us) * 1000;
    machine_clock.timer_next_ns = machine_clock.now_ns + machine_clock.timer_period_ns;
}

void beeper_set(int frequency_hz, int on) {
    if (frequency_hz == machine_clock.beeper_hz && on == machine_clock.beeper_on) return;
    machine_clock.beeper_hz = frequency_hz;
    machine_clock.beeper_on = on;
    host->beeper_changed(frequency_hz, on);
}

void dos_set_break_handler(BreakHandler handler) {
    break_handler = handler;
}

void input_break() {
    machine_clock.break_flag = 1;
}

void input_close() {
    machine_clock.close_pending = 1;
    machine_note_activity();
}

ShownFile shown_file;

void host_show_file(const char* name) {
    snprintf(shown_file.name, sizeof shown_file.name, "%s", name);
    shown_file.changes++;
}

int host_ask(const HostQuestion& question) {
    return host->ask ? host->ask(question) : -1;
}

void host_tell(const HostQuestion& notice) {
    if (host->tell) host->tell(notice);
}

void host_name_targets(const TargetKind* kinds, int count) {
    int status = host->targets_named ? host->targets_named(kinds, count) : 0;
    if (status != 0) dos_exit(status);
}

int close_button_take() {
    if (!machine_clock.close_pending) return 0;
    machine_clock.close_pending = 0;
    return 1;
}
