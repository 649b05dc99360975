// The character sheet: the 28 characters of a pattern file as one PNG of 7
// by 4 cells of 32 x 32, laid out as the editor's selector shows them, and
// the same sheet read back into a pattern file.
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/pattern_text.h"
#include "machine/machine.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

enum {
    sheet_columns = 7,
    sheet_rows = 4,
    sheet_width = sheet_columns * char_side,  // 224
    sheet_height = sheet_rows * char_side,    // 128
};

static int cell_x(int slot) {
    return slot % sheet_columns * char_side;
}
static int cell_y(int slot) {
    return slot / sheet_columns * char_side;
}

int run_export(const CommandLine& line) {
    int scale = 1;
    std::string failure = line.number("--scale", 1, max_sheet_scale, &scale);
    if (!failure.empty()) return usage_error(failure);
    const std::string& in = line.words[0];
    failure = read_pattern_set(in);
    if (!failure.empty()) return fail(failure);
    for (const std::string& text : problem_lines()) {
        warn(in + (text.compare(0, 5, "line ") == 0 ? " " : ": ") + text);
    }
    Picture sheet;
    sheet.width = sheet_width;
    sheet.height = sheet_height;
    sheet.dots.assign(size_t(sheet_width) * sheet_height, 0);
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) sheet.levels[i][c] = uint8_t(pattern_set.palette[i][c]);
    }
    // The work slot is no part of the file: its cell stays colour 0.
    for (int slot = 0; slot < file_char_count; slot++) {
        for (int y = 0; y < char_side; y++) {
            for (int x = 0; x < char_side; x++) {
                sheet.at(cell_x(slot) + x, cell_y(slot) + y) = char_dot(slot, x, y);
            }
        }
    }
    return fail(save_png(line.words[1], sheet, scale));
}

// The scale of a sheet of that size, or 0 when it is no whole multiple.
static int sheet_scale(int width, int height) {
    if (width % sheet_width != 0) return 0;
    int scale = width / sheet_width;
    return scale >= 1 && height == sheet_height * scale ? scale : 0;
}

// Every block of scale x scale dots must be one colour.
static std::string check_blocks(const std::string& path, const Picture& picture, int scale) {
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            int bx = x - x % scale, by = y - y % scale;
            if (picture.at(x, y) == picture.at(bx, by)) continue;
            return path + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") differs from the other pixels of its " + std::to_string(scale) + " x " +
                   std::to_string(scale) + " block at (" + std::to_string(bx) + ", " +
                   std::to_string(by) + "); a scaled sheet is made of whole blocks";
        }
    }
    return "";
}

// The pattern file that an import replaces, as the editor would show it.
struct OldFile {
    bool there = false;
    uint8_t levels[palette_size][3];  // the editor's colours where the file gives none
    int count = 0;                    // the characters it holds
};

enum { dot_not_given = 0xFF };

static std::string read_old_file(const std::string& path, OldFile* old) {
    std::string name;
    std::string failure = to_sjis_name(path, &name);
    if (!failure.empty()) return failure;
    if (dos_file_kind(name.c_str()) != dos_regular_file) return "";
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) pattern_set.palette[i][c] = default_palette[i][c];
    }
    for (int slot = 0; slot < file_char_count; slot++) {
        memset(pattern_set.char_images[slot].dots, dot_not_given, char_bytes);
    }
    if (!read_pattern_file(name.c_str(), read_palette_and_images)) {
        return "cannot read " + path + ", the file that the sheet would replace";
    }
    old->there = true;
    store_levels(old->levels);
    // A character is stored whole or not at all, slots from 0 up.
    for (int slot = 0; slot < file_char_count; slot++) {
        if (pattern_set.char_images[slot].dots[0] != dot_not_given) old->count = slot + 1;
    }
    return "";
}

int run_import(const CommandLine& line) {
    int count = 0;
    std::string failure = line.number("--count", 1, file_char_count, &count);
    if (!failure.empty()) return usage_error(failure);
    bool keep_palette = line.options.count("--keep-palette") > 0;
    const std::string& in = line.words[0];
    const std::string& out = line.words[1];
    PngImage png;
    failure = load_png(in, sheet_width * max_sheet_scale, sheet_height * max_sheet_scale, &png);
    if (!failure.empty()) return fail(failure);
    int scale = sheet_scale(png.width, png.height);
    if (scale == 0) {
        return fail(in + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                    "; a sheet is 224 x 128, or a whole multiple of that");
    }
    std::vector<uint16_t> colors;
    failure = read_colors(in, png, &colors);
    OldFile old;
    if (failure.empty()) failure = read_old_file(out, &old);
    if (!failure.empty()) return fail(failure);
    if (keep_palette && !old.there) {
        return fail("--keep-palette keeps the palette of " + out + ", and there is no such file");
    }

    // The sheet's colours are the file's own when all of them are in its
    // palette: each dot takes the number of its colour there, whatever order
    // another tool gave the sheet. Otherwise the sheet brings its palette.
    Picture sheet;
    std::vector<std::string> notes;
    bool renumbered = true;
    if (old.there) {
        long misfit = number_by_palette(in, png, colors, old.levels, &sheet, &notes);
        renumbered = misfit >= 0;
        if (renumbered && keep_palette) {
            return fail(in + ": " + describe_dot(png, size_t(misfit)) +
                        ", a colour that is not in the palette of " + out +
                        "; nothing was written");
        }
    }
    if (renumbered) {
        uint8_t base[palette_size][3];
        if (old.there) {
            memcpy(base, old.levels, sizeof base);
        } else {
            default_levels(base);
        }
        // Without transparent dots the work slot's cell, which export leaves
        // in colour 0, says which colour is colour 0.
        size_t first = size_t(cell_y(work_slot)) * scale * png.width + cell_x(work_slot) * scale;
        failure = number_by_own_order(in, png, colors, base, first, &sheet);
    }
    if (failure.empty()) failure = check_blocks(in, sheet, scale);
    if (!failure.empty()) return fail(failure);
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) pattern_set.palette[i][c] = sheet.levels[i][c];
    }
    for (int slot = 0; slot < file_char_count; slot++) {
        for (int y = 0; y < char_side; y++) {
            for (int x = 0; x < char_side; x++) {
                char_dot(slot, x, y) =
                    sheet.at((cell_x(slot) + x) * scale, (cell_y(slot) + y) * scale);
            }
        }
    }
    // The file keeps as many characters as it had; a new one, or one that
    // held only a palette, gets all of them.
    if (count == 0) count = old.count > 0 ? old.count : file_char_count;
    failure = save_pattern_set(out, count);
    if (!failure.empty()) return fail(failure);
    for (const std::string& note : notes) warn(note);
    if (renumbered && old.there) {
        printf(
            "%s: not every colour of %s is in its palette, so the sheet's own colours "
            "are taken:\n",
            out.c_str(), in.c_str());
        for (int i = 0; i < palette_size; i++) {
            const uint8_t* was = old.levels[i];
            const uint8_t* now = sheet.levels[i];
            if (memcmp(was, now, 3) == 0) continue;
            printf("entry %d: %d,%d,%d -> %d,%d,%d\n", i, was[0], was[1], was[2], now[0], now[1],
                   now[2]);
        }
    }
    return status_ok;
}
