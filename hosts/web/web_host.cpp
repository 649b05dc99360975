// The page's host (page_host): in the browser build it stands where the
// desktop window does. The screen goes to the page's canvas, the page's mouse
// and keys come in through web_input.cpp, the beeper goes to Web Audio, and
// machine time is held to real time by the window's pacer. The program keeps
// its polling loop: every wait gives the browser its turn through ASYNCIFY,
// and an idle machine sleeps until input arrives or its next step is due.
#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "hosts/hosts.h"
#include "hosts/live/host_measure.h"
#include "hosts/live/pacer.h"
#include "hosts/script/recorder.h"
#include "hosts/script/script_player.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

// The program's own keeping of unsaved work (files/unsaved_work.cpp, which
// the break handler also calls: the set as a save would write it, into a
// new file beside the save file, when it has changed since the last save;
// and files/recovery.cpp, the recovery copy of the state folder).
void write_break_copy();
void recovery_write_now();

// A busy program still lets the page run this often.
static const int64_t yield_every_ns = 25 * ns_per_ms;

static int opened;   // the program has waited for the user: the canvas shows it
static int closing;  // the page goes away: the program sleeps for good
static int64_t last_yield_ns;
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
// page_pre.js. Once the page has gone (zired_closing), no sleep ends: a page
// that is closed may live on in a process the browser keeps, where a program
// that ran on would spin for as long as the browser runs.
// clang-format off
EM_JS(void, web_wait, (int ms), {
    Asyncify.handleSleep(function(wake_up) {
        if (Module['zired_closing']) return;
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
        if (Module['zired_closing']) return;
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

// The pacer's sleeps, which give the browser its turn.
static void sleep_for_pacer(int64_t ns) {
    sleep_ms(static_cast<int>(ns / ns_per_ms));
}

static void wait_for_page(int ms) {
    web_wait(ms);
    last_yield_ns = real_ns();
}

// ---- Frames ------------------------------------------------------------

static int row_changed(int y) {
    for (int x = 0; x < screen_width; x++) {
        if (frame[y * screen_width + x] != frame_shown[y * screen_width + x]) return 1;
    }
    return 0;
}

// The frame into the canvas: the rows from the first to the last that changed,
// as bytes R, G, B, A.
static void present(int all) {
    pacer_compose_frame(frame);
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
    if (measuring) web_measure_frame();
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
    // The page has gone: its unsaved work is written, and the program stops
    // here for good, costing nothing.
    if (closing) web_sleep(0);
    pacer_take_input();
    if (opened) {
        if (shown_file.changes != title_changes) show_title();
        pacer_hold_to_real_time();
        if (pacer_frame_due()) present(0);
    }
    pacer_idle();
    if (real_ns() - last_yield_ns > yield_every_ns) sleep_ms(0);
    pacer_poll_done();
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
    pacer_open();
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

const Host page_host = {web_poll,   web_first_wait, web_pointer_moved, web_beeper_changed,
                        web_finish, nullptr,        nullptr,           script_player_take_targets};

// The user leaves the page while the program runs. The program is asleep in
// one of its polls, where its state is whole, as when a break's handler runs
// at a poll; there is no next poll, so the copy is written now. The page has
// set zired_closing first, so that the program never wakes again.
extern "C" EMSCRIPTEN_KEEPALIVE void web_page_closing() {
    if (closing) return;
    closing = 1;
    write_break_copy();
}

// The page is hidden, and may be discarded without another word (as a
// phone does with a tab in the background): the recovery copy is written
// now, at a poll as a break's copy is.
extern "C" EMSCRIPTEN_KEEPALIVE void web_page_hidden() {
    if (!closing) recovery_write_now();
}

static const PacerHost page_pacing = {"page", 0, real_ns, sleep_for_pacer, wait_for_page, nullptr};

// Takes the settings of a run: 0, or an exit status after saying why not.
int page_start(const Settings& settings, int argc, char** argv) {
    int started = pacer_start(&page_pacing, settings, argc, argv);
    last_yield_ns = real_ns();
    return started;
}
