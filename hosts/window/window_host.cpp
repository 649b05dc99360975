// The window host: the screen in an SDL2 window scaled by a whole number,
// the host's mouse and keyboard as the machine's, and machine time held to
// real time by the pacer, whose idle wait is SDL's wait for events.
#include <SDL.h>
#if defined(__linux__)
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "formats/sjis.h"
#include "hosts/host_texts.h"
#include "hosts/hosts.h"
#include "hosts/live/host_measure.h"
#include "hosts/live/pacer.h"
#include "hosts/live/pending_input.h"
#include "hosts/live/typed_keys.h"
#include "hosts/script/live_script.h"
#include "hosts/script/recorder.h"
#include "hosts/script/script_player.h"
#include "hosts/window/break_wake.h"
#include "hosts/window/host_audio.h"
#include "hosts/window/host_keys.h"
#include "hosts/window/question_screen.h"
#include "hosts/window/window_identity.h"
#include "hosts/window/window_view.h"
#include "machine/host.h"
#include "machine/key_codes.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

// A warp of the host pointer comes back as motion; older motion is stale.
static const int64_t warp_echo_ns = 100 * ns_per_ms;

static SDL_Window* window;
static uint32_t frame[screen_width * screen_height];
static const int max_scale = 8;       // as ZIRED_SCALE takes
static int scale = 2;                 // when the desktop tells nothing
static int scale_asked;               // ZIRED_SCALE was given
static int capture;                   // ZIRED_MOUSE_CAPTURE=1: relative motion
static int host_dirty;                // the window needs drawing again (exposed, resized)
static int session_over;              // Windows ends the session (end_of_session)
static int last_x = -1, last_y = -1;  // the host pointer, in screen dots
static int tab_down;                  // as the host's keyboard last said
static int rel_rest_x, rel_rest_y;    // relative motion not yet a whole dot

static int warp_pending;
static int warp_x, warp_y;
static int64_t warp_until_ns;

static int64_t real_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ---- Host events -------------------------------------------------------

// Relative motion in whole dots; what is left over is kept for the next.
static int dots_moved(int window_rel, int* rest) {
    int total = *rest + window_rel;
    int dots = total / window_view.scale;
    *rest = total - dots * window_view.scale;
    return dots;
}

static void pointer_at(int x, int y) {
    if (warp_pending) {
        // The warp's own motion ends the wait; motion from before it is stale.
        if (x == warp_x && y == warp_y) {
            warp_pending = 0;
            last_x = x;
            last_y = y;
            return;
        }
        if (real_ns() < warp_until_ns) return;
        warp_pending = 0;
    }
    last_x = x;
    last_y = y;
    pending_queue(pending_move, x, y);
}

static void on_key_down(const SDL_KeyboardEvent& k) {
    HostKey key = host_key_of(k.keysym.sym, k.keysym.mod);
    switch (key.action) {
        case host_key_fullscreen:
            if (!k.repeat) {
                int full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                host_dirty = 1;
            }
            return;
        case host_key_screenshot:
            if (!k.repeat) pending_queue(pending_shot);
            return;
        case host_key_break:
            if (!k.repeat) pending_queue(pending_break);
            return;
        case host_key_to_machine:
            if (live_script_playing) return;
            // Tab is also sensed as a held key.
            if (k.keysym.sym == SDLK_TAB && !tab_down) {
                tab_down = 1;
                pending_queue(pending_hold, 1);
            }
            pending_queue(pending_key, key.word);
            return;
        case host_key_ignored:
            return;
    }
}

static void let_tab_go() {
    if (tab_down) pending_queue(pending_hold, 0);
    tab_down = 0;
}

static void handle_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // The program decides what the close button does; nothing ends here.
            pending_queue(pending_close);
            break;
        case SDL_MOUSEMOTION:
            if (live_script_playing) break;
            if (capture) {
                int dx = dots_moved(e.motion.xrel, &rel_rest_x);
                int dy = dots_moved(e.motion.yrel, &rel_rest_y);
                if (dx || dy) pending_queue(pending_move_by, dx, dy);
            } else {
                pointer_at(view_dot_x(e.motion.x), view_dot_y(e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (live_script_playing) break;
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            int x = view_dot_x(e.button.x), y = view_dot_y(e.button.y);
            if (!capture && !warp_pending && (x != last_x || y != last_y)) pointer_at(x, y);
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            int down = e.type == SDL_MOUSEBUTTONDOWN;
            pending_queue(pending_button, button, down);
            if (measuring && button == 0 && down) {
                measure_press_taken(real_ns(), e.button.timestamp);
            }
            break;
        }
        case SDL_KEYDOWN:
            on_key_down(e.key);
            break;
        case SDL_KEYUP:
            if (!live_script_playing && e.key.keysym.sym == SDLK_TAB) let_tab_go();
            break;
        case SDL_TEXTINPUT: {
            if (live_script_playing) break;
            uint16_t words[64];
            int n = typed_key_words(e.text.text, words, 64);
            for (int i = 0; i < n; i++) pending_queue(pending_key, words[i]);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !live_script_playing) {
                // Its release goes to another window: Tab does not stay held.
                let_tab_go();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                fit_window_view(e.window.data1, e.window.data2);
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                host_dirty = 1;
            }
            break;
        default:
            break;
    }
}

// The window at the largest scale at which it fits the usable area with its
// frame, and all of it in that area, centred. Without a window manager, or
// with one that tells no frame, the window stays as it was made.
static void fit_window_with_frame(const SDL_Rect& usable) {
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    if (top + left + bottom + right == 0) return;
    int fitting = largest_fitting_scale(usable.w, usable.h, left + right, top + bottom, scale);
    int w = screen_width * fitting, h = screen_height * fitting;
    if (fitting != scale) SDL_SetWindowSize(window, w, h);
    scale = fitting;
    SDL_SetWindowPosition(window, usable.x + left + (usable.w - w - left - right) / 2,
                          usable.y + top + (usable.h - h - top - bottom) / 2);
}

static int64_t last_pump_ns;

// Takes the host's events in, at most once a millisecond of real time.
static void pump_events() {
    if (!window) return;
    int64_t real = real_ns();
    if (real - last_pump_ns < ns_per_ms) return;
    last_pump_ns = real;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
}

static void sleep_ns(int64_t ns) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

// ---- The title ----------------------------------------------------------

static int title_changes = -1;  // shown_file.changes when the title was set

// "ZireD - vodad.ptn": the window names the file that a save writes.
static void show_title() {
    title_changes = shown_file.changes;
    char name[4 * sizeof shown_file.name];
    int n = sjis_to_utf8_lossy(shown_file.name, static_cast<int>(strlen(shown_file.name)), name,
                               sizeof name);
    char title[sizeof name + 16];
    snprintf(title, sizeof title, n > 0 ? "ZireD - %s" : "ZireD", name);
    SDL_SetWindowTitle(window, title);
}

// ---- Pacing and frames -------------------------------------------------

static void present() {
    int64_t started = real_ns();
    pacer_compose_frame(frame);
    int64_t composed = real_ns();
    // The surface is made anew after the window changed its size.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) show_frame_in_window(window, surface, frame, host_dirty);
    host_dirty = 0;
    if (measuring) measure_frame(real_ns(), composed - started, real_ns() - started);
}

// A new frame at the retrace, when something on the screen has changed.
static void present_if_due() {
    int due = pacer_frame_due();
    if (host_dirty || due) present();
}

// The pacer's idle wait: SDL's own, which the host's input, and a break
// (break_wake.h), end early.
static void wait_for_events(int ms) {
    SDL_Event e;
    int woken = SDL_WaitEventTimeout(&e, ms);
    // The wait has just taken in whatever the host had.
    last_pump_ns = real_ns();
    if (woken) {
        handle_event(e);
        while (SDL_PollEvent(&e)) handle_event(e);
    }
    // A window resized or uncovered is drawn again at once: an idle machine
    // may wait for seconds before its next frame.
    if (host_dirty && window) present();
}

static void window_poll() {
    if (session_over) return;
    pacer_take_input();
    if (window) {
        if (shown_file.changes != title_changes) show_title();
        pacer_hold_to_real_time();
        present_if_due();
        audio_check(real_ns());
    }
    pacer_idle();
    pacer_poll_done();
}

// ---- The window --------------------------------------------------------

#if defined(__linux__)
// 1 when the environment names a display of its kind, or (Wayland) its
// default socket is there.
static int x11_display_named() {
    const char* d = getenv("DISPLAY");
    return d && *d;
}

static int wayland_display_named() {
    const char* d = getenv("WAYLAND_DISPLAY");
    if (d && *d) return 1;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return 0;
    char socket[4096];
    snprintf(socket, sizeof socket, "%s/wayland-0", runtime);
    return access(socket, F_OK) == 0;
}

// Without a display SDL would try each of its drivers, and the libraries
// behind them say on standard error why they fail. Only the drivers of the
// displays that are there are tried; with none, nothing is, and the program's
// own message is the only one.
static int pick_video_driver() {
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return 1;
    int x11 = x11_display_named(), wayland = wayland_display_named();
    if (x11 && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (wayland && !x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    if (!x11 && !wayland) SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return x11 || wayland;
}
#else
static int pick_video_driver() {
    return 1;
}
#endif

// Without a display there is no window: the host says so, and how to run
// without one, in the same words on every system.
static void exit_without_display(const char* reason) {
    host_line(stderr, host_no_display, reason);
    dos_exit(1);
}

// Windows ends the session while the program sleeps in a poll, where its
// state is whole: the break's handler runs now, keeping the unsaved work, as
// the poll has no next one. The window is gone by then for the host: polls
// return at once, and the end leaves SDL alone.
static void end_of_session() {
    session_over = 1;
    machine_break_now();
}

// The window, made when the program first waits for the user, or sooner
// for a question that the desktop's dialog cannot show.
static void open_window() {
    // The terminal's break stays the machine's; SDL must not turn it into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The frame goes to the window through the host's own surface (shared
    // memory on X11), not through a GPU renderer: SDL would otherwise load
    // the GL driver only to find out whether it is a fast one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    name_the_window_class();
    int opened = pick_video_driver() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    measure_step("video started", real_ns());
    // Without a display SDL falls back to drivers that show nothing; only
    // someone who asks for one by name gets it.
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (opened && (!asked || !*asked)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetError("no X11 or Wayland display");
            opened = 0;
        }
    }
    if (!opened) exit_without_display(SDL_GetError());
    // Unless a scale was asked for, the window opens at the largest one that
    // fits the desktop's usable area (its panels left out): first without
    // the frame, which the window manager tells only once the window is
    // shown, then with it.
    SDL_Rect usable;
    int fit = !scale_asked && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (fit) scale = largest_fitting_scale(usable.w, usable.h, 0, 0, max_scale);
    window = SDL_CreateWindow("ZireD", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              screen_width * scale, screen_height * scale, SDL_WINDOW_RESIZABLE);
    if (window && fit) fit_window_with_frame(usable);
#if defined(_WIN32)
    // Windows reports a desktop even where there is none to show a window
    // on (Wine without an X server): the window is refused when it is made.
    if (!window) exit_without_display("Windows made no window on the desktop");
#endif
    if (!window || !SDL_GetWindowSurface(window)) {
        host_line(stderr, host_no_window, SDL_GetError());
        window = nullptr;
        dos_exit(1);
    }
    show_window_icon(window);
    measure_step("window shown", real_ns());
    SDL_SetWindowMinimumSize(window, screen_width, screen_height);
    fit_window_view(screen_width * scale, screen_height * scale);
    SDL_ShowCursor(SDL_DISABLE);
    if (capture) SDL_SetRelativeMouseMode(SDL_TRUE);
    SDL_StartTextInput();
    break_wake_start();
    session_end_watch(window, end_of_session);
    show_title();
}

static void window_first_wait() {
    measure_step("first wait", real_ns());
    if (!window) open_window();
    // The summary in the terminal asks for a confirmation that only the
    // window takes.
    if (!live_script_playing) {
        host_line(stdout, host_window_open);
    }
    console_to_stdout = 0;
    pacer_open();
    present();
}

static void window_pointer_moved(int x, int y) {
    last_x = x;
    last_y = y;
    if (!window || capture || live_script_playing || SDL_GetMouseFocus() != window) return;
    // The middle of the dot in the window.
    int wx = view_window_x(x), wy = view_window_y(y);
    int mx, my;
    SDL_GetMouseState(&mx, &my);
    if (mx == wx && my == wy) return;
    SDL_WarpMouseInWindow(window, wx, wy);
    warp_pending = 1;
    warp_x = x;
    warp_y = y;
    warp_until_ns = real_ns() + warp_echo_ns;
}

// The sound system is looked for at the first tone, not when the window
// opens: most sessions never sound, and finding the sound server (or that
// there is none) would hold up the first frame.
static int audio_looked_for;

static void window_beeper(int frequency_hz, int on) {
    if (!window) return;
    if (on && !audio_looked_for) {
        audio_looked_for = 1;
        audio_start();
    }
    audio_beeper(frequency_hz, on);
}

static int window_finish(int status) {
    script_player_finish();
    if (measuring) measure_finish();
    recorder_finish(machine_clock.now_ns);
    if (window && !session_over) {
        audio_stop();
        break_wake_stop();
        SDL_Quit();
        window = nullptr;
        pacer_close();
    }
    return script_player_status(status);
}

// ---- Questions and notices ------------------------------------------------

static int break_waits() {
    return terminal_break != 0;
}

// The desktop's dialog, over the window once it is open; where none can be
// shown, the window's own screen. Without a display the window's start says
// so and ends the program, before any dialog is tried.
static int ask_person(const HostQuestion& question) {
    if (!window && !pick_video_driver()) open_window();
    int chosen = ask_in_dialog(window, question);
    if (chosen >= 0) return chosen;
    if (!window) open_window();
    return ask_in_screen(window, question, frame, break_waits);
}

// A script that plays answers for the person, as the recording of a session
// holds the answer that was given.
static int window_ask(const HostQuestion& question) {
    int chosen = live_script_playing ? script_player_take_answer() : ask_person(question);
    if (chosen >= 0) recorder_answer(machine_clock.now_ns, chosen);
    return chosen;
}

static void window_tell(const HostQuestion& notice) {
    if (live_script_playing || session_over) return;
    ask_person(notice);
    // The window shows the machine's screen again.
    if (window) host_dirty = 1;
}

const Host window_host = {
    window_poll,   window_first_wait, window_pointer_moved, window_beeper,
    window_finish, window_ask,        window_tell,          script_player_take_targets};

// The sound device is let go after a silence, at a real time.
static void let_silent_audio_go() {
    audio_check(real_ns());
}

static const PacerHost window_pacing = {
    "window",           1, real_ns, sleep_ns, wait_for_events, pump_events, audio_release_due_ns,
    let_silent_audio_go};

// Takes the settings of a run: 0, or 2 after printing why it cannot start.
int window_start(const Settings& settings, int argc, char** argv) {
    measure_start(real_ns());
    if (settings.scale) {
        scale = static_cast<int>(settings.scale);
        scale_asked = 1;
    }
    capture = settings.mouse_capture == 1;
    return pacer_start(&window_pacing, settings, argc, argv);
}
