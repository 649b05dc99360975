// The colour rules that turn a PNG into a picture of the machine's 16
// colours: each dot's colour in 4-bit levels, then its number, either by a
// pattern file's palette or by the picture's own order.
#include <cstring>

#include "editor/pattern_store.h"
#include "ptntool/tool.h"

namespace {

// Works in two passes: read_colors turns each dot into a 12-bit colour key or transparent_dot,
// then one of the two numbering functions turns those keys into palette entries 0 to 15. Both
// index static tables by key, so their colors must come from read_colors on the same PNG, and the
// tables are reset at each use. In both, a fully transparent dot becomes 0. Failures come back as
// a message, empty for success, except that number_by_palette gives the index of the dot it could
// not place, a form that describe_dot accepts.
std::string dot_name(const PngImage& png, size_t dot) {
    size_t width = size_t(png.width);
    return "pixel (" + std::to_string(dot % width) + ", " + std::to_string(dot / width) + ")";
}

// Takes the colour without its alpha, so callers shift an RGBA value right by 8 first. Levels 15,
// 8 and 0 pack into 0xF80.
uint16_t key_of(uint32_t rgb) {
    return uint16_t(level_of(rgb >> 16 & 0xFF) << 8 | level_of(rgb >> 8 & 0xFF) << 4 |
                    level_of(rgb & 0xFF));
}

uint16_t key_of_levels(const uint8_t levels[3]) {
    return uint16_t(levels[0] << 8 | levels[1] << 4 | levels[2]);
}

void set_levels(uint8_t levels[3], uint16_t key) {
    levels[0] = uint8_t(key >> 8 & 0xF);
    levels[1] = uint8_t(key >> 4 & 0xF);
    levels[2] = uint8_t(key & 0xF);
}

std::string levels_text(uint16_t key) {
    return std::to_string(key >> 8 & 0xF) + "," + std::to_string(key >> 4 & 0xF) + "," +
           std::to_string(key & 0xF);
}

std::string hex_of(const PngImage& png, size_t dot) {
    // Exactly room for "#", six hex digits and the closing null.
    char hex[8];
    snprintf(hex, sizeof hex, "#%06X", png.rgba_at(dot) >> 8 & 0xFFFFFF);
    return hex;
}

// The zero fill matters: number_by_palette skips transparent dots and relies on them being 0
// already.
void start_picture(const PngImage& png, Picture* out) {
    out->width = png.width;
    out->height = png.height;
    out->dots.assign(size_t(png.width) * png.height, 0);
}

}  // namespace

std::string describe_dot(const PngImage& png, size_t dot) {
    return dot_name(png, dot) + " is " + hex_of(png, dot) + " (levels " +
           levels_text(key_of(png.rgba_at(dot) >> 8)) + ")";
}

// On failure out is left partly filled, so the keys count only when the returned message is empty.
std::string read_colors(const std::string& path, const PngImage& png, std::vector<uint16_t>* out) {
    size_t count = size_t(png.width) * png.height;
    out->assign(count, 0);
    for (size_t i = 0; i < count; i++) {
        // Checked before rgba_at is called for the dot, so that an index past the palette is
        // reported and not looked up.
        if (png.indexed && png.indices[i] >= png.palette.size()) {
            return path + ": " + dot_name(png, i) + " has palette entry " +
                   std::to_string(png.indices[i]) + ", past the end of the PNG's palette of " +
                   std::to_string(png.palette.size()) +
                   (png.palette.size() == 1 ? " entry" : " entries");
        }
        uint32_t rgba = png.rgba_at(i);
        int alpha = rgba & 0xFF;
        if (alpha == 0) {
            (*out)[i] = transparent_dot;
        } else if (alpha == 0xFF) {
            (*out)[i] = key_of(rgba >> 8);
        } else {
            return path + ": " + dot_name(png, i) +
                   " is partly transparent; a dot must be opaque or fully transparent";
        }
    }
    return "";
}

// Returns the index of the first opaque dot whose colour is not in the palette, or -1 when all
// dots were placed. In the first case out is partly filled and no notes are added.
long number_by_palette(const std::string& path, const PngImage& png,
                       const std::vector<uint16_t>& colors, const uint8_t levels[][3], Picture* out,
                       std::vector<std::string>* notes) {
    // The entries of each colour, one bit an entry.
    static uint16_t entries_of[color_keys];
    memset(entries_of, 0, sizeof entries_of);
    // Entries of equal colour share a mask: if 2 and 5 are the same, the mask is 0x24.
    for (int i = 0; i < palette_size; i++) entries_of[key_of_levels(levels[i])] |= 1 << i;
    bool any_transparent = false;
    for (uint16_t c : colors) any_transparent |= c == transparent_dot;

    start_picture(png, out);
    memcpy(out->levels, levels, sizeof out->levels);
    // Where the lowest of several entries had to be taken, the first such dot.
    static long guessed_at[color_keys];
    for (long& g : guessed_at) g = -1;
    for (size_t i = 0; i < colors.size(); i++) {
        if (colors[i] == transparent_dot) continue;
        unsigned entries = entries_of[colors[i]];
        if (entries == 0) return long(i);
        // An indexed PNG settles duplicates itself: with mask 0x24 and index 5 the dot keeps 5,
        // and no note is needed.
        if (png.indexed && png.indices[i] < palette_size && (entries >> png.indices[i] & 1)) {
            out->dots[i] = png.indices[i];
            continue;
        }
        // Where colour 0 is the transparent one, an opaque dot is another entry.
        if (any_transparent && (entries & ~1u)) entries &= ~1u;
        int entry = 0;
        while (!(entries >> entry & 1)) entry++;
        // Clearing the lowest set bit leaves something only when two or more entries remain. As
        // entry 0 may just have been dropped, a choice between 0 and one other is no guess.
        if ((entries & (entries - 1)) && guessed_at[colors[i]] < 0) guessed_at[colors[i]] = long(i);
        out->dots[i] = uint8_t(entry);
    }
    for (int key = 0; key < color_keys; key++) {
        if (guessed_at[key] < 0) continue;
        std::vector<int> list;
        int taken = -1;
        for (int e = 0; e < palette_size; e++) {
            if (!(entries_of[key] >> e & 1)) continue;
            // Repeats the choice made for the dots, so the note names the entry they really took;
            // entry 0 is still listed among the equals.
            if (taken < 0 && !(any_transparent && e == 0)) taken = e;
            list.push_back(e);
        }
        std::string names;
        for (size_t k = 0; k < list.size(); k++) {
            names += (k == 0                 ? ""
                      : k + 1 == list.size() ? " and "
                                             : ", ") +
                     std::to_string(list[k]);
        }
        notes->push_back(
            path + ": entries " + names + " of the palette are all " + levels_text(uint16_t(key)) +
            ", which the picture cannot tell apart; " + "its dots of that colour (the first at " +
            dot_name(png, size_t(guessed_at[key])) + ") take entry " + std::to_string(taken));
    }
    return -1;
}

// Entries that the picture does not define keep their levels from base. Without a PNG palette, the
// colour at dot first becomes 0 unless some dot is transparent, so first must be a valid index
// when there are dots.
std::string number_by_own_order(const std::string& path, const PngImage& png,
                                const std::vector<uint16_t>& colors, const uint8_t base[][3],
                                size_t first, Picture* out) {
    start_picture(png, out);
    memcpy(out->levels, base, sizeof out->levels);
    if (png.indexed) {
        for (size_t i = 0; i < colors.size(); i++) {
            // A transparent dot is colour 0 whatever entry holds its
            // transparency; tools often keep it at the end of the palette.
            int index = colors[i] == transparent_dot ? 0 : png.indices[i];
            // Only entries in use count, so a longer PNG palette passes if no opaque dot goes
            // beyond 15.
            if (index >= palette_size) {
                return path + ": " + dot_name(png, i) + " has palette entry " +
                       std::to_string(index) + "; only entries 0 to 15 can be used";
            }
            out->dots[i] = uint8_t(index);
        }
        for (size_t i = 0; i < png.palette.size() && i < palette_size; i++) {
            set_levels(out->levels[i], key_of(png.palette[i]));
        }
        return "";
    }
    // The number of each colour, transparent_dot included; -1 when it has none.
    static int numbers[color_keys + 1];
    for (int& n : numbers) n = -1;
    int used = 0;
    bool any_transparent = false;
    for (uint16_t c : colors) any_transparent |= c == transparent_dot;
    if (any_transparent) {
        // No levels are set here, so entry 0 keeps its colour from base.
        numbers[transparent_dot] = used++;
    } else if (!colors.empty()) {
        numbers[colors[first]] = used++;
        set_levels(out->levels[0], colors[first]);
    }
    // New colours are numbered as they are met, row by row. For dots A B A C with first at C, C is
    // 0, A is 1 and B is 2, giving 1 2 1 0.
    for (size_t i = 0; i < colors.size(); i++) {
        // A reference, so the number given below is stored in the table for later dots of the same
        // colour.
        int& n = numbers[colors[i]];
        if (n < 0) {
            if (used == palette_size) {
                return path + " has more than 16 colours: " + dot_name(png, i) + " is a 17th, " +
                       hex_of(png, i);
            }
            n = used++;
            set_levels(out->levels[n], colors[i]);
        }
        out->dots[i] = uint8_t(n);
    }
    return "";
}

// Copies whatever palette the shared pattern_set holds at the time of the call.
void store_levels(uint8_t levels[palette_size][3]) {
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) levels[i][c] = uint8_t(pattern_set.palette[i][c]);
    }
}

void default_levels(uint8_t levels[palette_size][3]) {
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) levels[i][c] = uint8_t(default_palette[i][c]);
    }
}

std::string grouped(long long count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    std::string text;
    for (size_t i = 0; i < digits.size(); i++) {
        // A comma goes in where a multiple of three digits is left: 1234567 gets one before the 2
        // and one before the 5. The test on i keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return count < 0 ? "-" + text : text;
}
