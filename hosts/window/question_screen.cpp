// The program's questions in the desktop's dialog, or in a screen of the
// window's own where the desktop has no dialog to give.
#include "hosts/window/question_screen.h"

#include <SDL.h>

#include <cstring>

#include "formats/sjis.h"
#include "hosts/window/window_view.h"
#include "machine/glyphs.h"
#include "machine/machine.h"
#include "machine/model.h"

// Puts a HostQuestion to the person in one of two ways, each giving back the index of the choice
// taken. The dialog path turns the Shift_JIS strings into UTF-8 in static buffers and hands them
// to SDL; its -1 tells the caller to use the other path. That path draws the question once into
// the frame, then waits on SDL events and maps keys and clicks to choices. Drawing and hit testing
// both take their boxes from choice_box, so a button is clicked where it is seen.
enum { utf8_text_bytes = 16384, utf8_choice_bytes = 1024 };

// Static storage, as the message box data holds only pointers into these until SDL_ShowMessageBox
// returns. Each call overwrites them, so one dialog at a time can use them.
static char utf8_title[utf8_choice_bytes];
static char utf8_text[utf8_text_bytes];
static char utf8_choices[host_choice_limit][utf8_choice_bytes];

// The converter gets size - 1 bytes, which keeps room for the terminator. A null string or a
// result of 0 or less gives an empty text.
static void to_utf8(const char* sjis, char* out, int size) {
    int n = sjis ? sjis_to_utf8_lossy(sjis, static_cast<int>(strlen(sjis)), out, size - 1) : 0;
    out[n > 0 ? n : 0] = 0;
}

int ask_in_dialog(SDL_Window* window, const HostQuestion& question) {
    int count = question.choice_count;
    if (count < 1 || count > host_choice_limit) return -1;
    to_utf8(question.title, utf8_title, sizeof utf8_title);
    to_utf8(question.text, utf8_text, sizeof utf8_text);
    SDL_MessageBoxButtonData buttons[host_choice_limit];
    for (int i = 0; i < count; i++) {
        to_utf8(question.choices[i], utf8_choices[i], sizeof utf8_choices[i]);
        // With a single choice both flags fall on the same button, so Enter and Esc agree.
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i == count - 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons[i] = {flags, i, utf8_choices[i]};
    }
    const SDL_MessageBoxData data = {
        SDL_MESSAGEBOX_INFORMATION, window, utf8_title, utf8_text, count, buttons, nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return -1;
    // A dialog closed without a button leaves chosen at -1, which here means the last choice;
    // returning it as it is would read as "no dialog could be shown".
    return chosen >= 0 && chosen < count ? chosen : count - 1;
}

// ---- The window's own screen ---------------------------------------------

static const uint32_t ground = 0xFF101830, ink = 0xFFF0F0F0, title_ink = 0xFFFFD640,
                      button_face = 0xFF404860, button_edge = 0xFFA0A8C0;
// A button takes two text rows, 32 dots, of which its box fills 24, so 8 dots stay free between
// neighbours.
enum {
    cell_w = 8,
    cell_h = 16,
    margin_columns = 2,
    text_columns_used = text_columns - 2 * margin_columns,
    choice_rows = 2,  // text rows a choice's button takes
};

// x1 and y1 are just past the box. Nothing is clipped: the box must lie within the frame.
static void fill(uint32_t* frame, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) frame[y * screen_width + x] = colour;
    }
}

// One character of Shift_JIS at (x, y): its bytes (1 or 2).
static int draw_char(uint32_t* frame, int x, int y, const unsigned char* p, uint32_t colour) {
    // A lead byte right before the terminator counts as a single byte, so no caller steps past the
    // end of the string.
    int wide = sjis_lead_byte(p[0]) && p[1];
    const uint8_t* glyph = wide ? glyph_full(static_cast<uint16_t>(p[0] << 8 | p[1])) : nullptr;
    if (!wide) glyph = glyph_half(p[0]);
    int width = wide ? 2 * cell_w : cell_w;
    // A missing glyph, or one that would cross the right or bottom edge, is left out, but its
    // bytes are still returned so that the caller moves on.
    if (glyph && x + width <= screen_width && y + cell_h <= screen_height) {
        for (int row = 0; row < cell_h; row++) {
            for (int dot = 0; dot < width; dot++) {
                // A wide glyph has two bytes a row, the leftmost dot in the top bit: dot 11 of row
                // 3 is byte 7, mask 0x10.
                uint8_t bits = wide ? glyph[row * 2 + dot / 8] : glyph[row];
                if (bits & (0x80 >> (dot % 8))) frame[(y + row) * screen_width + x + dot] = colour;
            }
        }
    }
    return wide ? 2 : 1;
}

// The same test as in draw_char, so measuring and drawing step alike. The result is also the width
// in cells, as a two-byte character is two cells wide.
static int char_bytes(const unsigned char* p) {
    return sjis_lead_byte(p[0]) && p[1] ? 2 : 1;
}

// The text in rows of at most `columns` from text row `row` on, broken at
// its line ends, and where a row is full at its last blank (or anywhere, in
// Japanese); no row past `last_row`. The next free row.
static int draw_text(uint32_t* frame, const char* text, int row, int last_row, uint32_t colour) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p && row <= last_row) {
        // The bytes of this row: up to a line end, or as many as fit.
        const unsigned char* end = p;
        const unsigned char* blank = nullptr;
        int used = 0;
        while (*end && *end != '\n') {
            int n = char_bytes(end);
            int width = n;
            if (used + width > text_columns_used) break;
            if (*end == ' ') blank = end;
            used += width;
            end += n;
        }
        // Only a row that ran out of width goes back to its blank; one that ended at a line end or
        // the end of the text is kept whole.
        if (*end && *end != '\n' && blank) end = blank;
        int x = margin_columns * cell_w;
        for (const unsigned char* q = p; q < end;) {
            int n = char_bytes(q);
            draw_char(frame, x, (row - 1) * cell_h, q, colour);
            x += n * cell_w;
            q += n;
        }
        p = end;
        // Just one separator is dropped, so two line ends in a row leave an empty row.
        if (*p == '\n' || *p == ' ') p++;
        row++;
    }
    return row;
}

// Bytes serve as columns: in Shift_JIS a one-byte character takes one cell and a two-byte one
// takes two.
static int columns_of(const char* text) {
    return static_cast<int>(strlen(text));
}

// The button of choice i: its box in screen dots.
static SDL_Rect choice_box(const HostQuestion& question, int i) {
    // Buttons are stacked up from the bottom: with two choices they start at text_rows - 4 and
    // text_rows - 2.
    int first_row = text_rows - choice_rows * (question.choice_count - i);
    // The 3 is for the digit and two blanks that draw_question puts in front; the box adds a cell
    // of padding on each side. A choice of 10 bytes gives 15 cells, 120 dots.
    int label = columns_of(question.choices[i]) + 3;
    if (label > text_columns_used - 2) label = text_columns_used - 2;
    return {margin_columns * cell_w, (first_row - 1) * cell_h - 4, (label + 2) * cell_w,
            cell_h + 8};
}

static void draw_question(const HostQuestion& question, uint32_t* frame) {
    fill(frame, 0, 0, screen_width, screen_height, ground);
    draw_text(frame, question.title, 2, 2, title_ink);
    // The row just above the first button's; longer text is cut there.
    int last_text_row = text_rows - choice_rows * question.choice_count - 1;
    draw_text(frame, question.text, 4, last_text_row, ink);
    for (int i = 0; i < question.choice_count; i++) {
        SDL_Rect box = choice_box(question, i);
        fill(frame, box.x, box.y, box.x + box.w, box.y + box.h, button_edge);
        fill(frame, box.x + 1, box.y + 1, box.x + box.w - 1, box.y + box.h - 1, button_face);
        char label[utf8_choice_bytes];
        snprintf(label, sizeof label, "%d  %s", i + 1, question.choices[i]);
        // One row, cut to the button.
        int row = (box.y + 4) / cell_h + 1;
        int x = box.x + cell_w;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(label);
        // Stops before a character that would run into the right padding, so a wide one is never
        // half drawn.
        while (*p && x + char_bytes(p) * cell_w <= box.x + box.w - cell_w) {
            int n = draw_char(frame, x, (row - 1) * cell_h, p, ink);
            x += n * cell_w;
            p += n;
        }
    }
}

static void show(SDL_Window* window, const uint32_t* frame) {
    // Fetched at each call, since SDL makes the surface anew after a size change.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) show_frame_in_window(window, surface, frame, 1);
}

// The choice whose button holds the window position, or -1.
static int choice_at(const HostQuestion& question, int window_x, int window_y) {
    // Window positions become screen dots first, the unit of choice_box.
    int x = view_dot_x(window_x), y = view_dot_y(window_y);
    for (int i = 0; i < question.choice_count; i++) {
        SDL_Rect box = choice_box(question, i);
        if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) return i;
    }
    return -1;
}

static int choice_of_key(const HostQuestion& question, SDL_Keycode key) {
    int last = question.choice_count - 1;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 0;
    if (key == SDLK_ESCAPE) return last;
    // The digit key codes are consecutive: with three choices, 3 gives index 2 and 4 gives -1.
    if (key >= SDLK_1 && key < SDLK_1 + question.choice_count) return key - SDLK_1;
    if (key >= SDLK_KP_1 && key < SDLK_KP_1 + question.choice_count) return key - SDLK_KP_1;
    return -1;
}

// Needs at least one choice, as the last one answers a close or a break. The frame's former
// contents are lost.
int ask_in_screen(SDL_Window* window, const HostQuestion& question, uint32_t* frame,
                  int (*given_up)()) {
    int last = question.choice_count - 1;
    draw_question(question, frame);
    SDL_ShowCursor(SDL_ENABLE);
    show(window, frame);
    int chosen = -1;
    while (chosen < 0) {
        if (given_up()) {
            chosen = last;
            break;
        }
        SDL_Event e;
        // The wait is cut at 100 ms so that given_up is asked again even when no event comes.
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        switch (e.type) {
            case SDL_QUIT:
                chosen = last;
                break;
            case SDL_KEYDOWN:
                // Repeats are passed over, so a key still held from before the question does not
                // answer it.
                if (!e.key.repeat) chosen = choice_of_key(question, e.key.keysym.sym);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // A click beside the buttons gives -1 and the wait goes on.
                    chosen = choice_at(question, e.button.x, e.button.y);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    show(window, frame);
                }
                break;
            default:
                break;
        }
    }
    // A digit's text, and the rest of the keys that took the choice, are
    // not the program's.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    SDL_ShowCursor(SDL_DISABLE);
    return chosen;
}
