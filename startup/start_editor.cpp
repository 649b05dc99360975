// The program's start, in its fixed order: the screens cleared, the work
// memory, the options, the mouse driver, the pattern and palette files, the
// summary and its confirmation, then what the editor needs to run.
#include "startup/start_editor.h"

#include <cstdint>
#include <cstdio>

#include "dispatch/editor_screen.h"
#include "display/pages.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/texts.h"
#include "files/error_lines.h"
#include "files/file_names.h"
#include "files/recovery.h"
#include "files/saved_set.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"
#include "startup/kept_work.h"
#include "startup/long_help.h"
#include "startup/options.h"
#include "startup/shutdown.h"
#include "startup/splash_intro.h"

enum {
    paragraph_bytes = 16,
    kit_paragraphs = 16000,
    // One paragraph more than the kit gets, so that its area can start at a
    // paragraph boundary wherever the block lies.
    far_work_bytes = (kit_paragraphs + 1) * paragraph_bytes,
};

static const char version_text[] = "0.99d";
static const char date_text[] = "Jul 16 1995";

void print_usage() {
    for (int group = 0; group <= usage_last - usage_first; group++) {
        console_print("%s", program_text(usage_text(group)));
    }
}

void print_version() {
    console_print(program_text(version_line), version_text);
    console_print(program_text(last_modified_line), date_text);
}

void reserve_far_work_block() {
    far_work_block = static_cast<uint8_t*>(dos_alloc(far_work_bytes));
    if (!far_work_block) {
        text_cursor_to(14, 24);
        text_print("%s", program_text(startup_no_memory));
        // The program ends before it ever waits for the user, so a window
        // never opens to show the text screen: the message goes to the
        // standard error stream too, as the mouse driver's does.
        error_text(program_text(startup_no_memory_line));
        dos_exit(1);
    }
    uintptr_t at = reinterpret_cast<uintptr_t>(far_work_block);
    uintptr_t to_boundary = (paragraph_bytes - at % paragraph_bytes) % paragraph_bytes;
    kit_memory_attach(far_work_block + to_boundary, kit_paragraphs);
}

// A word that stops the program: the texts it asks for, then status 1.
[[noreturn]] static void end_at_option(int outcome, const char* word) {
    switch (outcome) {
        case option_version:
            print_version();
            break;
        case option_help:
            print_version();
            console_print("\n");
            print_usage();
            break;
        case option_unknown:
            error_line(option_unknown_line, word);
            console_print("\n");
            print_usage();
            break;
        case option_name_long: {
            const char option[3] = {word[0], word[1], 0};
            if (word[0] == '-') {
                error_line(option_name_too_long, option, word);
            } else {
                error_line(plain_name_too_long, word);
            }
            break;
        }
        case option_long_help:
            print_long_help();
            dos_exit(0);
        case option_long_version:
            print_long_version();
            dos_exit(0);
    }
    dos_exit(1);
}

// The user cancels at the confirmation: the memory and the console come back,
// while the palette and the graphics, untouched so far, stay as they are.
[[noreturn]] static void abort_start() {
    kit_memory_detach();
    dos_free(far_work_block);
    far_work_block = nullptr;
    console_print("%c[2J", 27);
    console_print("%c[>1l", 27);
    console_print("%c[>5l", 27);
    mouse_set_ratio(8, 8);
    dos_exit(1);
}

// Enter, space or "5" go on (1); ESC or the window's close button abort (0);
// every other key is ignored.
static int confirm_start() {
    for (;;) {
        if (close_button_take()) return 0;
        if (!dos_key_waiting()) continue;
        int c = dos_read_char();
        // A key without a character comes as 0 and then its scan code, which
        // is not a key of its own.
        if (c == 0) {
            dos_read_char();
            continue;
        }
        if (c == 13 || c == ' ' || c == '5') return 1;
        if (c == 27) return 0;
    }
}

// The splash and the intro greet the user after the confirmation with -t,
// each only when its file is there.
static void greet_user() {
    if (!intro_enabled) return;
    if (file_exists("rokum.mag")) {
        show_splash();
    }
    if (file_exists("vodad.efs")) {
        run_intro();
    }
}

int start_editor(int argc, char** argv) {
    choose_language();
    console_print("%c[2J", 27);
    clear_both_pages();
    reserve_far_work_block();
    palette_defaults_load();
    take_program_dir(argc > 0 ? argv[0] : "");

    StartupOptions options;
    set_option_defaults(&options);
    int stop_word = 0;
    int outcome = take_options(argc, argv, &options, &stop_word);
    if (outcome != options_taken) end_at_option(outcome, argv[stop_word]);

    if (options.check_mouse) {
        if (!check_mouse_driver()) {
            error_text(program_text(startup_no_mouse_driver));
            return 0;
        }
    } else {
        console_print("%s", program_text(startup_no_mouse_check));
    }
    // The function-key row and the text cursor stay hidden while the program runs.
    console_print("%c[>1h", 27);
    console_print("%c[>5h", 27);

    read_startup_files(&options);
    // Work that an earlier session of this save file could not keep is
    // told before the summary, which the user reads.
    recovery_start();
    offer_kept_work(&options);
    print_summary(&options);
    if (!confirm_start()) abort_start();
    console_print("%c[2J", 27);

    greet_user();
    set_up_editor_screen(background_enabled);
    // The pattern's own colours, also in place of a background picture's.
    load_palette_registers();

    // From here on a break ends the program through the shutdown, keeping
    // what was changed since the files were read.
    remember_saved_set();
    dos_set_break_handler(on_break);
    keyboard_beep_mute();
    return 1;
}
