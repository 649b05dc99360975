// kit/: the PC-98 programming kit's services that the program relies on,
// built on the machine (machine.h, and model.h where a service reads the
// machine's own state, such as the timer) and formats/; never on a host. The
// services: memory area, palette table and fades, retrace wait, key
// services, keyboard click, screen-box save and restore, MAG pictures and the
// beeper's sound effects. Negative results are errors.
#pragma once
#include <cstdint>

enum {
    kit_cannot_open = -2,
    kit_no_memory = -8,
    kit_no_data = -11,
    kit_bad_data = -13,
};

// Memory: the kit allocates only from the area it is handed.
void kit_memory_attach(void* segment, long paragraphs);
void kit_memory_detach();
// Caps the share of the program's memory that the kit manages (-1: no cap);
// the runtime sets it before the program starts.
void kit_memory_limit(long bytes);
void* kit_alloc(long bytes);  // nullptr when the area is full
void kit_free(void* block);

// Palette: kit_palette holds R, G, B bytes with the level in the high four
// bits; palette_apply sends it scaled by palette_level percent.
extern uint8_t kit_palette[16][3];
extern int palette_level;
void palette_defaults_load();
void graphics_begin();
void palette_apply();
void palette_table_load(const uint8_t levels[16][3]);  // 4-bit levels
void palette_fade_from_black(int frames_per_step);

void wait_vertical_retrace();

int bios_key_peek();
int bios_key_read();
void dos_key_flush();

void keyboard_beep_mute();
void keyboard_beep_unmute();

// x in byte columns of 8 dots, y in lines, corners inclusive; all four planes
// of the draw page.
void vram_box_save(int x1, int y1, int x2, int y2, uint8_t* buffer);
void vram_box_restore(int x1, int y1, int x2, int y2, const uint8_t* buffer);

// MAG pictures: the picture is always taken as 640 x 400 dots at the top
// left, packed two dots a byte (the left one in the high nibble), 320 bytes a
// row, rows from the top. A smaller picture is padded with colour 0, a larger
// one cut to the screen. The header holds the file's 16 palette entries as
// R, G, B bytes with the level in the high four bits. Both blocks live in the
// kit's memory until mag_image_release.
enum { mag_image_width = 640, mag_image_height = 400, mag_image_row_bytes = 320 };
struct MagImageHeader {
    uint8_t palette[16][3];
};
// 0, kit_cannot_open, kit_no_memory, or kit_bad_data for anything but a whole
// 16-colour MAG picture. On failure nothing stays allocated.
int mag_image_read(const char* name, MagImageHeader** header, uint8_t** pixels);
// One packed row of width dots into the four planes of the draw page at
// (x, y); what lies off the screen is left out.
void packed_row_put(int x, int y, const uint8_t* row, int width);
void mag_image_release(MagImageHeader* header, uint8_t* pixels);

// The beeper's sound effects, stepped on the machine's timer at the tempo
// (60 gives 100 steps a second). Each tone of an effect sounds for one step;
// the step after the last one silences the beeper.
enum { sound_effect_slots = 16, sound_effect_length = 256 };
// Takes 3 x size + 16 x 512 bytes of kit memory and the timer: 0 or
// kit_no_memory.
int sound_driver_open(int size);
// Reads the effect file whole: 0, kit_cannot_open, kit_no_memory (no kit
// memory to read the file into), or kit_no_data when it closes no effect.
// Without an open driver the file is read and judged, but nothing is kept.
int sound_effects_load(const char* name);
// The effect file's text: ";" where a number could start comments out the
// rest of the line; a number is a run of digits and the byte after it ends it
// and is used up; a 0 closes an effect, and so does its 256th tone; only the
// first 16 effects count; a number that runs to the last byte of the text is
// left out. Gives the number of effects closed, with their tones (numbers
// above 65535 count as 65535) in tones and their lengths in lengths, either of
// which may be nullptr.
int sound_effects_parse(const uint8_t* text, long size, uint16_t (*tones)[sound_effect_length],
                        int16_t* lengths);
// 30 to 240, else kit_bad_data.
int sound_tempo_set(int tempo);
// Restarts with effect number (1 to the number loaded), else kit_bad_data.
int sound_effect_play(int number);
// Returns when no effect plays.
void sound_effect_wait_end();
// Silence; the timer and the memory given back.
void sound_driver_close();
