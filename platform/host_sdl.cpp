// The window host: the screen in an SDL2 window scaled by a whole number,
// the host's mouse and keyboard as the machine's, and machine time held to
// real time. An idle editor sleeps on the host's events.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/model.h"
#include "platform/sjis.h"

// Runs the machine against a desktop window through the functions gathered in window_host.
// window_start only reads the scale; window_first_wait opens the window and ties machine time to
// real time, and until then window_poll returns at once. From then on each poll takes host events,
// sleeps when the machine is ahead or idle, and presents a changed frame. The functions share the
// window objects and the time stamps at the top.
static const int64_t idle_after_ns = 30'000'000;  // machine time without any change
static const int idle_wait_ms = 50;

static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* texture;
static uint32_t frame[screen_width * screen_height];
static int scale = 2;
static int64_t real_origin_ns;  // real time at machine time 0
static int64_t last_input_ns;
// The retrace of the last picture shown; -1 matches no retrace, so the next dirty frame goes out
// at once.
static int64_t last_present_retrace = -1;
static int last_cursor_lit = -1;

int text_cursor_lit();

static int64_t real_ns() { return static_cast<int64_t>(SDL_GetTicks64()) * 1'000'000; }

// Counts retraces at 56.42 a second: 1'000'000'000 ns gives 56.
static int64_t retrace_index(int64_t ns) { return ns * 5642 / 100'000'000'000; }

static void window_pointer_to(int x, int y) {
    float lx, ly;
    SDL_RenderWindowToLogical(renderer, x, y, &lx, &ly);
    int px = static_cast<int>(lx), py = static_cast<int>(ly);
    // Positions outside the picture land on its nearest edge dot: a px equal to screen_width
    // becomes screen_width - 1.
    px = px < 0 ? 0 : (px >= screen_width ? screen_width - 1 : px);
    py = py < 0 ? 0 : (py >= screen_height ? screen_height - 1 : py);
    input_pointer_to(px, py);
}

struct HostKey {
    SDL_Keycode key;
    uint16_t word;
};
static const HostKey host_keys[] = {
    {SDLK_RETURN, key_enter},  {SDLK_KP_ENTER, key_enter}, {SDLK_ESCAPE, key_esc},
    {SDLK_TAB, key_tab},       {SDLK_BACKSPACE, key_backspace}, {SDLK_DELETE, key_delete},
    {SDLK_LEFT, key_left},     {SDLK_RIGHT, key_right},    {SDLK_UP, key_up},
    {SDLK_DOWN, key_down},
};

// Sends only the keys of host_keys, since printable characters arrive through text_typed. A break
// returns first, so Ctrl+C sends no key word as well.
static void host_key_down(const SDL_KeyboardEvent& k) {
    SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_PAUSE || ((k.keysym.mod & KMOD_CTRL) && sym == SDLK_c)) {
        input_break();
        return;
    }
    // Tab counts as held until host_key_up and also sends its key word below. Host repeats skip
    // the hold but still send the word.
    if (sym == SDLK_TAB && !k.repeat) input_key_hold(tab_key_group, tab_key_bit, 1);
    for (const HostKey& h : host_keys) {
        if (h.key == sym) {
            input_key(h.word);
            return;
        }
    }
}

static void host_key_up(const SDL_KeyboardEvent& k) {
    if (k.keysym.sym == SDLK_TAB) input_key_hold(tab_key_group, tab_key_bit, 0);
}

// Typed text, an input method's included, arrives as Shift_JIS key words.
static void text_typed(const char* utf8) {
    char sjis_text[64];
    for (const char* p = utf8; *p;) {
        unsigned char c = static_cast<unsigned char>(*p);
        // The lead byte gives the length: 0xE3 means 3 bytes. The copy below stops at the
        // terminator, so a cut-off sequence is not read past its end.
        int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        char one[5] = {0};
        for (int i = 0; i < length && p[i]; i++) one[i] = p[i];
        p += strnlen(one, 4);
        int n = utf8_to_sjis(one, sjis_text, sizeof sjis_text);
        // A single byte goes through the character table first and falls back to the typed-byte
        // word when that gives 0. A double-byte character such as 82 A0 goes out as two words, in
        // that order.
        if (n == 1) {
            uint16_t word = key_word_of_char(static_cast<unsigned char>(sjis_text[0]));
            input_key(word ? word : key_word_of_typed_byte(static_cast<uint8_t>(sjis_text[0])));
        } else {
            for (int i = 0; i < n; i++) {
                input_key(key_word_of_typed_byte(static_cast<uint8_t>(sjis_text[i])));
            }
        }
    }
}

static void handle_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            input_close();
            break;
        case SDL_MOUSEMOTION:
            window_pointer_to(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves before the button changes, so the click counts at the place where
            // it happened.
            window_pointer_to(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) input_button(0, e.type == SDL_MOUSEBUTTONDOWN);
            if (e.button.button == SDL_BUTTON_RIGHT) input_button(1, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
            host_key_down(e.key);
            break;
        case SDL_KEYUP:
            host_key_up(e.key);
            break;
        case SDL_TEXTINPUT:
            text_typed(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                machine_mark_frame();
                // Without this, a redraw within the retrace already presented would have to wait
                // for the next one.
                last_present_retrace = -1;
            }
            break;
        default:
            break;
    }
}

static void take_input() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
    last_input_ns = real_ns();
}

static void wait_for_input(int ms) {
    SDL_Event e;
    // The wait takes the first event off the queue, so it is handled here before take_input drains
    // the rest.
    if (SDL_WaitEventTimeout(&e, ms)) {
        handle_event(e);
        take_input();
    }
}

static void present() {
    compose_frame(frame, 1);
    SDL_UpdateTexture(texture, nullptr, frame, screen_width * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    machine_clock.frame_dirty = 0;
}

static void window_poll() {
    if (!window) return;
    int64_t real = real_ns();
    // Asks SDL for events at most once a millisecond, however often the machine polls.
    if (real - last_input_ns >= 1'000'000) take_input();

    int64_t machine = machine_clock.now_ns + real_origin_ns;
    // A machine 5.4 ms ahead waits 5 ms; an event ends the wait early.
    if (machine > real + 1'000'000) {
        // Machine time never runs ahead of real time.
        wait_for_input(static_cast<int>((machine - real) / 1'000'000));
    } else if (machine_clock.now_ns - machine_clock.last_activity_ns > idle_after_ns) {
        // Nothing changes: sleep on the host's events, then let machine time
        // catch up with the time slept.
        int ms = idle_wait_ms;
        // With the timer running, machine time catches up in short steps instead of leaps of up to
        // 50 ms.
        if (machine_clock.timer_tick) ms = 1;
        wait_for_input(ms);
        int64_t caught_up = real_ns() - real_origin_ns;
        // Machine time only moves forward here.
        if (caught_up > machine_clock.now_ns) machine_clock.now_ns = caught_up;
    }

    int lit = text_cursor_lit();
    // The cursor's blink changes no machine state that would mark the frame, so it is marked here.
    if (lit != last_cursor_lit) {
        last_cursor_lit = lit;
        machine_clock.frame_dirty = 1;
    }
    int64_t retrace = retrace_index(machine_clock.now_ns);
    // At most one picture a retrace; a frame still dirty waits for a later poll.
    if (machine_clock.frame_dirty && retrace != last_present_retrace) {
        last_present_retrace = retrace;
        present();
    }
}

static void window_first_wait() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr,
                "zired: no display to open a window on (%s).\n"
                "Run it headless instead: ZIRED_HOST=headless ZIRED_SCRIPT=session.zs zired\n",
                SDL_GetError());
        exit(1);
    }
    window = SDL_CreateWindow("ZireD", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              screen_width * scale, screen_height * scale, SDL_WINDOW_RESIZABLE);
    // Each step passes a null on, so the one check of texture covers all three.
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, screen_width,
                                           screen_height)
                       : nullptr;
    if (!texture) {
        fprintf(stderr, "zired: cannot open a window: %s\n", SDL_GetError());
        exit(1);
    }
    SDL_RenderSetLogicalSize(renderer, screen_width, screen_height);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    console_to_stdout = 0;
    // Machine time spent before the window opened is taken off: at real 5 s and machine 3 s the
    // origin is 2 s.
    real_origin_ns = real_ns() - machine_clock.now_ns;
    present();
}

static void window_pointer_moved(int x, int y) {
    // The host's mouse is left alone while it is outside this window.
    if (!window || SDL_GetMouseFocus() != window) return;
    int wx, wy;
    // Half a dot aims at the dot's middle, so that converting back and truncating gives the same
    // dot.
    SDL_RenderLogicalToWindow(renderer, x + 0.5f, y + 0.5f, &wx, &wy);
    SDL_WarpMouseInWindow(window, wx, wy);
}

static void window_beeper(int, int) {}

static int window_finish(int status) {
    if (window) SDL_Quit();
    return status;
}

const Host window_host = {window_poll, window_first_wait, window_pointer_moved, window_beeper,
                          window_finish};

int window_start(const char*) {
    const char* s = getenv("ZIRED_SCALE");
    // Accepts 1 to 8; anything else, such as 9 or plain text, keeps 2.
    if (s && atoi(s) > 0 && atoi(s) <= 8) scale = atoi(s);
    return 0;
}
