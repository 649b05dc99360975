// The pattern store with its defaults.
#include "editor/pattern_store.h"

#include <cstring>

#include "formats/sjis.h"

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

static const char* const char_name_texts[char_slot_count] = {
    "消去パターン",
    "ブロック1",
    "ブロック2",
    "ブロック3",
    "ブロック4",
    "ブロック5",
    "ブロック6",
    "ブロック7",
    "ヒビ入りブロック1",
    "ヒビ入りブロック2",
    "ヒビ入りブロック3",
    "ヒビ入りブロック4",
    "ヒビ入りブロック5",
    "ヒビ入りブロック6",
    "ヒビ入りブロック7",
    "おじゃまPelo",
    "流して消すブロック",
    "流して消すターゲット",
    "流して消す右向きボール",
    "流して消す左向きボール",
    "流して消す転がっているボール",
    "流して消すおじゃまターゲット",
    "クロスで消すブロック",
    "クロスで消すターゲット",
    "クロスで消すボール",
    "クロスで消すおじゃまターゲット",
    "ブロック破壊パターン",
    "作業用",
};

char char_names[char_slot_count][name_field_bytes];

// The names are Shift_JIS; their texts are written here as UTF-8 and
// converted once, before the program starts.
static const int names_ready = [] {
    for (int i = 0; i < char_slot_count; i++) {
        utf8_to_sjis(char_name_texts[i], char_names[i], name_field_bytes);
    }
    return 1;
}();

int16_t current_char = 0;
int16_t draw_color = 7;
int16_t second_color = 0;
int16_t save_count = 27;
int16_t undo_char = -1;
int16_t stroke_color = -1;
uint8_t color_mask[16];

char load_path[path_field_bytes] = "vodad.ptn";
char save_path[path_field_bytes] = "vodad.ptn";
