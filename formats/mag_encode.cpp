// MAG pictures: the encoder. It tries the copy codes in their fixed order
// and writes the header, the palette, both flag sections and the pixel data
// into the caller's buffer.
#include <cstring>

#include "formats/mag_codec.h"
#include "formats/mag_format.h"

using namespace mag_format;

namespace {

// The machine code and a user name field of 20 bytes, written before the
// comment.
const char machine_code[] = "PC98";
const char user_name[] = "ZireD               ";
const int user_name_length = 20;
const int comment_start = signature_length + 4 + user_name_length;

// Where mag_encode puts each part in out. The pixel data is gathered after
// room for the largest flag B, then moved down behind the real flag B; the
// ring of unit rows and the previous row of flag bytes sit at the very end.
struct EncodeLayout {
    MagSpan span;
    size_t h;  // the header
    size_t flag_a, flag_a_size;
    size_t flag_b;
    size_t pixel_scratch;
    size_t ring;
    size_t last_flags;
    size_t need;
};

size_t even(size_t n) {
    return n + (n & 1);
}

EncodeLayout encode_layout(MagSpan span, int height, size_t comment_length) {
    EncodeLayout l;
    l.span = span;
    l.h = comment_start + comment_length + 1;
    l.flag_a = l.h + header_length + palette_length;
    l.flag_a_size = even(flag_a_bytes_needed(span, height));
    l.flag_b = l.flag_a + l.flag_a_size;
    l.pixel_scratch = l.flag_b + even(size_t(span.flag_bytes) * height);
    l.ring = l.pixel_scratch + size_t(span.units) * 2 * height;
    l.last_flags = l.ring + size_t(ring_rows) * span.units * 2;
    l.need = l.last_flags + span.flag_bytes;
    return l;
}

// Fills one row of units from the picture's dots, with colour 0 for the dots
// of the span outside the picture.
void fill_units(uint8_t* units, const MagSpan& span, const uint8_t* dots, int width) {
    memset(units, 0, size_t(span.units) * 2);
    for (int x = 0; x < width; ++x) {
        int at = x + span.left_dots;
        units[at >> 1] |= at & 1 ? dots[x] : dots[x] << 4;
    }
}

// The first code in encode_order whose source holds the same unit as unit u
// of the row, or 0 for a literal.
int find_code(const uint8_t* ring, const uint8_t* units, int u, const CopySources& sources) {
    const uint8_t* unit = units + 2 * u;
    for (int code : encode_order) {
        if (u < sources.first_unit[code]) continue;
        const uint8_t* from = ring + sources.from[code] + 2 * u;
        if (from[0] == unit[0] && from[1] == unit[1]) return code;
    }
    return 0;
}

// The signature, machine code, user name and comment, then the header with
// the picture's corners (its offsets come last) and the palette.
void write_start(uint8_t* out, const EncodeLayout& l, const char* comment, int x1, int y1, int x2,
                 int y2, const uint8_t levels[16][3]) {
    memcpy(out, mag_signature, signature_length);
    memcpy(out + signature_length, machine_code, 4);
    memcpy(out + signature_length + 4, user_name, user_name_length);
    memcpy(out + comment_start, comment, l.h - 1 - comment_start);
    out[l.h - 1] = comment_end;

    uint8_t* header = out + l.h;
    memset(header, 0, header_length);
    put16(header + 4, x1);
    put16(header + 6, y1);
    put16(header + 8, x2);
    put16(header + 10, y2);
    // Stored as green, red, blue, each level in both nibbles.
    uint8_t* palette = header + header_length;
    for (int i = 0; i < 16; ++i) {
        palette[3 * i] = levels[i][1] * 0x11;
        palette[3 * i + 1] = levels[i][0] * 0x11;
        palette[3 * i + 2] = levels[i][2] * 0x11;
    }
}

}  // namespace

size_t mag_encode_bound(int width, int height, int comment_length) {
    if (width < 1 || width > 0x10000 || height < 1 || height > 0x10000 || comment_length < 0)
        return 0;
    // The span widest for this width starts 7 dots into its first 8.
    MagSpan widest = span_of(7, 7 + width - 1);
    return encode_layout(widest, height, comment_length).need;
}

long mag_encode(const uint8_t* indices, int width, int height, int x1, int y1,
                const uint8_t levels[16][3], const char* comment, uint8_t* out, size_t out_size) {
    if (!indices || !levels || width < 1 || height < 1 || x1 < 0 || y1 < 0 ||
        width > 0x10000 - x1 || height > 0x10000 - y1)
        return mag_bad_data;
    if (!comment) comment = "";
    size_t comment_length = strlen(comment);
    if (memchr(comment, comment_end, comment_length)) return mag_bad_data;
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c)
            if (levels[i][c] > 15) return mag_bad_data;
    for (size_t i = 0; i < size_t(width) * height; ++i)
        if (indices[i] > 15) return mag_bad_data;

    int x2 = x1 + width - 1;
    EncodeLayout l = encode_layout(span_of(x1, x2), height, comment_length);
    if (!out || out_size < l.need) return mag_no_memory;
    write_start(out, l, comment, x1, y1, x2, y1 + height - 1, levels);

    const MagSpan& span = l.span;
    const int row_bytes = span.units * 2;
    uint8_t* flag_a = out + l.flag_a;
    uint8_t* flag_b = out + l.flag_b;
    uint8_t* pixels = out + l.pixel_scratch;
    uint8_t* ring = out + l.ring;
    uint8_t* last_flags = out + l.last_flags;
    memset(flag_a, 0, l.flag_a_size);
    memset(last_flags, 0, span.flag_bytes);
    size_t flag_b_size = 0;
    size_t pixel_size = 0;
    size_t flag_bit = 0;
    CopySources sources;
    int slot = 0;
    for (int row = 0; row < height; ++row) {
        uint8_t* units = ring + ptrdiff_t(slot) * row_bytes;
        fill_units(units, span, indices + size_t(row) * width, width);
        find_copy_sources(&sources, row, slot, row_bytes);
        for (int i = 0; i < span.flag_bytes; ++i, ++flag_bit) {
            int codes = 0;
            for (int u = 2 * i; u < 2 * i + 2; ++u) {
                int code = find_code(ring, units, u, sources);
                if (code == 0) {
                    memcpy(pixels + pixel_size, units + 2 * u, 2);
                    pixel_size += 2;
                }
                codes = codes << 4 | code;
            }
            // Each row of codes goes out as its difference from the row above.
            uint8_t change = uint8_t(codes ^ last_flags[i]);
            last_flags[i] = uint8_t(codes);
            if (change) {
                flag_a[flag_bit >> 3] |= 0x80 >> (flag_bit & 7);
                flag_b[flag_b_size++] = change;
            }
        }
        slot = slot + 1 == ring_rows ? 0 : slot + 1;
    }
    if (flag_b_size & 1) flag_b[flag_b_size++] = 0;
    uint8_t* pixel_data = flag_b + flag_b_size;
    memmove(pixel_data, pixels, pixel_size);

    uint8_t* header = out + l.h;
    put32(header + 12, uint32_t(flag_a - header));
    put32(header + 16, uint32_t(flag_b - header));
    put32(header + 20, uint32_t(flag_b_size));
    put32(header + 24, uint32_t(pixel_data - header));
    put32(header + 28, uint32_t(pixel_size));
    return long(pixel_data + pixel_size - out);
}
