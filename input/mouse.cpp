// The pointer services on the mouse driver.
#include "input/mouse.h"

#include "display/line_walk.h"
#include "kit/kit.h"
#include "machine/machine.h"

// Wraps the INT 33h driver, whose two dialects differ in how they report buttons and which
// functions set the range. Initialisation detects the dialect, and the button and range calls
// choose by it, so it has to run before them. Positions reach the shared mouse_x and mouse_y only
// through a reading; moving the pointer leaves them as they were.
int mouse_dialect = dialect_nec;
int16_t mouse_x, mouse_y;
int16_t mickey_ratio = 8;
int16_t warp_speed = 2;

static MouseRegs driver_call(int function, int cx = 0, int dx = 0) {
    MouseRegs r = {function, 0, cx, dx};
    int33(&r);
    return r;
}

int mouse_init() {
    if (driver_call(0).ax == 0) return 0;
    // The second reset tells the dialect: BX = 2 is the Microsoft-compatible one.
    mouse_dialect = driver_call(0).bx == 2 ? dialect_microsoft : dialect_nec;
    return 1;
}

int check_mouse_driver() {
    if (!mouse_init()) return 0;
    // Needs the dialect that mouse_init has just found.
    mouse_set_range(0, 0, 639, 399);
    mouse_move_to(0, 0);
    mouse_set_ratio(mickey_ratio, mickey_ratio);
    return 1;
}

void mouse_show() {
    driver_call(1);
}
void mouse_hide() {
    driver_call(2);
}

void mouse_read() {
    MouseRegs r = driver_call(3);
    mouse_x = static_cast<int16_t>(r.cx);
    mouse_y = static_cast<int16_t>(r.dx);
}

int left_button() {
    MouseRegs r = driver_call(3);
    // This dialect packs both buttons into BX, bit 0 left and bit 1 right; the other gives left in
    // AX and right in BX.
    if (mouse_dialect == dialect_microsoft) return (r.bx & 1) ? 1 : 0;
    return r.ax != 0;
}

int right_button() {
    MouseRegs r = driver_call(3);
    if (mouse_dialect == dialect_microsoft) return (r.bx & 2) ? 1 : 0;
    return r.bx != 0;
}

void mouse_set_ratio(int horizontal, int vertical) {
    driver_call(15, horizontal, vertical);
}

void mouse_set_range(int x1, int y1, int x2, int y2) {
    int nec = mouse_dialect == dialect_nec;
    driver_call(nec ? 16 : 7, x1, x2);
    driver_call(nec ? 17 : 8, y1, y2);
}

void mouse_move_to(int x, int y) {
    driver_call(4, x, y);
}

// Takes a fresh reading first, so it also updates mouse_x and mouse_y; all four edges count as
// inside.
int mouse_in_rect(int x1, int y1, int x2, int y2) {
    mouse_read();
    return x1 <= mouse_x && mouse_x <= x2 && y1 <= mouse_y && mouse_y <= y2;
}

int wait_click_or_key() {
    for (;;) {
        int k = bios_key_peek();
        if (k != 0) {
            dos_key_flush();
            int c = k & 0xFF;
            if (c == 13 || c == 27) return c;
        }
        // Here k is this pass's peek: 0, or a key other than Enter and Esc.
        if (left_button()) return k & 0xFF;
        if (right_button()) return k & 0xFF;
    }
}

// Starts from the last reading, not a fresh one, and needs a nonzero warp_speed. From x 100 to 105
// at speed 2 it takes 5 / 2 = 2 steps and ends at 104.
void mouse_glide_to(int tx, int ty) {
    int w = warp_speed;
    int cx = mouse_x, cy = mouse_y;
    // The glide walks the line of whole steps; it ends short of the target by
    // the remainders of the distances.
    int nx = (tx > cx ? tx - cx : cx - tx) / w;
    int ny = (ty > cy ? ty - cy : cy - ty) / w;
    int sx = tx > cx ? 1 : -1;
    int sy = ty > cy ? 1 : -1;
    walk_line(0, 0, sx * nx, sy * ny, [=](int i, int j) { mouse_move_to(cx + i * w, cy + j * w); });
}

void wait_buttons_released() {
    while (left_button() || right_button()) {
    }
}
