// The character sheet: the 28 characters of a pattern file as one PNG of 7
// by 4 cells of 32 x 32, laid out as the editor's selector shows them, and
// the same sheet read back into a pattern file.
#include <cstring>

#include "editor/pattern_store.h"
#include "files/pattern_file.h"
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
    for (const FoundProblem& p : found_problems) {
        warn(in + " line " + std::to_string(p.line) + ": " + problem_text(p.problem));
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

// The whole palette of an existing pattern file; false when the file is
// not there or does not give every entry.
static bool palette_of(const std::string& path, uint8_t levels[palette_size][3]) {
    std::string name;
    if (!to_sjis_name(path, &name).empty() || dos_file_kind(name.c_str()) != dos_regular_file) {
        return false;
    }
    for (auto& entry : pattern_set.palette) entry[0] = -1;
    if (!read_pattern_file(name.c_str(), read_palette)) return false;
    for (int i = 0; i < palette_size; i++) {
        if (pattern_set.palette[i][0] < 0) return false;
        for (int c = 0; c < 3; c++) levels[i][c] = uint8_t(pattern_set.palette[i][c]);
    }
    return true;
}

int run_import(const CommandLine& line) {
    int count = file_char_count;
    std::string failure = line.number("--count", 1, file_char_count, &count);
    if (!failure.empty()) return usage_error(failure);
    const std::string& in = line.words[0];
    PngImage png;
    failure = load_png(in, sheet_width * max_sheet_scale, sheet_height * max_sheet_scale, &png);
    if (!failure.empty()) return fail(failure);
    int scale = sheet_scale(png.width, png.height);
    if (scale == 0) {
        return fail(in + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                    "; a sheet is 224 x 128, or a whole multiple of that");
    }
    // An RGB sheet has lost its indices. The file it replaces gives them
    // back when the sheet's colours are all in its palette; otherwise the
    // work slot's cell, which export leaves in colour 0, says which colour is
    // colour 0.
    uint8_t known[palette_size][3];
    bool have_known = !png.indexed && palette_of(line.words[1], known);
    Picture sheet;
    failure = png_to_picture(in, png, cell_x(work_slot) * scale, cell_y(work_slot) * scale, &sheet,
                             have_known ? known : nullptr);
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
    return fail(save_pattern_set(line.words[1], count));
}
