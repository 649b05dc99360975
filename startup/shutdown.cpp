// The orderly end, which leaves the machine as DOS and the next program
// expect it, and the break handler that takes the program there at once.
#include "startup/shutdown.h"

#include <cstdint>

#include "display/pages.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "files/file_selector.h"
#include "files/unsaved_work.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"

static int shutdown_running;
static int break_in_shutdown;

void shutdown() {
    shutdown_running = 1;
    kit_memory_detach();
    if (far_work_block) dos_free(far_work_block);
    far_work_block = nullptr;
    console_print("%c[2J", 27);

    uint8_t levels[16][3];
    for (int i = 0; i < 16; i++) {
        for (int c = 0; c < 3; c++) levels[i][c] = static_cast<uint8_t>(default_palette[i][c]);
    }
    palette_table_load(levels);
    palette_apply();
    graphics_display_off();
    keyboard_beep_unmute();
    mouse_hide();

    clear_both_pages();
    mouse_set_ratio(8, 8);
    console_print("%c[>5l", 27);
    console_print("%c[>1l", 27);
    shutdown_running = 0;

    // A break that came while the console was being restored ends the
    // program now, as a break does.
    if (break_in_shutdown) dos_exit(1);
}

void on_break(int signal_number) {
    // The machine puts the default handling back before it calls the handler;
    // taking the break again at once keeps a second break from cutting the
    // shutdown short.
    dos_set_break_handler(on_break);
    if (signal_number != signal_interrupt) return;
    if (shutdown_running) {
        break_in_shutdown = 1;
        return;
    }
    // The break ends the editor without a question; work not yet saved is
    // kept in a file of its own first.
    write_break_copy();
    shutdown();
    dos_exit(1);
}
