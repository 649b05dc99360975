// The character generator of the text screen: 8x16 glyphs for single-byte
// characters and 16x16 glyphs for two-byte Shift_JIS characters, taken at
// build time from the Japanese glyphs of unifont. Bit 7 of a byte is the
// leftmost dot.
#pragma once
#include <cstdint>

// 16 bytes, one per row. Every code has a glyph; codes without a character
// show blank.
const uint8_t* glyph_half(uint8_t code);
// 32 bytes, two per row (left half first); nullptr for a code that is no
// character.
const uint8_t* glyph_full(uint16_t sjis_code);
