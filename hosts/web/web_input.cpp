// The page's input, called by its script between the program's polls (the
// program is asleep then), each kind by a name of its own: pointer motion,
// buttons, keys and typed text go into the pending input that the page
// shares with the window, to be handed to the machine at the next
// millisecond of machine time.
#include <emscripten.h>

#include <cstring>

#include "hosts/live/pending_input.h"
#include "hosts/live/typed_keys.h"
#include "hosts/script/script_player.h"
#include "hosts/web/web_host.h"
#include "machine/key_codes.h"
#include "machine/model.h"

enum WebKeyAction {
    web_key_machine,  // the key word goes into the keyboard buffer
    web_key_break,    // the STOP key
    web_key_page,     // kept from the browser, and not the machine's either
};

struct WebKey {
    const char* name;  // the browser's name of the key
    WebKeyAction action;
    uint16_t word;
};

// Keys that type no text. Letters, digits, space and the signs arrive as text
// from the page's input field, which follows the layout and the input method.
static const WebKey web_keys[] = {
    {"Enter", web_key_machine, key_enter},
    {"Escape", web_key_machine, key_esc},
    {"Tab", web_key_machine, key_tab},
    {"Backspace", web_key_machine, key_backspace},
    {"Delete", web_key_machine, key_delete},
    {"ArrowLeft", web_key_machine, key_left},
    {"ArrowRight", web_key_machine, key_right},
    {"ArrowUp", web_key_machine, key_up},
    {"ArrowDown", web_key_machine, key_down},
    {"Pause", web_key_break, 0},
    {"F1", web_key_page, 0},
    {"F2", web_key_page, 0},
    {"F3", web_key_page, 0},
    {"F4", web_key_page, 0},
    {"F5", web_key_page, 0},
    {"F6", web_key_page, 0},
    {"F7", web_key_page, 0},
    {"F8", web_key_page, 0},
    {"F9", web_key_page, 0},
    {"F10", web_key_page, 0},
};

static int tab_down;

static void let_tab_go() {
    if (tab_down) pending_queue(pending_hold, 0);
    tab_down = 0;
}

extern "C" {

// Relative motion of the mouse, in screen dots.
EMSCRIPTEN_KEEPALIVE void web_move_by(int dx, int dy) {
    if (!live_script_playing) pending_queue(pending_move_by, dx, dy);
}

// A finger or a pen on the screen's dot (x, y): the driver takes it as the
// window's absolute pointer, clamped to its range, whatever its ratio.
EMSCRIPTEN_KEEPALIVE void web_move_to(int x, int y) {
    if (!live_script_playing) pending_queue(pending_move, x, y);
}

// A button by its name, "left" or "right", going down (1) or up (0).
EMSCRIPTEN_KEEPALIVE void web_button(const char* name, int down) {
    int right = strcmp(name, "right") == 0;
    if (!right && strcmp(name, "left") != 0) return;
    if (!live_script_playing) pending_queue(pending_button, right, down ? 1 : 0);
}

// The STOP key (the page's Break button), also while a script plays.
EMSCRIPTEN_KEEPALIVE void web_break() {
    pending_queue(pending_break);
}

// A key went down (down 1, repeat 1 for the key's own repeat) or up (down 0);
// focus_lost lets a held Tab go. 1 when the page keeps the key from the
// browser.
EMSCRIPTEN_KEEPALIVE int web_key(const char* name, int down, int repeat) {
    if (strcmp(name, "focus_lost") == 0) {
        let_tab_go();
        return 0;
    }
    for (const WebKey& key : web_keys) {
        if (strcmp(key.name, name) != 0) continue;
        if (!down) {
            if (key.word == key_tab) let_tab_go();
            return 1;
        }
        if (key.action == web_key_break && !repeat) pending_queue(pending_break);
        if (key.action != web_key_machine || live_script_playing) return 1;
        // Tab is also sensed as a held key.
        if (key.word == key_tab && !tab_down) {
            tab_down = 1;
            pending_queue(pending_hold, 1);
        }
        pending_queue(pending_key, key.word);
        return 1;
    }
    return 0;
}

// Text typed or composed in the page (UTF-8), as Shift_JIS key words.
EMSCRIPTEN_KEEPALIVE void web_text(const char* utf8) {
    if (live_script_playing) return;
    uint16_t words[256];
    int n = typed_key_words(utf8, words, 256);
    for (int i = 0; i < n; i++) pending_queue(pending_key, words[i]);
}

// The driver's position, for the page's scripts and tests.
EMSCRIPTEN_KEEPALIVE int web_pointer_x() {
    return mouse_driver.x;
}
EMSCRIPTEN_KEEPALIVE int web_pointer_y() {
    return mouse_driver.y;
}

// Where the text cursor stands while it is shown (row * 80 + column, from 0),
// for the page to show there the text an input method is composing; -1
// while it is hidden.
EMSCRIPTEN_KEEPALIVE int web_text_cursor() {
    if (!text_screen.cursor_shown) return -1;
    return text_screen.row * text_columns + text_screen.column;
}

// The screen as the program shows it, without the pointer, into a PNG file.
EMSCRIPTEN_KEEPALIVE int web_screenshot(const char* path) {
    return write_screen_shot(path, 0);
}
}
