// What the MAG decoder and encoder share about the file: its fixed parts,
// the copy codes, the stored span of a row, and little-endian numbers.
#pragma once
#include <cstddef>
#include <cstdint>

namespace mag_format {

inline constexpr char mag_signature[] = "MAKI02  ";
inline constexpr int signature_length = 8;
inline constexpr uint8_t comment_end = 0x1A;
inline constexpr int header_length = 32;
inline constexpr int palette_length = 16 * 3;

// Screen mode bits of pictures that are not 16-colour pictures.
inline constexpr int mode_8_colors = 0x02;
inline constexpr int mode_digital = 0x04;
inline constexpr int mode_256_colors = 0x80;

// A copy code reaches back 16 rows at most, so the decoder keeps those and
// the row it is building.
inline constexpr int ring_rows = 17;
// Flag A is read through a buffer of this many bytes; flag B and the pixel
// data through one of this size or of a row's worth, whichever is larger.
inline constexpr int read_block = 512;

struct MagCopy {
    int dx, dy;  // units to the left, rows up
};

// Indexed by the code; code 0 is a literal unit.
inline constexpr MagCopy mag_copies[16] = {
    {0, 0}, {1, 0}, {2, 0}, {4, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2},
    {2, 2}, {0, 4}, {1, 4}, {2, 4}, {0, 8}, {1, 8}, {2, 8}, {0, 16},
};

// The encoder tries the codes in this order and takes the first that fits.
inline constexpr int encode_order[15] = {1, 4, 5, 6, 7, 9, 10, 2, 8, 11, 12, 13, 14, 3, 15};

// The stored span of a picture: its left edge aligned down to 8 dots, its
// right edge aligned up, in units of 4 dots and flag bytes of 2 units.
struct MagSpan {
    int left_dots;  // dots of the span left of x1
    int units;
    int flag_bytes;
};

inline MagSpan span_of(int x1, int x2) {
    int xa = x1 & ~7;
    int xb = x2 | 7;
    int units = (xb - xa + 1) / 4;
    return {x1 - xa, units, units / 2};
}

inline uint32_t get16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
inline uint32_t get32(const uint8_t* p) {
    return get16(p) | get16(p + 2) << 16;
}
inline void put16(uint8_t* p, uint32_t value) {
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}
inline void put32(uint8_t* p, uint32_t value) {
    put16(p, value);
    put16(p + 2, value >> 16);
}

// Flag A holds one bit for each flag byte of every row.
inline uint64_t flag_a_bytes_needed(const MagSpan& span, int height) {
    return (uint64_t(span.flag_bytes) * height + 7) / 8;
}

// Where each code finds its source in the ring for one row: the unit at u
// comes from the offset from[code] + 2 * u. A code fits from unit
// first_unit[code] on, and never when it reaches above the first row.
struct CopySources {
    ptrdiff_t from[16];
    int first_unit[16];
};

inline void find_copy_sources(CopySources* s, int row, int slot, int row_bytes) {
    for (int code = 0; code < 16; ++code) {
        const MagCopy& copy = mag_copies[code];
        int source_slot = (slot + ring_rows - copy.dy) % ring_rows;
        s->from[code] = ptrdiff_t(source_slot) * row_bytes - 2 * copy.dx;
        s->first_unit[code] = row >= copy.dy ? copy.dx : INT32_MAX;
    }
}

}  // namespace mag_format
