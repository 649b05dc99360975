// Build-time program: writes the character generator of formats/gen/tables.h
// as a C++ source, taken from a unifont .hex file ("XXXX:" and 32 hex digits
// for an 8x16 glyph, 64 for a 16x16 one; bit 7 of a byte is the leftmost dot).
//
//   gen_glyphs unifont_jp.hex OUTPUT.cpp
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cp932_iconv.h"
#include "table_writer.h"
#include "tables.h"

namespace {

using FullGlyph = std::array<uint8_t, glyph_full_bytes>;

// The font's glyphs of the BMP as their hex digits ("" where it has none).
std::vector<std::string> read_font(const char* path) {
    FILE* file = std::fopen(path, "r");
    if (!file) {
        std::perror(path);
        std::exit(1);
    }
    std::vector<std::string> glyphs(0x10000);
    char line[256];
    int line_number = 0;
    while (std::fgets(line, sizeof line, file)) {
        line_number++;
        char* digits = nullptr;
        unsigned long point = std::strtoul(line, &digits, 16);
        size_t length = digits[0] == ':' ? std::strcspn(digits + 1, "\r\n") : 0;
        if (digits == line || (length != 32 && length != 64) ||
            std::strspn(digits + 1, "0123456789ABCDEFabcdef") != length) {
            std::fprintf(stderr, "%s:%d: not a glyph line\n", path, line_number);
            std::exit(1);
        }
        if (point < glyphs.size()) glyphs[point].assign(digits + 1, length);
    }
    std::fclose(file);
    return glyphs;
}

uint8_t hex_byte(const std::string& digits, size_t at) {
    return static_cast<uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16));
}

std::array<uint8_t, glyph_half_bytes> half_glyph(const std::vector<std::string>& font,
                                                 uint32_t point) {
    const std::string& digits = font[point];
    if (digits.size() != 32) {
        std::fprintf(stderr, "gen_glyphs: the font has no 8x16 glyph for U+%04X\n", point);
        std::exit(1);
    }
    std::array<uint8_t, glyph_half_bytes> glyph{};
    for (int row = 0; row < glyph_half_bytes; row++) glyph[row] = hex_byte(digits, row * 2);
    return glyph;
}

// A glyph of a two-byte code; an 8x16 glyph sits in the middle of the cell,
// and a code point the font lacks shows blank.
FullGlyph full_glyph(const std::vector<std::string>& font, uint32_t point) {
    const std::string& digits = font[point];
    FullGlyph glyph{};
    for (int row = 0; row < 16; row++) {
        if (digits.size() == 64) {
            glyph[row * 2] = hex_byte(digits, row * 4);
            glyph[row * 2 + 1] = hex_byte(digits, row * 4 + 2);
        } else if (digits.size() == 32) {
            uint8_t dots = hex_byte(digits, row * 2);
            glyph[row * 2] = dots >> 4;
            glyph[row * 2 + 1] = static_cast<uint8_t>(dots << 4);
        }
    }
    return glyph;
}

// The code point each single byte shows. The machine's own character set has
// the yen sign at 5Ch and the overline at 7Eh where CP932 reads ASCII.
uint32_t half_width_point(int byte) {
    if (byte == 0x5C) return 0x00A5;
    if (byte == 0x7E) return 0x203E;
    if (byte >= 0x20 && byte <= 0x7E) return static_cast<uint32_t>(byte);
    if (byte >= 0xA1 && byte <= 0xDF) return 0xFF61 + static_cast<uint32_t>(byte - 0xA1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_glyphs unifont_jp.hex OUTPUT.cpp\n");
        return 2;
    }
    std::vector<std::string> font = read_font(argv[1]);

    std::vector<uint8_t> half(256 * glyph_half_bytes);
    for (int byte = 0; byte < 256; byte++) {
        uint32_t point = half_width_point(byte);
        if (point == 0) continue;
        std::array<uint8_t, glyph_half_bytes> glyph = half_glyph(font, point);
        std::copy(glyph.begin(), glyph.end(), half.begin() + byte * glyph_half_bytes);
    }

    // Slot 0 is the blank glyph: the full-width blank, and the codes the font
    // has no glyph for (the user-defined area among them).
    std::map<FullGlyph, uint16_t> slot_of_glyph{{FullGlyph{}, 0}};
    std::vector<uint8_t> full(glyph_full_bytes);
    std::vector<uint16_t> slots(sjis_two_byte_count, glyph_no_slot);
    int characters = 0;
    int missing = 0;
    for (int index = 0; index < sjis_two_byte_count; index++) {
        uint16_t code = sjis_two_byte_code(index);
        uint8_t bytes[2] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
        uint32_t point = cp932_decode(bytes, 2);
        if (point == 0) continue;
        characters++;
        missing += font[point].empty();
        FullGlyph glyph = full_glyph(font, point);
        auto found = slot_of_glyph.find(glyph);
        if (found == slot_of_glyph.end()) {
            uint16_t slot = static_cast<uint16_t>(slot_of_glyph.size());
            found = slot_of_glyph.emplace(glyph, slot).first;
            full.insert(full.end(), glyph.begin(), glyph.end());
        }
        slots[index] = found->second;
    }
    if (slot_of_glyph.size() >= glyph_no_slot) {
        std::fprintf(stderr, "gen_glyphs: too many glyphs for 16-bit slots\n");
        return 1;
    }

    FILE* file = open_table_source(argv[2], "gen_glyphs");
    write_array(file, "const uint8_t glyph_half_bitmaps[256 * glyph_half_bytes]", half,
                glyph_half_bytes);
    write_array(file, "const uint16_t glyph_full_slots[sjis_two_byte_count]", slots, 16);
    std::fprintf(file, "\nconst int glyph_full_count = %zu;\n", slot_of_glyph.size());
    write_array(file, "const uint8_t glyph_full_bitmaps[]", full, glyph_full_bytes);
    close_table_source(file, argv[2]);
    std::printf(
        "gen_glyphs: %d two-byte characters, %zu distinct glyphs, %d not in the font (blank)\n",
        characters, slot_of_glyph.size(), missing);
    return 0;
}
