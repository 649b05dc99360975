// The headless host: machine time is virtual and the script says what happens
// when. An idle machine skips ahead by the same steps as in the window, so a
// recorded session replays poll for poll; a run whose script has run out ends
// with a break.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "formats/wav_out.h"
#include "hosts/host_texts.h"
#include "hosts/hosts.h"
#include "hosts/script/script_player.h"
#include "machine/host.h"
#include "machine/model.h"
#include "machine/pacing.h"

static const int64_t grace_after_script_ns = 10'000'000'000;

static int active;  // started for a run of the program (not for a unit test)
static int end_announced;
static int64_t kill_at_ns = -1, break_at_ns = -1;

void headless_end_at(long kill_at_ms, long break_at_ms) {
    kill_at_ns = kill_at_ms < 0 ? -1 : static_cast<int64_t>(kill_at_ms) * 1'000'000;
    break_at_ns = break_at_ms < 0 ? -1 : static_cast<int64_t>(break_at_ms) * 1'000'000;
}

// The next of the run's own ends still to come, or INT64_MAX.
static int64_t next_end_ns() {
    int64_t next = INT64_MAX;
    if (kill_at_ns >= 0) next = kill_at_ns;
    if (break_at_ns >= 0 && break_at_ns < next) next = break_at_ns;
    return next;
}

static void take_input() {
    if (terminal_break_take()) input_break();
    script_player_run_due(machine_clock.now_ns);
    if (kill_at_ns >= 0 && machine_clock.now_ns >= kill_at_ns) end_process_abruptly();
    if (break_at_ns >= 0 && machine_clock.now_ns >= break_at_ns) {
        break_at_ns = -1;
        input_break();
    }
}

static void headless_poll() {
    if (!active) return;
    take_input();
    int64_t next = script_player_next_ns();
    int64_t grace_ends = script_player_end_ns() + grace_after_script_ns;
    if (machine_idle()) {
        // Nothing changes: on towards the next retrace, the timer's next tick,
        // the next event or the end of the grace, stopping just short of an
        // event so that the poll after the skip is the first at its time.
        int64_t target = idle_step_limit();
        if (next != INT64_MAX && next - 1 < target) target = next - 1;
        if (next_end_ns() != INT64_MAX && next_end_ns() - 1 < target) target = next_end_ns() - 1;
        if (next == INT64_MAX && !end_announced && grace_ends - 1 < target) target = grace_ends - 1;
        // The input watch falls due on the way and runs at its own time.
        input_watch_run_until(target);
        if (target > machine_clock.now_ns) machine_clock.now_ns = target;
    }
    idle_poll_done();
    if (!end_announced && next == INT64_MAX && machine_clock.now_ns >= grace_ends) {
        end_announced = 1;
        host_line(stderr, host_script_ended);
        input_break();
    }
}

static void headless_first_wait() {}
static void headless_pointer_moved(int, int) {}

static void headless_beeper(int frequency_hz, int on) {
    wav_beeper(machine_clock.now_ns, frequency_hz, on);
}

// Sound that could not be written fails the run as a shot would: what it
// was for is missing.
static int headless_finish(int status) {
    if (active) script_player_finish();
    int sound_failed = wav_close(machine_clock.now_ns) != 0;
    status = script_player_status(status);
    return sound_failed && status != script_expect_failed_status ? script_dump_failed_status
                                                                 : status;
}

// No one is asked: the script answers, as a recording of the window does,
// or there is no answer.
static int headless_ask(const HostQuestion&) {
    return active ? script_player_take_answer() : -1;
}

const Host headless_host = {headless_poll,   headless_first_wait,       headless_pointer_moved,
                            headless_beeper, headless_finish,           headless_ask,
                            nullptr,         script_player_take_targets};

// Takes the script for a run: 0, or 2 after printing why it cannot be used.
int headless_start(const char* script_path, const char* audio_path) {
    end_announced = 0;
    int loaded = script_player_load(script_path);
    if (loaded != 0) return loaded;
    if (audio_path && *audio_path && wav_open(audio_path) != 0) {
        // In the words of the sound file's own lines (formats/wav_out.h).
        fprintf(stderr, "cannot write %s: %s\n", audio_path, strerror(errno));
        return 2;
    }
    active = 1;
    return 0;
}
