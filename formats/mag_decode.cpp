// MAG pictures: the header reader and the decoder. Nothing here allocates;
// every buffer belongs to the caller.
#include <cstring>

#include "formats/mag_codec.h"
#include "formats/mag_format.h"

using namespace mag_format;

namespace {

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
