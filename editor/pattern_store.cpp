// The pattern store with its defaults.
#include "editor/pattern_store.h"

#include <cstring>

// Starts the editor with every dot in colour 0 under a default palette whose entries 1, 2 and 4
// are full blue, red and green, the colours that light the level bars.
const int16_t default_palette[16][3] = {
    {0, 0, 0},   {0, 0, 15},   {15, 0, 0},  {15, 0, 15},  {0, 15, 0}, {0, 15, 15},
    {15, 15, 0}, {15, 15, 15}, {7, 7, 7},   {0, 0, 10},   {10, 0, 0}, {10, 0, 10},
    {0, 10, 0},  {0, 10, 10},  {10, 10, 0}, {10, 10, 10},
};

PatternSet pattern_set = [] {
    PatternSet set{};
    memcpy(set.palette, default_palette, sizeof set.palette);
    return set;
}();

int16_t current_char = 0;
int16_t draw_color = 7;
int16_t second_color = 0;
int16_t save_count = 27;
int16_t undo_char = -1;
// No draw colour equals -1, so the first free-hand dot copies the character for undo.
int16_t stroke_color = -1;
uint8_t color_mask[16];

char load_path[path_field_bytes] = "vodad.ptn";
char save_path[path_field_bytes] = "vodad.ptn";
