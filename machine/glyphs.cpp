// The character generator over the glyph tables generated at build time.
#include "machine/glyphs.h"

#include "formats/gen/tables.h"

const uint8_t* glyph_half(uint8_t code) {
    return glyph_half_bitmaps + code * glyph_half_bytes;
}

const uint8_t* glyph_full(uint16_t sjis_code) {
    int index = sjis_two_byte_index(sjis_code);
    if (index < 0 || glyph_full_slots[index] == glyph_no_slot) return nullptr;
    return glyph_full_bitmaps + glyph_full_slots[index] * glyph_full_bytes;
}
