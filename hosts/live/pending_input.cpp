// The queue of the window's or the page's input, and its hand-over to the
// machine.
#include "hosts/live/pending_input.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "hosts/host_texts.h"
#include "hosts/live/host_measure.h"
#include "hosts/script/recorder.h"
#include "hosts/script/script_player.h"
#include "machine/key_codes.h"
#include "machine/model.h"

struct PendingInput {
    PendingKind kind;
    int a, b;
};
enum { pending_size = 256, shot_number_limit = 10000 };

static PendingInput pendings[pending_size];
static int pending_count;
static int next_shot_number = 1;

void pending_queue(PendingKind kind, int a, int b) {
    // Of a run of moves only the last one matters to the machine.
    if (kind == pending_move && pending_count > 0 &&
        pendings[pending_count - 1].kind == pending_move) {
        pendings[pending_count - 1] = {kind, a, b};
        return;
    }
    if (pending_count == pending_size) return;
    pendings[pending_count++] = {kind, a, b};
}

int pending_waiting() {
    return pending_count;
}

// A screenshot next to the files, under a name that is not taken yet.
static void take_screenshot(int64_t at_ns) {
    char name[32];
    struct stat st;
    for (;; next_shot_number++) {
        if (next_shot_number >= shot_number_limit) {
            host_line(stderr, host_no_shot_name);
            return;
        }
        snprintf(name, sizeof name, "zired-%04d.png", next_shot_number);
        if (stat(name, &st) != 0) break;
    }
    next_shot_number++;
    if (write_screen_shot(name, 0) == 0) host_line(stderr, host_shot_written, name);
    recorder_shot(at_ns, name);
}

static void apply_one(const PendingInput& p, int64_t at_ns) {
    switch (p.kind) {
        case pending_move:
            if (p.a == mouse_driver.x && p.b == mouse_driver.y) break;
            input_pointer_to(p.a, p.b);
            recorder_move(at_ns, p.a, p.b);
            break;
        case pending_move_by: {
            int x = mouse_driver.x, y = mouse_driver.y;
            int64_t activity = machine_clock.last_activity_ns;
            input_pointer_by(p.a, p.b);
            // What the driver made of it, as a position the replay can set.
            if (mouse_driver.x != x || mouse_driver.y != y ||
                machine_clock.last_activity_ns != activity) {
                recorder_move(at_ns, mouse_driver.x, mouse_driver.y);
            }
            break;
        }
        case pending_button:
            input_button(p.a, p.b);
            recorder_button(at_ns, p.a, p.b);
            if (measuring && p.a == 0 && p.b) measure_press_applied(mouse_driver.x, mouse_driver.y);
            break;
        case pending_key:
            input_key(static_cast<uint16_t>(p.a));
            recorder_key(at_ns, static_cast<uint16_t>(p.a));
            break;
        case pending_hold:
            input_key_hold(tab_key_group, tab_key_bit, p.a);
            recorder_hold_tab(at_ns, p.a);
            break;
        case pending_break:
            input_break();
            recorder_break(at_ns);
            break;
        case pending_close:
            input_close();
            recorder_close_button(at_ns);
            break;
        case pending_shot:
            take_screenshot(at_ns);
            break;
    }
}

void pending_apply(int64_t at_ns) {
    int pressed = 0;  // buttons gone down in this millisecond, one bit each
    int held = 0;     // Tab gone down in it
    int i = 0;
    for (; i < pending_count; i++) {
        const PendingInput& p = pendings[i];
        // A press and its release in the same millisecond would leave the
        // machine nothing to see: the release waits for the next one.
        if (p.kind == pending_button && !p.b && (pressed & (1 << p.a))) break;
        if (p.kind == pending_hold && !p.a && held) break;
        if (p.kind == pending_button && p.b) pressed |= 1 << p.a;
        if (p.kind == pending_hold && p.a) held = 1;
        apply_one(p, at_ns);
    }
    memmove(pendings, pendings + i, static_cast<size_t>(pending_count - i) * sizeof pendings[0]);
    pending_count -= i;
    recorder_flush();
}
