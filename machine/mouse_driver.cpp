// The resident mouse driver on INT 33h, in its two dialects: the
// Microsoft-compatible one (reset answers BX = 2, buttons as BX bits, ranges
// through functions 7 and 8) and NEC's (buttons as AX and BX flags, ranges
// through functions 16 and 17). Its position follows the host's pointer.
#include <cstring>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

MouseDriver mouse_driver;

static int installed_dialect_nec;
static int driver_present = 1;

// Which driver the machine has; the boot takes it from ZIRED_MOUSE.
void mouse_install(int present, int nec) {
    driver_present = present;
    installed_dialect_nec = nec;
    mouse_reset();
}

void mouse_reset() {
    // The buttons are the mouse's, not the driver's: a reset keeps them.
    int left = mouse_driver.left, right = mouse_driver.right;
    memset(&mouse_driver, 0, sizeof mouse_driver);
    mouse_driver.left = left;
    mouse_driver.right = right;
    mouse_driver.installed = driver_present;
    mouse_driver.nec = installed_dialect_nec;
    mouse_driver.max_x = screen_width - 1;
    mouse_driver.max_y = screen_height - 1;
    mouse_driver.ratio_x = mouse_driver.ratio_y = 8;
    mouse_driver.show_count = -1;
}

static int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

void mouse_clamp_position() {
    mouse_driver.x = clamp(mouse_driver.x, mouse_driver.min_x, mouse_driver.max_x);
    mouse_driver.y = clamp(mouse_driver.y, mouse_driver.min_y, mouse_driver.max_y);
}

// The driver's own move: the host's pointer is taken along.
static void move_driver_to(int x, int y) {
    mouse_driver.x = x;
    mouse_driver.y = y;
    mouse_clamp_position();
    if (mouse_driver.show_count >= 0) machine_mark_frame();
    host->pointer_moved(mouse_driver.x, mouse_driver.y);
}

void input_pointer_to(int x, int y) {
    machine_note_input();
    if (x == mouse_driver.x && y == mouse_driver.y) return;
    mouse_driver.x = x;
    mouse_driver.y = y;
    mouse_clamp_position();
    if (mouse_driver.show_count >= 0) machine_mark_frame();
    // A position outside the range is held at its edge, and so is the host's.
    if (mouse_driver.x != x || mouse_driver.y != y) {
        host->pointer_moved(mouse_driver.x, mouse_driver.y);
    }
}

void input_pointer_by(int dx, int dy) {
    // Relative motion counts in mickeys; the ratio says how many make 8 dots.
    mouse_driver.mickeys_x += static_cast<long>(dx) * 8;
    mouse_driver.mickeys_y += static_cast<long>(dy) * 8;
    int step_x = static_cast<int>(mouse_driver.mickeys_x / mouse_driver.ratio_x);
    int step_y = static_cast<int>(mouse_driver.mickeys_y / mouse_driver.ratio_y);
    mouse_driver.mickeys_x -= static_cast<long>(step_x) * mouse_driver.ratio_x;
    mouse_driver.mickeys_y -= static_cast<long>(step_y) * mouse_driver.ratio_y;
    if (step_x || step_y) input_pointer_to(mouse_driver.x + step_x, mouse_driver.y + step_y);
}

void input_button(int button, int down) {
    machine_note_input();
    if (button == 0) mouse_driver.left = down != 0;
    if (button == 1) mouse_driver.right = down != 0;
}

static void set_range(int* lo, int* hi, int a, int b) {
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
    *lo = a;
    *hi = b;
    move_driver_to(mouse_driver.x, mouse_driver.y);
}

void int33(MouseRegs* r) {
    // Without a driver the vector points at a bare return: nothing changes.
    if (!mouse_driver.installed) {
        machine_poll();
        return;
    }
    int ms = !mouse_driver.nec;
    int function = r->ax & 0xFFFF;
    // The registers are 16 bits wide; positions and ranges are signed.
    int cx = static_cast<int16_t>(r->cx), dx = static_cast<int16_t>(r->dx);
    if (function == 3) {
        machine_user_wait();
        machine_poll();
    }
    switch (function) {
        case 0:
            mouse_reset();
            r->ax = 0xFFFF;
            r->bx = ms ? 2 : 0xFFFF;
            move_driver_to(screen_width / 2, screen_height / 2);
            break;
        case 1:
            if (mouse_driver.show_count < 0) mouse_driver.show_count++;
            machine_mark_frame();
            break;
        case 2:
            mouse_driver.show_count--;
            machine_mark_frame();
            break;
        case 3:
            r->cx = mouse_driver.x;
            r->dx = mouse_driver.y;
            if (ms) {
                r->bx = (mouse_driver.left ? 1 : 0) | (mouse_driver.right ? 2 : 0);
            } else {
                r->ax = mouse_driver.left ? 0xFFFF : 0;
                r->bx = mouse_driver.right ? 0xFFFF : 0;
            }
            break;
        case 4:
            move_driver_to(cx, dx);
            break;
        case 7:
            if (ms) set_range(&mouse_driver.min_x, &mouse_driver.max_x, cx, dx);
            break;
        case 8:
            if (ms) set_range(&mouse_driver.min_y, &mouse_driver.max_y, cx, dx);
            break;
        case 15:
            if (cx > 0) mouse_driver.ratio_x = cx;
            if (dx > 0) mouse_driver.ratio_y = dx;
            break;
        case 16:
            if (!ms) set_range(&mouse_driver.min_x, &mouse_driver.max_x, cx, dx);
            break;
        case 17:
            if (!ms) set_range(&mouse_driver.min_y, &mouse_driver.max_y, cx, dx);
            break;
        default:
            break;
    }
    if (function != 3) machine_poll();
}
