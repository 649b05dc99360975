// The splash picture and the intro, timed in vertical retraces.
#include "startup/splash_intro.h"

#include "display/mag_image.h"
#include "display/pages.h"
#include "display/text_layer.h"
#include "editor/texts.h"
#include "kit/kit.h"

enum {
    splash_hold_frames = 100,
    sound_buffer_size = 4096,
    intro_tempo = 60,
    intro_effect = 15,
    effect_starts = 4,
    frames_between_starts = 10,
    message_column = 40 - 19 / 2,
    message_length = 19,
    message_first_row = 24,
    message_last_row = 9,
    blink_frames = 96,
    closing_frames = 60,
    text_white = 7,
    text_magenta = 5,
};

void show_splash() {
    graphics_begin();
    // Page 1, cleared at start-up, is shown while the picture goes into page 0.
    set_draw_page(0);
    set_display_page(1);
    show_mag_image("rokum.mag");
    palette_level = 0;
    palette_apply();
    set_display_page(0);
    palette_fade_from_black(2);
    wait_frames(splash_hold_frames);
    clear_draw_page();
}

// The message climbs one row a retrace from the bottom, blanking the copy it
// leaves one row below.
static void raise_message() {
    for (int row = message_first_row; row >= message_last_row; row--) {
        text_cursor_to(message_column, row);
        text_print("%s", program_text(intro_message));
        text_cursor_to(message_column, row + 1);
        text_print("%*c", message_length, ' ');
        wait_vertical_retrace();
    }
}

// White on odd counts, magenta on even ones: white first, magenta last.
static void blink_message() {
    for (int s = blink_frames - 1; s >= 0; s--) {
        set_text_color(s % 2 ? text_white : text_magenta);
        text_cursor_to(message_column, message_last_row);
        text_print("%s", program_text(intro_message));
        wait_vertical_retrace();
    }
}

void run_intro() {
    // Without the driver's memory the intro still runs, in silence.
    if (sound_driver_open(sound_buffer_size) == kit_no_memory) {
        console_print("%s", program_text(intro_no_sound_memory));
    }
    int loaded = sound_effects_load("vodad.efs");
    if (loaded != kit_cannot_open && loaded != kit_no_data) {
        sound_tempo_set(intro_tempo);
        for (int i = 0; i < effect_starts; i++) {
            wait_frames(frames_between_starts);
            sound_effect_play(intro_effect);
        }
        sound_effect_play(intro_effect);
        raise_message();
        blink_message();
        set_text_color(text_white);
        text_cursor_to(message_column, message_last_row);
        text_print("%*c", message_length, ' ');
        wait_frames(closing_frames);
        console_print("%c[2J", 27);
        sound_effect_wait_end();
    }
    sound_driver_close();
}
