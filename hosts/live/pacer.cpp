// The pacing of the window and the page: machine time held to real time,
// the idle wait, the frames and the set-up of a script or a recording.
#include "hosts/live/pacer.h"

#include <sys/stat.h>

#include <cstdio>

#include "hosts/host_texts.h"
#include "hosts/live/host_measure.h"
#include "hosts/live/pending_input.h"
#include "hosts/script/live_script.h"
#include "hosts/script/recorder.h"
#include "hosts/script/script_player.h"
#include "machine/host.h"
#include "machine/model.h"
#include "machine/pacing.h"

// The machine may run this far behind real time before it gives up catching
// up (the host was stopped or too busy, the tab was in the background); it is
// never ahead by more than a millisecond.
static const int64_t lag_limit_ns = 100 * ns_per_ms;
static const int64_t max_sleep_ns = 1000 * ns_per_ms;

static const PacerHost* pacer;
static int opened;                 // the host shows the screen
static int64_t real_origin_ns;     // real time at machine time 0
static int64_t last_poll_ns = -1;  // machine time at the end of the last poll
static int pointer_seen;           // the driver's pointer has shown since the last frame

// The script's input goes into the recording as the user's would.
static void record_script_input(const ScriptEvent& e) {
    int64_t at = e.at_ns;
    switch (e.action) {
        case act_move:
        case act_glide:
            recorder_move(at, mouse_driver.x, mouse_driver.y);
            break;
        case act_press:
        case act_release:
            recorder_button(at, e.a, e.action == act_press);
            break;
        case act_key:
            recorder_key(at, static_cast<uint16_t>(e.a));
            break;
        case act_hold:
            recorder_hold_tab(at, e.a);
            break;
        case act_break:
            recorder_break(at);
            break;
        case act_close:
            recorder_close_button(at);
            break;
        default:
            break;
    }
}

static int same_file(const char* a, const char* b) {
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int pacer_start(const PacerHost* host, const Settings& settings, int argc, char** argv) {
    pacer = host;
    opened = 0;
    last_poll_ns = -1;
    measuring = settings.measure == 1;
    int loaded = script_player_load(settings.script);
    if (loaded != 0) return loaded;
    live_script_start();
    const char* record = settings.record;
    if (!record) return 0;
    if (live_script_playing && !host->records_played_script) {
        host_line(stderr, host_no_recording_while_playing, host->place);
        return 2;
    }
    if (live_script_playing && same_file(settings.script, record)) {
        host_line(stderr, host_record_is_script);
        return 2;
    }
    if (recorder_open(record, argc, argv) != 0) {
        host_line(stderr, host_cannot_record, record);
        return 2;
    }
    if (host->records_played_script) script_input_played = record_script_input;
    return 0;
}

void pacer_open() {
    opened = 1;
    real_origin_ns = pacer->real_ns() - machine_clock.now_ns;
}

void pacer_close() {
    opened = 0;
}

// A break from the terminal, or input from the host, ends an idle wait.
static int input_waits() {
    return pending_waiting() || terminal_break || machine_clock.break_flag;
}

void pacer_take_input() {
    int64_t now = machine_clock.now_ns;
    live_script_run_due(now, pacer->place);
    if (ms_floor(now) <= last_poll_ns) return;
    if (terminal_break_take()) pending_queue(pending_break);
    if (pacer->take_events) pacer->take_events();
    if (pending_waiting()) pending_apply(ms_floor(now));
}

void pacer_hold_to_real_time() {
    int64_t ahead = machine_clock.now_ns + real_origin_ns - pacer->real_ns();
    if (ahead > ns_per_ms) {
        // Machine time never runs ahead of real time. The next poll sleeps
        // again if one sleep was not enough.
        pacer->sleep(ahead > max_sleep_ns ? max_sleep_ns : ahead);
    } else if (ahead < -lag_limit_ns) {
        // Too far behind to catch up without racing: real time is let go.
        real_origin_ns += -ahead - lag_limit_ns;
    }
}

int pacer_frame_due() {
    if (mouse_driver.show_count >= 0) pointer_seen = 1;
    return frame_due(last_poll_ns);
}

void pacer_compose_frame(uint32_t* frame) {
    int shown = mouse_driver.show_count;
    if (pointer_seen && shown < 0) mouse_driver.show_count = 0;
    compose_frame(frame, 1);
    mouse_driver.show_count = shown;
    pointer_seen = shown >= 0;
    machine_clock.frame_dirty = 0;
    frame_presented();
}

static int64_t ms_ceil(int64_t ns) {
    return ms_floor(ns + ns_per_ms - 1);
}

// The real time at which an idle wait wakes for work beside the machine's:
// the input watch's, or the host's own; INT64_MAX for none.
static int64_t own_work_wake_ns() {
    int64_t wake = INT64_MAX;
    if (machine_clock.watch_armed) wake = machine_clock.watch_due_ns + real_origin_ns;
    if (pacer->own_work_due_ns) {
        int64_t due = pacer->own_work_due_ns();
        if (due < wake) wake = due;
    }
    return wake;
}

// Nothing changes: machine time moves on towards the next retrace (or the
// timer's tick, the script's next event) as real time reaches it, unless
// input comes first. It stops just short of the millisecond of that input
// (or event), so that the next poll is the first at that time and takes it.
// Work beside the machine's (the input watch, the host's own) is done at its
// own time on the way, and the step is the one it would be without it.
static void idle_skip() {
    int64_t now = machine_clock.now_ns;
    int64_t target = live_script_skip_limit(idle_step_limit());
    while (opened) {
        int64_t real = pacer->real_ns();
        int64_t real_machine = real - real_origin_ns;
        if (input_waits()) {
            int64_t at = ms_ceil(real_machine > now ? real_machine : now + 1);
            if (at - 1 < target) target = at - 1;
            break;
        }
        input_watch_run_until(real_machine < target ? real_machine : target);
        if (pacer->own_work && pacer->own_work_due_ns() <= real) pacer->own_work();
        if (real_machine >= target) break;
        int64_t wake = target + real_origin_ns;
        int64_t own = own_work_wake_ns();
        if (own < wake) wake = own > real ? own : real + 1;
        pacer->wait(static_cast<int>((wake - real + ns_per_ms - 1) / ns_per_ms));
    }
    input_watch_run_until(target);
    if (target > now) machine_clock.now_ns = target;
}

void pacer_idle() {
    if (machine_idle()) idle_skip();
}

void pacer_poll_done() {
    idle_poll_done();
    last_poll_ns = machine_clock.now_ns;
}
