// MAG pictures: the header reader, the decoder and the encoder. Nothing here
// allocates; every buffer belongs to the caller.
#include "platform/mag_codec.h"

#include <cstring>

namespace {

const char mag_signature[] = "MAKI02  ";
const int signature_length = 8;
const uint8_t comment_end = 0x1A;
const int header_length = 32;
const int palette_length = 16 * 3;

// Screen mode bits of pictures that are not 16-colour pictures.
const int mode_8_colors = 0x02;
const int mode_digital = 0x04;
const int mode_256_colors = 0x80;

// A copy code reaches back 16 rows at most, so the decoder keeps those and
// the row it is building.
const int ring_rows = 17;
// Flag A is read through a buffer of this many bytes; flag B and the pixel
// data through one of this size or of a row's worth, whichever is larger.
const int read_block = 512;

struct MagCopy {
    int dx, dy;  // units to the left, rows up
};

// Indexed by the code; code 0 is a literal unit.
const MagCopy mag_copies[16] = {
    {0, 0}, {1, 0}, {2, 0}, {4, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2},
    {2, 2}, {0, 4}, {1, 4}, {2, 4}, {0, 8}, {1, 8}, {2, 8}, {0, 16},
};

// The encoder tries the codes in this order and takes the first that fits.
const int encode_order[15] = {1, 4, 5, 6, 7, 9, 10, 2, 8, 11, 12, 13, 14, 3, 15};

// The stored span of a picture: its left edge aligned down to 8 dots, its
// right edge aligned up, in units of 4 dots and flag bytes of 2 units.
struct MagSpan {
    int left_dots;  // dots of the span left of x1
    int units;
    int flag_bytes;
};

MagSpan span_of(int x1, int x2) {
    int xa = x1 & ~7;
    int xb = x2 | 7;
    int units = (xb - xa + 1) / 4;
    return {x1 - xa, units, units / 2};
}

uint32_t get16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
uint32_t get32(const uint8_t* p) {
    return get16(p) | get16(p + 2) << 16;
}
void put16(uint8_t* p, uint32_t value) {
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}
void put32(uint8_t* p, uint32_t value) {
    put16(p, value);
    put16(p + 2, value >> 16);
}

// Reads at most count bytes, trusting the source no further than count.
int source_read(const MagSource& source, uint64_t offset, uint8_t* buffer, int count) {
    if (offset > UINT32_MAX) return 0;
    int got = source.read(source.context, uint32_t(offset), buffer, count);
    return got < 0 ? 0 : got > count ? count : got;
}

int memory_read(void* context, uint32_t offset, uint8_t* buffer, int count) {
    const MagMemory* memory = static_cast<const MagMemory*>(context);
    if (offset >= memory->size || count <= 0) return 0;
    size_t left = memory->size - offset;
    size_t n = left < size_t(count) ? left : size_t(count);
    memcpy(buffer, memory->data + offset, n);
    return int(n);
}

// True when the bytes [offset, offset + size) all lie inside the file: the
// source gives its last byte.
bool section_in_file(const MagSource& source, uint64_t offset, uint64_t size) {
    if (offset + size > UINT32_MAX) return false;
    if (size == 0) return true;
    uint8_t last;
    return source_read(source, offset + size - 1, &last, 1) == 1;
}

uint64_t flag_a_bytes_needed(const MagSpan& span, int height) {
    return (uint64_t(span.flag_bytes) * height + 7) / 8;
}

bool frame_is_valid(const MagHeader& h) {
    return 0 <= h.x1 && h.x1 <= h.x2 && h.x2 <= 0xFFFF && 0 <= h.y1 && h.y1 <= h.y2 &&
           h.y2 <= 0xFFFF && h.width == h.x2 - h.x1 + 1 && h.height == h.y2 - h.y1 + 1;
}

// One section of the file, read forward through a buffer of its own.
struct SectionReader {
    const MagSource* source;
    uint64_t next;  // file offset of the next byte to fetch
    uint32_t left;  // bytes of the section not fetched yet
    uint8_t* buffer;
    int capacity;
    const uint8_t* at;
    const uint8_t* end;
};

// The buffer starts zeroed, so that the rows' reads ahead of a short section
// never see memory that was not written.
uint8_t* open_section(SectionReader* r, const MagSource& source, uint32_t offset, uint32_t size,
                      uint8_t* buffer, int capacity) {
    memset(buffer, 0, capacity);
    *r = {&source, offset, size, buffer, capacity, buffer, buffer};
    return buffer + capacity;
}

// Keeps the bytes not read yet and tops the buffer up from the section.
void refill(SectionReader* r) {
    int kept = int(r->end - r->at);
    memmove(r->buffer, r->at, kept);
    int want = r->capacity - kept;
    if (uint32_t(want) > r->left) want = int(r->left);
    int got = want > 0 ? source_read(*r->source, r->next, r->buffer + kept, want) : 0;
    // A file that ends inside the section ends the section there.
    r->left = got < want ? 0 : r->left - got;
    r->next += got;
    r->at = r->buffer;
    r->end = r->buffer + kept + got;
}

// Before a row: makes the buffer hold the most bytes that the row can take,
// or all that the section has left. The row then reads without checks, and
// has run out of the section when it ends past the buffer's end.
void top_up(SectionReader* r, int row_most) {
    if (r->end - r->at < row_most) refill(r);
}

// The flag A bits not used yet of the byte read last.
struct FlagBits {
    uint8_t byte;
    int left;
};

// Where each code finds its source in the ring for one row: the unit at u
// comes from the offset from[code] + 2 * u. A code fits from unit
// first_unit[code] on, and never when it reaches above the first row.
struct CopySources {
    ptrdiff_t from[16];
    int first_unit[16];
};

void find_copy_sources(CopySources* s, int row, int slot, int row_bytes) {
    for (int code = 0; code < 16; ++code) {
        const MagCopy& copy = mag_copies[code];
        int source_slot = (slot + ring_rows - copy.dy) % ring_rows;
        s->from[code] = ptrdiff_t(source_slot) * row_bytes - 2 * copy.dx;
        s->first_unit[code] = row >= copy.dy ? copy.dx : INT32_MAX;
    }
}

// Applies one row of flag A bits and flag B bytes to the flag row. The read
// positions live in locals: stores through uint8_t pointers would otherwise
// make the compiler reload them for every byte.
bool update_flags(uint8_t* flags, int flag_bytes, FlagBits* bits, SectionReader* flag_a,
                  SectionReader* flag_b) {
    top_up(flag_b, flag_bytes);
    const uint8_t* at = flag_b->at;
    uint8_t byte = bits->byte;
    int left = bits->left;
    for (int i = 0; i < flag_bytes;) {
        if (left == 0) {
            if (flag_a->at == flag_a->end) {
                refill(flag_a);
                if (flag_a->at == flag_a->end) return false;
            }
            byte = *flag_a->at++;
            left = 8;
        }
        // Bits still to come that are all 0 leave their flag bytes as they are.
        if (byte == 0) {
            int skip = left < flag_bytes - i ? left : flag_bytes - i;
            i += skip;
            left -= skip;
            continue;
        }
        int bit = byte >> 7;
        flags[i] ^= *at & -bit;
        at += bit;
        byte <<= 1;
        --left;
        ++i;
    }
    *bits = {byte, left};
    if (at > flag_b->end) return false;
    flag_b->at = at;
    return true;
}

// False when a code of the row points above the first row or left of the
// row's start. Only the first four units can reach left of the start, and
// only the first 16 rows above the picture.
bool codes_fit(const uint8_t* flags, int flag_bytes, int row) {
    for (int u = 0; u < 4 && u < 2 * flag_bytes; ++u) {
        int code = u & 1 ? flags[u >> 1] & 0x0F : flags[u >> 1] >> 4;
        if (mag_copies[code].dx > u) return false;
    }
    if (row >= 16) return true;
    for (int i = 0; i < flag_bytes; ++i)
        if (mag_copies[flags[i] >> 4].dy > row || mag_copies[flags[i] & 0x0F].dy > row)
            return false;
    return true;
}

// Builds one row of units in the ring from the codes of its flag row, which
// codes_fit has checked: a literal takes the next unit of the pixel data, any
// other code copies. The pixel buffer lies in the same work memory as the
// ring, so either source is an offset from the ring, picked without a branch.
bool decode_units(uint8_t* ring, uint8_t* row, const uint8_t* flags, int flag_bytes,
                  const CopySources& sources, SectionReader* pixels) {
    top_up(pixels, 4 * flag_bytes);
    ptrdiff_t literal = pixels->at - ring;
    for (int i = 0; i < flag_bytes; ++i) {
        int codes[2] = {flags[i] >> 4, flags[i] & 0x0F};
        for (int half = 0; half < 2; ++half) {
            int u = 2 * i + half;
            ptrdiff_t copy = sources.from[codes[half]] + 2 * u;
            bool is_literal = codes[half] == 0;
            memcpy(row + 2 * u, ring + (is_literal ? literal : copy), 2);
            literal += is_literal ? 2 : 0;
        }
    }
    if (ring + literal > pixels->end) return false;
    pixels->at = ring + literal;
    return true;
}

// One colour index a dot, high nibble first.
void unpack_dots(uint8_t* dots, const uint8_t* bytes, int count) {
    for (int k = 0; k < count; ++k) {
        dots[2 * k] = bytes[k] >> 4;
        dots[2 * k + 1] = bytes[k] & 0x0F;
    }
}

// The read buffers of flag B and the pixel data hold at least one row's worth.
int flag_b_capacity(const MagSpan& span) {
    return span.flag_bytes > read_block ? span.flag_bytes : read_block;
}
int pixel_capacity(const MagSpan& span) {
    return 2 * span.units > read_block ? 2 * span.units : read_block;
}

}  // namespace

MagSource mag_memory_source(MagMemory* memory) {
    return {memory_read, memory};
}

int mag_read_header(const MagSource& source, MagHeader* header) {
    uint8_t block[header_length + palette_length];
    if (source_read(source, 0, block, signature_length) != signature_length ||
        memcmp(block, mag_signature, signature_length) != 0)
        return mag_bad_data;

    // Shift_JIS text never holds 0x1A, so the first one ends the comment.
    uint64_t h = 0;
    for (uint64_t at = signature_length; h == 0;) {
        int got = source_read(source, at, block, sizeof block);
        if (got == 0) return mag_bad_data;
        const void* end = memchr(block, comment_end, got);
        if (end) h = at + (static_cast<const uint8_t*>(end) - block) + 1;
        at += got;
    }
    if (source_read(source, h, block, sizeof block) != int(sizeof block)) return mag_bad_data;

    MagHeader m = {};
    m.screen_mode = block[3];
    if (m.screen_mode & (mode_8_colors | mode_digital | mode_256_colors)) return mag_bad_data;
    m.x1 = int(get16(block + 4));
    m.y1 = int(get16(block + 6));
    m.x2 = int(get16(block + 8));
    m.y2 = int(get16(block + 10));
    if (m.x1 > m.x2 || m.y1 > m.y2) return mag_bad_data;
    m.width = m.x2 - m.x1 + 1;
    m.height = m.y2 - m.y1 + 1;

    uint32_t flag_a = get32(block + 12);
    uint32_t flag_b = get32(block + 16);
    uint32_t flag_b_size = get32(block + 20);
    uint32_t pixels = get32(block + 24);
    uint32_t pixel_size = get32(block + 28);
    // The sections follow the palette, flag A ends where flag B starts, and
    // the pixel data lies clear of both flags.
    const uint32_t first_free = header_length + palette_length;
    if (flag_a < first_free || flag_b < flag_a || pixels < first_free) return mag_bad_data;
    if (flag_b - flag_a < flag_a_bytes_needed(span_of(m.x1, m.x2), m.height)) return mag_bad_data;
    uint64_t flags_end = uint64_t(flag_b) + flag_b_size;
    if (pixel_size != 0 && pixels < flags_end && uint64_t(pixels) + pixel_size > flag_a)
        return mag_bad_data;
    if (!section_in_file(source, h + flag_a, flag_b - flag_a) ||
        !section_in_file(source, h + flag_b, flag_b_size) ||
        !section_in_file(source, h + pixels, pixel_size))
        return mag_bad_data;
    m.flag_a_offset = uint32_t(h + flag_a);
    m.flag_a_size = flag_b - flag_a;
    m.flag_b_offset = uint32_t(h + flag_b);
    m.flag_b_size = flag_b_size;
    m.pixel_offset = uint32_t(h + pixels);
    m.pixel_size = pixel_size;

    // Stored as green, red, blue.
    const uint8_t* palette = block + header_length;
    for (int i = 0; i < 16; ++i) {
        m.palette[i][0] = palette[3 * i + 1];
        m.palette[i][1] = palette[3 * i];
        m.palette[i][2] = palette[3 * i + 2];
    }
    *header = m;
    return mag_ok;
}

size_t mag_work_size(const MagHeader& header) {
    if (!frame_is_valid(header)) return 0;
    MagSpan span = span_of(header.x1, header.x2);
    size_t ring = size_t(ring_rows) * span.units * 2;
    size_t dots = size_t(span.units) * 4;
    return ring + span.flag_bytes + dots + read_block + flag_b_capacity(span) +
           pixel_capacity(span);
}

int mag_decode(const MagSource& source, const MagHeader& header, uint8_t* work, size_t work_size,
               MagRowSink sink, void* context) {
    if (!frame_is_valid(header)) return mag_bad_data;
    if (!work || work_size < mag_work_size(header)) return mag_no_memory;
    MagSpan span = span_of(header.x1, header.x2);
    const int row_bytes = span.units * 2;
    uint8_t* ring = work;
    uint8_t* prev = ring + size_t(ring_rows) * row_bytes;
    uint8_t* dots = prev + span.flag_bytes;
    uint8_t* buffer = dots + size_t(span.units) * 4;
    SectionReader flag_a, flag_b, pixels;
    buffer =
        open_section(&flag_a, source, header.flag_a_offset, header.flag_a_size, buffer, read_block);
    buffer = open_section(&flag_b, source, header.flag_b_offset, header.flag_b_size, buffer,
                          flag_b_capacity(span));
    open_section(&pixels, source, header.pixel_offset, header.pixel_size, buffer,
                 pixel_capacity(span));
    memset(prev, 0, span.flag_bytes);

    // Flag A is one stream of bits over the whole picture, most significant
    // bit first.
    FlagBits bits = {0, 0};
    CopySources sources;
    int slot = 0;
    for (int row = 0; row < header.height; ++row) {
        if (!update_flags(prev, span.flag_bytes, &bits, &flag_a, &flag_b)) return mag_bad_data;
        uint8_t* units = ring + ptrdiff_t(slot) * row_bytes;
        find_copy_sources(&sources, row, slot, row_bytes);
        if (!codes_fit(prev, span.flag_bytes, row)) return mag_bad_data;
        if (!decode_units(ring, units, prev, span.flag_bytes, sources, &pixels))
            return mag_bad_data;
        unpack_dots(dots, units, row_bytes);
        sink(context, row, dots + span.left_dots, header.width);
        slot = slot + 1 == ring_rows ? 0 : slot + 1;
    }
    return mag_ok;
}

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
