// Tools 13 and 14: reading and writing the pattern file, through the file
// selector with the left button, or at once with the right.
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "files/file_selector.h"
#include "files/pattern_file.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "tools/tools.h"

// A file message may be acknowledged with a press that is still down when
// the tool returns; the main loop would take it for a new press of the tool
// and read or write the file again.
void end_file_operation() {
    wait_buttons_released();
    dos_key_flush();
}

void load_through_selector(int) {
    open_file_selector(selector_load);
}

// The load tool's right button reads load_path with its palette, whatever
// the start-up options were.
void load_again(int) {
    load_pattern_file();
    refresh_all();
    end_file_operation();
}

void save_through_selector(int) {
    open_file_selector(selector_save);
}

// The save tool's right button keeps the previous file as .bak and writes,
// whether or not there was a previous file.
void save_again(int) {
    backup_and_save();
    end_file_operation();
}
