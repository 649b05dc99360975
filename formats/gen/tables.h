// The layout of the tables generated at build time, shared by their
// generators (gen_cp932, gen_glyphs) and by the code that reads them
// (sjis.cpp, glyphs.cpp).
#pragma once
#include <cstdint>

// A two-byte code is a lead byte (81h..9Fh, E0h..FCh) and a trail byte
// (40h..7Eh, 80h..FCh). The tables hold every such pair at a dense index,
// lead by lead.
constexpr int sjis_lead_count = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
constexpr int sjis_trail_count = (0x7E - 0x40 + 1) + (0xFC - 0x80 + 1);
constexpr int sjis_two_byte_count = sjis_lead_count * sjis_trail_count;

// The dense index of lead << 8 | trail, or -1 when code is no such pair.
inline int sjis_two_byte_index(uint16_t code) {
    int lead = code >> 8;
    int trail = code & 0xFF;
    int row = -1;
    if (lead >= 0x81 && lead <= 0x9F) row = lead - 0x81;
    if (lead >= 0xE0 && lead <= 0xFC) row = lead - 0xE0 + (0x9F - 0x81 + 1);
    int column = -1;
    if (trail >= 0x40 && trail <= 0x7E) column = trail - 0x40;
    if (trail >= 0x80 && trail <= 0xFC) column = trail - 0x80 + (0x7E - 0x40 + 1);
    if (row < 0 || column < 0) return -1;
    return row * sjis_trail_count + column;
}

// The code at a dense index (0 <= index < sjis_two_byte_count).
inline uint16_t sjis_two_byte_code(int index) {
    int row = index / sjis_trail_count;
    int column = index % sjis_trail_count;
    int lead = row <= 0x9F - 0x81 ? 0x81 + row : 0xE0 + row - (0x9F - 0x81 + 1);
    int trail = column <= 0x7E - 0x40 ? 0x40 + column : 0x80 + column - (0x7E - 0x40 + 1);
    return static_cast<uint16_t>(lead << 8 | trail);
}

// cp932_table.cpp. Code points of the single bytes and of the two-byte codes
// (0: no character); every character of the code page lies in the BMP.
extern const uint16_t cp932_single_bytes[256];
extern const uint16_t cp932_two_bytes[sjis_two_byte_count];
// The code the code page gives each code point that has one, sorted by code
// point. Several codes can stand for one code point; this is the one chosen.
extern const int cp932_reverse_count;
extern const uint16_t cp932_reverse_points[];
extern const uint16_t cp932_reverse_codes[];

// glyph_table.cpp. 16 bytes a half-width glyph, one per row.
constexpr int glyph_half_bytes = 16;
constexpr int glyph_full_bytes = 32;
extern const uint8_t glyph_half_bitmaps[256 * glyph_half_bytes];
// The slot in glyph_full_bitmaps of each two-byte code, or glyph_no_slot
// when the code is no character. Codes with the same glyph share a slot.
constexpr uint16_t glyph_no_slot = 0xFFFF;
extern const uint16_t glyph_full_slots[sjis_two_byte_count];
extern const int glyph_full_count;
extern const uint8_t glyph_full_bitmaps[];
