// The machine model's records, shared by the machine's own files and the
// hosts. The program never includes this; it reaches the machine through
// machine.h.
#pragma once
#include <cstdint>

#include "machine/machine.h"

enum {
    screen_width = 640,
    screen_height = 400,
    text_columns = 80,
    text_rows = 25,
    key_buffer_size = 16,
    key_group_count = 16,
    port_log_size = 4096,
};

struct GraphicsHardware {
    uint8_t planes[2][4][32000];
    uint8_t* draw_planes[4];  // the planes of the draw page
    int draw_page;
    int display_page;
    int display_on;  // the graphics controller shows the planes
    int color_mode;  // port 0x6A: 1 = 16 colours through the palette
    int mode_set;    // the display mode call of the graphics BIOS was made
    int palette_entry;
    uint8_t palette[16][3];  // R, G, B, 4-bit levels
};
extern GraphicsHardware graphics_hw;

struct PortWrite {
    uint16_t port;
    uint8_t value;
};
// Every port write in order, for tests; a ring that keeps the latest.
struct PortLog {
    PortWrite writes[port_log_size];
    long count;  // all writes since the last clear
};
extern PortLog port_log;
void port_log_clear();
PortWrite port_log_at(long index);  // index < count, within the last port_log_size

struct TextScreen {
    uint8_t chars[text_rows][text_columns];
    uint8_t attributes[text_rows][text_columns];
    int column, row;    // the cursor, 0-based
    uint8_t attribute;  // the console's current attribute
    int cursor_shown;   // ESC[>5l shows, ESC[>5h hides
    int function_row_shown;
    char escape[16];  // an escape sequence being received
    int escape_length;
    int echo_lead;  // first byte of a two-byte character on its way to stdout
};
extern TextScreen text_screen;

struct KeyboardBios {
    uint16_t buffer[key_buffer_size];
    int head, count;
    uint8_t groups[key_group_count];  // held keys, one bit a key
    uint8_t work_500;
    int pending_byte;  // second byte of an extended key for DOS, or -1
};
extern KeyboardBios keyboard_bios;

struct MouseDriver {
    int installed;  // a driver answers INT 33h
    int nec;        // answers reset in the NEC dialect
    int x, y;       // the driver's position
    int min_x, max_x, min_y, max_y;
    int ratio_x, ratio_y;  // mickeys per 8 dots
    int show_count;        // the pointer shows at 0 and above
    int left, right;
    long mickeys_x, mickeys_y;  // relative motion not yet turned into dots
};
extern MouseDriver mouse_driver;

struct MachineClock {
    int64_t now_ns;
    int64_t write_ns;  // cost of one plane write
    int64_t poll_ns;   // cost of one poll
    int64_t last_activity_ns;
    void (*timer_tick)();
    int64_t timer_period_ns;
    int64_t timer_next_ns;
    volatile int break_flag;  // set from a signal handler
    int close_pending;
    int waited_for_user;  // the program has waited for the user
    int frame_dirty;      // something on the screen changed since the last frame
    int beeper_hz, beeper_on;
    void (*watch_handler)();  // input_watch_set
    int64_t watch_delay_ns;
    int watch_armed;
    int64_t watch_due_ns;  // when the armed watch runs
    int watch_running;
    int64_t watch_ran_ns;  // the time the running watch runs at
};
extern MachineClock machine_clock;

// Machine time: the start of the first retrace after ns, and the number of
// the last retrace that started at or before ns (retrace 0 starts at 0).
int64_t retrace_time_after(int64_t ns);
int64_t retrace_index_at(int64_t ns);
void machine_poll();  // every driver call, key look and port read passes here
void machine_note_activity();
// Input from the host came in: the input watch arms, unless it is armed.
void machine_note_input();
// The input watch runs beside the machine, at its own time: each poll runs
// it once it is due, and a host runs what falls due within an idle step it
// takes (headless at once, the window and the page as real time reaches
// it). It never moves machine time nor shortens a step, so that the same
// input does the same whether or not anything watches it.
void input_watch_run_until(int64_t until_ns);
void machine_mark_frame();

// The file the program last named with host_show_file, and how many times it
// named one: a host compares the count with the one it has shown.
struct ShownFile {
    char name[80];
    int changes;
};
extern ShownFile shown_file;

// Resets every record to the power-on state (for tests, and at boot).
void machine_reset();
// The machine as the runtime sets it up before the program starts: a mouse
// driver or none, in the NEC or the Microsoft-compatible dialect, and the far
// memory DOS leaves free.
void mouse_install(int present, int nec);
void dos_memory_limit(long bytes);
void graphics_reset();
void text_reset();
void keyboard_reset();
void mouse_reset();

// The machine's environment (dos_getenv, setting_help), set by the process's
// entry before the program runs: each setting with its value, nullptr when
// it was not given. The rows stay the caller's, for the whole run; a reset of
// the machine leaves them.
struct EnvironmentRow {
    SettingHelp help;
    const char* value;
};
void environment_set(const EnvironmentRow* rows, int count);

// The program waits for the user: the host hears of the first time.
void machine_user_wait();

// Input from the host.
void input_pointer_to(int x, int y);
void input_pointer_by(int dx, int dy);    // relative motion in host dots
void input_button(int button, int down);  // 0 left, 1 right
void input_key(uint16_t word);
void input_key_hold(int group, int bit, int down);
void input_break();  // safe in a signal handler
// The host goes away within this poll, which has no next one (Windows ends
// the session): the break's handler runs at once, inside the poll; without
// one the program ends with status 1.
void machine_break_now();
void input_close();

// The recovery store's end with the program (dos_exit): its place given back.
void recovery_store_end();

// The mouse driver's range clamps a position.
void mouse_clamp_position();
