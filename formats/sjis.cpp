// Shift_JIS (CP932) <-> Unicode over the tables generated at build time.
#include "formats/sjis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/gen/tables.h"

namespace {

// The program's own texts in their Shift_JIS form, converted once each and
// found again by the address of the literal.
constexpr int program_text_capacity = 300;
constexpr int program_text_pool_bytes = program_text_capacity * 128;

struct ProgramText {
    const char* utf8;
    const char* sjis;
};

ProgramText program_texts[program_text_capacity];
int program_text_count;
char program_text_pool[program_text_pool_bytes];
int program_text_pool_used;

enum class Conversion { done, bad_text, no_room };

// A bounded output that always keeps room for the closing NUL.
struct Output {
    char* bytes;
    int size;
    int used;
};

bool put(Output& out, const char* bytes, int length) {
    if (out.used + length >= out.size) return false;
    std::memcpy(out.bytes + out.used, bytes, static_cast<size_t>(length));
    out.used += length;
    return true;
}

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at text and its code point in *point, or
// 0 when the sequence is malformed (overlong forms and surrogates included).
int utf8_decode(const unsigned char* text, uint32_t* point) {
    unsigned char first = text[0];
    int length = 0;
    uint32_t value = 0;
    uint32_t lowest = 0;
    if (first < 0x80) {
        *point = first;
        return 1;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, value = first & 0x1F, lowest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, value = first & 0x0F, lowest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, value = first & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // A NUL is no continuation byte, so this never reads past the end.
    for (int i = 1; i < length; i++) {
        if (!is_continuation(text[i])) return 0;
        value = value << 6 | (text[i] & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *point = value;
    return length;
}

int utf8_encode(uint32_t point, char* bytes) {
    if (point < 0x80) {
        bytes[0] = static_cast<char>(point);
        return 1;
    }
    if (point < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | point >> 6);
        bytes[1] = static_cast<char>(0x80 | (point & 0x3F));
        return 2;
    }
    // Every character of the code page lies in the BMP.
    bytes[0] = static_cast<char>(0xE0 | point >> 12);
    bytes[1] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (point & 0x3F));
    return 3;
}

bool is_trail_byte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The length of the Shift_JIS character at text (left bytes remain) and its
// code point in *point, 0 when it forms no character. A lead byte followed by
// a trail byte takes both bytes even when the pair is unassigned, as on the
// machine; a lead byte without one takes only itself.
int sjis_decode(const unsigned char* text, int left, uint32_t* point) {
    if (sjis_lead_byte(text[0])) {
        if (left < 2 || !is_trail_byte(text[1])) {
            *point = 0;
            return 1;
        }
        *point = sjis_to_unicode(static_cast<uint16_t>(text[0] << 8 | text[1]));
        return 2;
    }
    *point = sjis_to_unicode(text[0]);
    return 1;
}

Conversion convert_utf8(const char* utf8, Output& out) {
    if (out.size <= 0) return Conversion::no_room;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(utf8);
    while (*text) {
        uint32_t point = 0;
        int length = utf8_decode(text, &point);
        if (length == 0) return Conversion::bad_text;
        uint16_t code = unicode_to_sjis(point);
        if (code == 0) return Conversion::bad_text;
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code)};
        bool stored = code > 0xFF ? put(out, bytes, 2) : put(out, bytes + 1, 1);
        if (!stored) return Conversion::no_room;
        text += length;
    }
    return Conversion::done;
}

int convert_sjis(const char* sjis_text, int length, char* out, int out_size, bool lossy) {
    const unsigned char* text = reinterpret_cast<const unsigned char*>(sjis_text);
    Output output{out, out_size, 0};
    for (int at = 0; at < length;) {
        uint32_t point = 0;
        int taken = sjis_decode(text + at, length - at, &point);
        char bytes[3 * 2];
        int written = 0;
        if (point != 0) {
            written = utf8_encode(point, bytes);
        } else if (lossy) {
            written = taken;
            std::memset(bytes, '?', static_cast<size_t>(taken));
        } else {
            written = -1;
        }
        if (written < 0 || !put(output, bytes, written)) {
            if (out_size > 0) out[0] = '\0';
            return -1;
        }
        at += taken;
    }
    if (out_size <= 0) return -1;
    out[output.used] = '\0';
    return output.used;
}

}  // namespace

int sjis_lead_byte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int sjis_trail_byte(int byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

uint32_t sjis_to_unicode(uint16_t code) {
    if (code < 0x100) return cp932_single_bytes[code];
    int index = sjis_two_byte_index(code);
    return index < 0 ? 0 : cp932_two_bytes[index];
}

uint16_t unicode_to_sjis(uint32_t code_point) {
    if (code_point == 0 || code_point > 0xFFFF) return 0;
    const uint16_t* begin = cp932_reverse_points;
    const uint16_t* end = cp932_reverse_points + cp932_reverse_count;
    const uint16_t* found = std::lower_bound(begin, end, code_point);
    if (found == end || *found != code_point) return 0;
    return cp932_reverse_codes[found - begin];
}

int utf8_to_sjis(const char* utf8, char* out, int out_size) {
    Output output{out, out_size, 0};
    if (convert_utf8(utf8, output) != Conversion::done) {
        if (out_size > 0) out[0] = '\0';
        return -1;
    }
    out[output.used] = '\0';
    return output.used;
}

int sjis_to_utf8(const char* sjis_text, char* out, int out_size) {
    return convert_sjis(sjis_text, static_cast<int>(std::strlen(sjis_text)), out, out_size, false);
}

int sjis_to_utf8_lossy(const char* sjis_text, int length, char* out, int out_size) {
    return convert_sjis(sjis_text, length, out, out_size, true);
}

const char* sjis(const char* utf8_text) {
    for (int i = 0; i < program_text_count; i++) {
        if (program_texts[i].utf8 == utf8_text) return program_texts[i].sjis;
    }
    // Sized for every text of the program; running out is a fault of the build.
    if (program_text_count == program_text_capacity) {
        std::fprintf(stderr, "sjis: more than %d program texts; raise program_text_capacity\n",
                     program_text_capacity);
        std::abort();
    }
    char* start = program_text_pool + program_text_pool_used;
    Output output{start, program_text_pool_bytes - program_text_pool_used, 0};
    Conversion result = convert_utf8(utf8_text, output);
    if (result == Conversion::bad_text) {
        std::fprintf(stderr, "sjis: the program text \"%s\" has no Shift_JIS form\n", utf8_text);
        std::abort();
    }
    if (result == Conversion::no_room) {
        std::fprintf(stderr,
                     "sjis: the program texts take more than %d bytes; raise "
                     "program_text_pool_bytes\n",
                     program_text_pool_bytes);
        std::abort();
    }
    start[output.used] = '\0';
    program_text_pool_used += output.used + 1;
    program_texts[program_text_count++] = {utf8_text, start};
    return start;
}
