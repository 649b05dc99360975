// Writes a seeded random session for the headless host, for scripts/soak:
//
//   soak_script SEED [EVENTS] [break|none]
//
// A user who knows no fear: moves and glides over the whole screen, clicks,
// presses and drags with both buttons, holds them, types keys and Japanese,
// holds Tab, starts every tool of the panel with either button and answers
// whatever the tools ask at random, and opens the file dialog to type names
// of files in the current folder. (The window's close button is left to its
// own tests: it asks for the exit whenever the main loop is back, at a time
// a script cannot know.) The same seed always gives the same
// script. The session ends with a fixed sequence that leaves any tool,
// dialog or question, confirms the exit and saves (see finish()), or, with
// "break", with a break wherever the events have left the program, or, with
// "none", not at all (for an end that the run itself brings, a kill).
//
// Some names typed into the dialog lose their last byte to a Backspace;
// when that cuts a two-byte character in half, the name can become no file
// name, and every save to it fails with a line on standard error that says
// so (scripts/soak knows the line). The ending then still leaves the
// editor, without a save.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A small generator of our own, so that a seed gives the same script with
// any standard library.
unsigned long long state;

unsigned next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<unsigned>(state >> 11);
}
int below(int n) {
    return static_cast<int>(next() % static_cast<unsigned>(n));
}
int between(int low, int high) {
    return low + below(high - low + 1);
}
bool chance(int percent) {
    return below(100) < percent;
}

struct Rect {
    int x1, y1, x2, y2;
};
const Rect screen = {0, 0, 639, 399};
const Rect canvas = {32, 20, 351, 339};
const Rect selector = {368, 20, 598, 151};
const Rect colors = {368, 244, 495, 275};
const Rect sliders = {384, 292, 511, 339};
// Outside every region: a click here does nothing in the main loop.
const int neutral_x = 10, neutral_y = 390;

// The exit tool's cell: a session that is to go on presses it only through
// run_a_tool, which refuses the exit question that follows.
const Rect exit_cell = {599, 201, 631, 233};

struct Point {
    int x, y;
};
// Where the generator last put the pointer (a tool may have moved or
// confined it since, but never into the tool panel).
Point pointer = {0, 0};

bool inside(const Rect& r, Point p) {
    return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2;
}
// A point of the region, but not on the exit tool.
Point in(const Rect& r) {
    for (;;) {
        Point p = {between(r.x1, r.x2), between(r.y1, r.y2)};
        if (!inside(exit_cell, p)) return p;
    }
}
// A held button that crosses the exit tool asks for the exit at once.
bool crosses_exit(Point from, Point to) {
    for (int i = 0; i <= 64; i++) {
        Point p = {from.x + (to.x - from.x) * i / 64, from.y + (to.y - from.y) * i / 64};
        if (inside(exit_cell, p)) return true;
    }
    return false;
}
Point held_target(const Rect& r, Point from) {
    for (;;) {
        Point p = in(r);
        if (!crosses_exit(from, p)) return p;
    }
}
Point tool_cell(int tool) {
    return {368 + 33 * (tool % 8) + between(2, 30), 168 + 33 * (tool / 8) + between(2, 30)};
}
const char* button() {
    return chance(65) ? "left" : "right";
}

const char* const key_names[] = {
    "enter", "tab", "bs", "del", "left", "right", "up",     "down",   "space",
    "a",     "z",   "q",  "5",   "0",    "m",     "0x1C0D", "0x3B00", "0x0083",
};
const char* const words[] = {"abc", "vodad", "blocks", "x", "hello world", "12345"};
const char* const japanese[] = {"ブロック", "あいう", "作業用", "ﾃｽﾄ", "パターン"};
// Names the dialog may be given: files of the current folder only, with and
// without the extension, some of them there from the start.
const char* const names[] = {"vodad",   "work.ptn", "out",     "soak.ptn", "ブロック", "a",
                             "out.ptn", "set.",     "missing", "作業.ptn", "パターン"};

int events_left;

void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void line(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    puts(text);
    events_left--;
    // The pointer goes where a move, a glide or a click with a place sends it.
    int x, y;
    if (sscanf(text, "move %d %d", &x, &y) == 2 || sscanf(text, "glide %d %d", &x, &y) == 2 ||
        sscanf(text, "click %*s %d %d", &x, &y) == 2) {
        pointer = {x, y};
    }
}

// A user lets a button go before moving on: the next move comes a moment
// later, never in the same instant (the program reads a button, then the
// pointer's place afresh for each region).
void let_go(const char* which) {
    line("release %s", which);
    line("wait %d", between(20, 80));
}

// Esc and the exit tool ask for the exit; the session goes on, so the
// question that may follow is refused with the right button, held where it
// does nothing else. The program may be busy for a while (a repaint costs
// machine time) and takes the key only when no button is down, so the
// press comes late and lasts. (The exit itself, confirmed, is the session's
// ending.)
void refuse_exit() {
    line("wait 700");
    line("move %d %d", neutral_x, neutral_y);
    line("press right");
    line("wait 400");
    let_go("right");
}
void escape() {
    line("key esc");
    refuse_exit();
}

void click_in(const Rect& r, const char* which) {
    Point p = in(r);
    line("click %s %d %d", which, p.x, p.y);
}

void drag_in(const Rect& r) {
    Point from = in(r), to = held_target(r, from);
    const char* which = button();
    line("move %d %d", from.x, from.y);
    line("press %s", which);
    line("glide %d %d %d", to.x, to.y, between(1, 400));
    if (chance(30)) line("wait %d", between(0, 300));
    let_go(which);
}

void answer_anything() {
    switch (below(6)) {
        case 0:
            line("key enter");
            break;
        case 1:
            escape();
            break;
        case 2:
            click_in(screen, "left");
            break;
        case 3:
            click_in(screen, "right");
            break;
        case 4:
            click_in(canvas, button());
            break;
        default:
            line("wait %d", between(50, 800));
            break;
    }
}

// The file dialog: a typed name and Enter, or Esc, or nothing at all (the
// keys and clicks that follow then go to the field).
void file_dialog() {
    line("wait %d", between(0, 200));
    int what = below(10);
    if (what < 7) {
        line("type %s", names[below(sizeof names / sizeof *names)]);
        if (chance(25)) line("key bs");
        line("key enter");
        line("wait %d", between(200, 1500));
        if (chance(70)) answer_anything();
    } else if (what < 9) {
        escape();
    }
}

void run_a_tool() {
    int tool = below(16);
    Point p = tool_cell(tool);
    const char* which = button();
    line("click %s %d %d", which, p.x, p.y);
    if ((tool == 13 || tool == 14) && strcmp(which, "left") == 0) return file_dialog();
    if (tool == 15) return refuse_exit();
    // What the tool waits for: points in the canvas, a slot, a colour, an
    // answer; any of them, given at random.
    int follow = between(0, 3);
    for (int i = 0; i < follow; i++) {
        switch (below(7)) {
            case 0:
                drag_in(canvas);
                break;
            case 1:
                click_in(selector, button());
                break;
            case 2:
                click_in(colors, button());
                break;
            case 3:
                answer_anything();
                break;
            default:
                click_in(canvas, button());
                break;
        }
    }
}

void one_event() {
    int roll = below(100);
    if (roll < 18) {
        click_in(canvas, button());
    } else if (roll < 26) {
        drag_in(canvas);
    } else if (roll < 42) {
        run_a_tool();
    } else if (roll < 48) {
        chance(70) ? click_in(selector, button()) : drag_in(selector);
    } else if (roll < 53) {
        click_in(colors, button());
    } else if (roll < 58) {
        chance(50) ? drag_in(sliders) : click_in(sliders, button());
    } else if (roll < 68) {
        if (chance(10)) return escape();
        line("key %s", key_names[below(sizeof key_names / sizeof *key_names)]);
    } else if (roll < 71) {
        line("type %s", chance(50) ? words[below(sizeof words / sizeof *words)]
                                   : japanese[below(sizeof japanese / sizeof *japanese)]);
    } else if (roll < 74) {
        line(chance(50) ? "hold tab" : "let tab");
    } else if (roll < 82) {
        Point p = in(screen);
        if (chance(50)) {
            line("move %d %d", p.x, p.y);
        } else {
            line("glide %d %d %d", p.x, p.y, between(1, 500));
        }
    } else if (roll < 88) {
        click_in(screen, button());
    } else if (roll < 91) {
        // A button held down while other things happen.
        const char* which = button();
        line("press %s", which);
        Point p = held_target(screen, pointer);
        line("glide %d %d %d", p.x, p.y, between(1, 300));
        let_go(which);
    } else {
        line("wait %d", between(10, 1000));
    }
}

// Leaves whatever the program is in and ends it with a save. Each round of
// a right click (cancels a tool, says no to a question, acknowledges a
// message) and Esc (cancels the name field, asks for the exit) moves the
// program one step nearer the exit question, and one that is there stays
// there; three rounds reach it from every state. Then Enter confirms the
// exit, Enter answers yes to the save, and Enter acknowledges its message.
void finish() {
    // The mark that the session ran to its end: the text screen as it was.
    line("text soak_end.txt");
    line("release left");
    line("release right");
    line("let tab");
    line("wait 3000");
    for (int round = 0; round < 3; round++) {
        line("move %d %d", neutral_x, neutral_y);
        line("click right %d %d", neutral_x, neutral_y);
        line("wait 1000");
        line("key esc");
        line("wait 1500");
    }
    line("expect text 24 14 終了しますか？(YES-> 左 NO-> 右)");
    line("key enter");
    line("wait 500");
    line("expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)");
    line("key enter");
    line("wait 1000");
    line("key enter");
    // A save that failed (to a name that can be no file name) leaves the
    // editor open: the exit once more, and no to the save. A program that
    // has ended takes these keys for nothing.
    line("wait 1500");
    line("key esc");
    line("wait 1500");
    line("key enter");
    line("wait 500");
    line("key esc");
}

// The break, in whatever tool, dialog or question the events have left.
void finish_with_break() {
    line("text soak_end.txt");
    line("break");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: soak_script SEED [EVENTS] [break|none]\n");
        return 2;
    }
    unsigned long long seed = strtoull(argv[1], nullptr, 10);
    int events = argc > 2 ? atoi(argv[2]) : 5000;
    bool ends_with_break = argc > 3 && strcmp(argv[3], "break") == 0;
    bool no_ending = argc > 3 && strcmp(argv[3], "none") == 0;
    state = seed * 0x9E3779B97F4A7C15ull + 1;
    printf("# Soak session of seed %llu, %d events.\n", seed, events);
    line("key enter");
    line("wait 1500");
    events_left = events;
    while (events_left > 0) one_event();
    if (no_ending) {
        line("text soak_end.txt");
    } else if (ends_with_break) {
        finish_with_break();
    } else {
        finish();
    }
    return 0;
}
