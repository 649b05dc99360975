// The one seam between the machine model and a host: the headless host that
// plays a script, and the window host. The model calls these; a host feeds
// input back through the input_ operations of model.h.
#pragma once
#include <cstdint>

struct HostQuestion;
struct TargetKind;

struct Host {
    // Called at every poll, after machine time has moved on.
    void (*poll)();
    // The program waits for the user for the first time.
    void (*first_wait)();
    // The program moved the pointer (driver function 4, or a range clamp).
    void (*pointer_moved)(int x, int y);
    // The beeper changed, at the present machine time.
    void (*beeper_changed)(int frequency_hz, int on);
    // The program ends; the host may replace the status.
    int (*finish)(int status);
    // machine.h's host_ask and host_tell; nullptr for a host that asks and
    // tells no one.
    int (*ask)(const HostQuestion& question) = nullptr;
    void (*tell)(const HostQuestion& notice) = nullptr;
    // The program named the places of its screen that a script may name
    // (host_name_targets): 0, or the status the run ends with at once;
    // nullptr for a host that plays no script.
    int (*targets_named)(const TargetKind* kinds, int count) = nullptr;
};

// The host that runs the machine; until the runtime picks one, a host that
// takes no input and shows nothing.
extern const Host* host;
extern const Host null_host;
extern const Host headless_host;
extern const Host window_host;
// The browser build's host, where the page stands for the window.
extern const Host page_host;

// Console output reaches the host's standard output as UTF-8 while this is 1.
extern int console_to_stdout;

// The frame as shown: the display page through the palette registers, the
// text layer over it, then the text cursor and, when asked, the pointer.
// rgba holds 640 x 400 pixels of 0xAARRGGBB.
void compose_frame(uint32_t* rgba, int with_pointer);
// The display page's colour indices, one byte a dot.
void display_indices(uint8_t* out);
// The colour index of one dot of the display page.
int display_dot(int x, int y);
// 1 while the text cursor is shown and in the lit half of its blink.
int text_cursor_lit();
