// The pattern store: the document being edited and the editing state. Plain module-level data that
// lives for the whole run; every part of the program above it reads and writes it directly.
#pragma once
#include <cstdint>

enum {
    char_side = 32,        // dots a character is wide and high
    char_bytes = 1024,     // one byte a dot
    char_slot_count = 28,  // slots 0..27 the selector shows
    file_char_count = 27,  // slots 0..26 the pattern file holds
    work_slot = 27,        // the work slot, never read from or written to a file
    undo_slot = 28,        // undo_image as a slot number
    path_field_bytes = 80,
};

// Dot (x, y) of an image is byte x * 32 + y: the image is stored column by column.
struct CharImage {
    uint8_t dots[char_bytes];
};

struct PatternSet {
    int16_t palette[16][3];                      // R, G, B levels 0..15
    CharImage char_images[char_slot_count + 1];  // slot 28 is undo_image
};

extern PatternSet pattern_set;
extern const int16_t default_palette[16][3];

inline uint8_t& char_dot(int slot, int x, int y) {
    return pattern_set.char_images[slot].dots[x * char_side + y];
}
inline CharImage& undo_image() {
    return pattern_set.char_images[undo_slot];
}

// Editing state.
extern int16_t current_char;    // 0..27
extern int16_t draw_color;      // the left colour
extern int16_t second_color;    // the right colour
extern int16_t save_count;      // characters written to the file, 1..27
extern int16_t undo_char;       // slot that undo_image belongs to, or -1
extern int16_t stroke_color;    // -1 none, 0..15 a free-hand stroke, 16 a run of shifts
extern uint8_t color_mask[16];  // 1 = dots of that colour are protected
// The file the load tool reads and the file a save writes, set by the start-up
// and changed by the file selector.
extern char load_path[path_field_bytes];
extern char save_path[path_field_bytes];
