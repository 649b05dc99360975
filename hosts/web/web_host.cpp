// The page's host: in the browser build it stands where the desktop window
// does (window_host, window_start). The screen goes to the page's canvas, the
// page's mouse and keys come in through web_input.cpp, the beeper goes to Web
// Audio, and machine time is held to real time. The program keeps its
// polling loop: every wait gives the browser its turn through ASYNCIFY, and
// an idle machine sleeps until input arrives or its next step is due.
#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "hosts/hosts.h"
#include "hosts/script/recorder.h"
#include "hosts/script/script_player.h"
#include "hosts/window/host_measure.h"
#include "hosts/window/pending_input.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

// The program's own keeping of unsaved work (files/recovery_copy.cpp), which
// the break handler also calls: the set as a save would write it, into a
// new file beside the save file, when it has changed since the last save.
void write_recovery_copy();

// The machine may run this far behind real time before it gives up catching
// up (the tab was in the background, say).
static const int64_t lag_limit_ns = 100 * ns_per_ms;
static const int64_t max_sleep_ns = 1000 * ns_per_ms;
// A busy program still lets the page run this often.
static const int64_t yield_every_ns = 25 * ns_per_ms;

static int opened;   // the program has waited for the user: the canvas shows it
static int closing;  // the page goes away: polls no longer wait
static int64_t real_origin_ns;
static int64_t last_poll_ns = -1;
static int64_t last_yield_ns;
static int pointer_seen;
static uint32_t frame[screen_width * screen_height];
static uint32_t frame_shown[screen_width * screen_height];

// ---- The page's side ---------------------------------------------------

// 1 when the program runs in a page with a canvas.
// clang-format off
EM_JS(int, web_page_present, (), {
    return (typeof document !== 'undefined' && Module['canvas']) ? 1 : 0;
});
// clang-format on

// Sleeps for ms; input from the page ends the sleep early. web_resume is in
// page_pre.js.
// clang-format off
EM_JS(void, web_wait, (int ms), {
    Asyncify.handleSleep(function(wake_up) {
        var done = false;
        var timer;
        var wake = function() {
            if (done) return;
            done = true;
            clearTimeout(timer);
            Module['zired_wake'] = null;
            web_resume(wake_up);
        };
        timer = setTimeout(wake, ms);
        Module['zired_wake'] = function() { queueMicrotask(wake); };
    });
});
// clang-format on

// Sleeps for ms, or only lets the page run its tasks when ms is 0.
// clang-format off
EM_JS(void, web_sleep, (int ms), {
    Asyncify.handleSleep(function(wake_up) {
        if (ms > 0) {
            setTimeout(function() { web_resume(wake_up); }, ms);
            return;
        }
        // Nested timers are held back to 4 ms; a message is not.
        var channel = Module['zired_channel'] ||
                      (Module['zired_channel'] = new MessageChannel());
        channel.port1.onmessage = function() { web_resume(wake_up); };
        channel.port2.postMessage(0);
    });
});
// clang-format on

// Rows [top, bottom) of an RGBA frame into the canvas.
// clang-format off
EM_JS(void, web_put_rows, (const uint8_t* rgba, int top, int bottom), {
    var context = Module['zired_context'] ||
                  (Module['zired_context'] = Module['canvas'].getContext('2d'));
    var image = Module['zired_image'] || (Module['zired_image'] = context.createImageData(640, 400));
    image.data.set(HEAPU8.subarray(rgba + top * 2560, rgba + bottom * 2560), top * 2560);
    context.putImageData(image, 0, 0, 0, top, 640, bottom - top);
    if (Module['zired_frame']) Module['zired_frame']();
});
// clang-format on

// clang-format off
EM_JS(void, web_beeper, (int frequency_hz, int on), {
    if (Module['zired_beeper']) Module['zired_beeper'](frequency_hz, on);
});
// clang-format on

// clang-format off
// The program ends with this status; the runtime's own report of the end
// does not come while the page keeps the program alive between its sleeps.
EM_JS(void, web_finished, (int status), {
    if (Module['zired_finished']) Module['zired_finished'](status);
});
// clang-format on

// clang-format off
// "ZireD - vodad.ptn": the page's title names the file that a save writes.
EM_JS(void, web_set_title, (const char* utf8), {
    document.title = UTF8ToString(utf8) ? 'ZireD - ' + UTF8ToString(utf8) : 'ZireD';
});
// clang-format on

// clang-format off
EM_JS(void, web_opened, (), {
    if (Module['zired_opened']) Module['zired_opened']();
});
// clang-format on

static int64_t real_ns() {
    return static_cast<int64_t>(emscripten_get_now() * 1e6);
}

static void sleep_ms(int ms) {
    web_sleep(ms);
    last_yield_ns = real_ns();
}

// ---- Input -------------------------------------------------------------

// The page's input is queued as it arrives and handed over at the first poll
// of each millisecond of machine time.
static void take_input() {
    int64_t now = machine_clock.now_ns;
    live_script_run_due(now, "page");
    if (ms_floor(now) <= last_poll_ns) return;
    if (pending_waiting()) pending_apply(ms_floor(now));
}

// ---- Pacing and frames -------------------------------------------------

static void hold_to_real_time() {
    int64_t ahead = machine_clock.now_ns + real_origin_ns - real_ns();
    if (ahead > ns_per_ms) {
        if (ahead > max_sleep_ns) ahead = max_sleep_ns;
        sleep_ms(static_cast<int>(ahead / ns_per_ms));
    } else if (ahead < -lag_limit_ns) {
        real_origin_ns += -ahead - lag_limit_ns;
    }
}

static int row_changed(int y) {
    for (int x = 0; x < screen_width; x++) {
        if (frame[y * screen_width + x] != frame_shown[y * screen_width + x]) return 1;
    }
    return 0;
}

// The frame into the canvas: the rows from the first to the last that changed,
// as bytes R, G, B, A.
static void present(int all) {
    int shown = mouse_driver.show_count;
    if (pointer_seen && shown < 0) mouse_driver.show_count = 0;
    compose_frame(frame, 1);
    mouse_driver.show_count = shown;
    int top = 0, bottom = screen_height;
    if (!all) {
        while (top < screen_height && !row_changed(top)) top++;
        while (bottom > top && !row_changed(bottom - 1)) bottom--;
    }
    if (top < bottom) {
        static uint8_t rgba[screen_width * screen_height * 4];
        for (int i = top * screen_width; i < bottom * screen_width; i++) {
            uint32_t p = frame[i];
            frame_shown[i] = p;
            rgba[i * 4] = static_cast<uint8_t>(p >> 16);
            rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
            rgba[i * 4 + 2] = static_cast<uint8_t>(p);
            rgba[i * 4 + 3] = 255;
        }
        web_put_rows(rgba, top, bottom);
    }
    machine_clock.frame_dirty = 0;
    pointer_seen = shown >= 0;
    frame_presented();
    if (measuring) web_measure_frame();
}

static void present_if_due() {
    if (mouse_driver.show_count >= 0) pointer_seen = 1;
    if (frame_due(last_poll_ns)) present(0);
}

static int64_t ms_ceil(int64_t ns) {
    return ms_floor(ns + ns_per_ms - 1);
}

// Nothing changes: machine time moves on towards its next step as real time
// reaches it, unless input comes first; as in the desktop window, it stops
// just short of the millisecond of that input.
static void idle_skip() {
    int64_t now = machine_clock.now_ns;
    int64_t target = live_script_skip_limit(idle_step_limit());
    for (;;) {
        int64_t real_machine = real_ns() - real_origin_ns;
        if (pending_waiting() || machine_clock.break_flag) {
            int64_t at = ms_ceil(real_machine > now ? real_machine : now + 1);
            if (at - 1 < target) target = at - 1;
            break;
        }
        if (real_machine >= target) break;
        web_wait(static_cast<int>((target - real_machine + ns_per_ms - 1) / ns_per_ms));
        last_yield_ns = real_ns();
    }
    if (target > now) machine_clock.now_ns = target;
}

static int title_changes = -1;  // shown_file.changes when the title was set

static void show_title() {
    title_changes = shown_file.changes;
    char name[4 * sizeof shown_file.name];
    int n = sjis_to_utf8_lossy(shown_file.name, static_cast<int>(strlen(shown_file.name)), name,
                               sizeof name - 1);
    name[n > 0 ? n : 0] = 0;
    web_set_title(name);
}

static void web_poll() {
    if (closing) return;
    take_input();
    if (opened) {
        if (shown_file.changes != title_changes) show_title();
        hold_to_real_time();
        present_if_due();
    }
    if (opened && machine_idle()) idle_skip();
    if (real_ns() - last_yield_ns > yield_every_ns) sleep_ms(0);
    idle_poll_done();
    last_poll_ns = machine_clock.now_ns;
}

// As the window opens only at the first wait, the page is needed only then:
// the usage text and option errors come without one (under node, say).
static void web_first_wait() {
    if (!web_page_present()) {
        fprintf(stderr,
                "zired: there is no page to show the screen in.\n"
                "To run without one, give the headless host a script:\n"
                "  ZIRED_HOST=headless ZIRED_SCRIPT=session.zs zired ...\n");
        dos_exit(1);
    }
    opened = 1;
    console_to_stdout = 0;
    real_origin_ns = real_ns() - machine_clock.now_ns;
    present(1);
    web_opened();
}

// The pointer moves by relative motion only: after the program has moved it,
// the next motion of the mouse goes on from there.
static void web_pointer_moved(int, int) {}

static void web_beeper_changed(int frequency_hz, int on) {
    web_beeper(frequency_hz, on);
}

static int web_finish(int status) {
    script_player_finish();
    recorder_finish(machine_clock.now_ns);
    web_beeper(0, 0);
    status = script_player_status(status);
    web_finished(status);
    return status;
}

const Host window_host = {web_poll, web_first_wait, web_pointer_moved, web_beeper_changed,
                          web_finish};

// The user leaves the page while the program runs. The program is asleep in
// one of its polls, where its state is whole, as when a break's handler runs
// at a poll; there is no next poll, so the copy is written now.
extern "C" EMSCRIPTEN_KEEPALIVE void web_page_closing() {
    if (closing) return;
    closing = 1;
    write_recovery_copy();
}

// Takes the settings of a run: 0, or an exit status after saying why not.
int window_start(const char* script_path, const char* record_path, int argc, char** argv) {
    const char* m = getenv("ZIRED_MEASURE");
    measuring = m && m[0] == '1' && !m[1];
    int loaded = script_player_load(script_path);
    if (loaded != 0) return loaded;
    live_script_start();
    if (record_path && *record_path) {
        if (live_script_playing) {
            fprintf(stderr, "zired: the page records no session while it plays a script\n");
            return 2;
        }
        if (recorder_open(record_path, argc, argv) != 0) {
            fprintf(stderr, "zired: cannot write the recording %s\n", record_path);
            return 2;
        }
    }
    last_yield_ns = real_ns();
    return 0;
}
