// Build-time program: writes the Shift_JIS (CP932) <-> Unicode tables of
// formats/gen/tables.h as a C++ source, taken from glibc's CP932 converter.
//
//   gen_cp932 OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cp932_iconv.h"
#include "table_writer.h"
#include "tables.h"

namespace {

// message is a printf format that takes exactly one unsigned conversion, filled from value.
[[noreturn]] void fail(const char* message, unsigned value) {
    std::fprintf(stderr, "gen_cp932: ");
    std::fprintf(stderr, message, value);
    std::fputs("\n", stderr);
    std::exit(1);
}

bool lead_byte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Lead bytes keep the 0 of the fresh vector, since alone they are no character; bytes that
// cp932_decode rejects become 0 too.
std::vector<uint16_t> single_bytes() {
    std::vector<uint16_t> points(256);
    for (int byte = 0; byte < 256; byte++) {
        if (lead_byte(byte)) continue;
        uint8_t bytes[1] = {static_cast<uint8_t>(byte)};
        uint32_t point = cp932_decode(bytes, 1);
        // Checked before the cast, which would silently drop the high bits.
        if (point > 0xFFFF) fail("byte %02Xh lies outside the BMP", byte);
        points[byte] = static_cast<uint16_t>(point);
    }
    // The half-width katakana, which the machine's own character set shares.
    for (int byte = 0xA1; byte <= 0xDF; byte++) {
        // For example, B1h must read as FF61h + 10h = FF71h.
        if (points[byte] != 0xFF61 + (byte - 0xA1))
            fail("byte %02Xh is no half-width katakana", byte);
    }
    return points;
}

// Fills the table in dense index order, so index 0 is code 8140h. Pairs that decode to no
// character hold 0.
std::vector<uint16_t> two_bytes() {
    std::vector<uint16_t> points(sjis_two_byte_count);
    for (int index = 0; index < sjis_two_byte_count; index++) {
        uint16_t code = sjis_two_byte_code(index);
        uint8_t bytes[2] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
        uint32_t point = cp932_decode(bytes, 2);
        if (point > 0xFFFF) fail("code %04Xh lies outside the BMP", code);
        points[index] = static_cast<uint16_t>(point);
    }
    return points;
}

// Reads a code back through the tables just built: below 100h it is a single byte, otherwise a
// pair. A code that is no valid pair gives 0, like one without a character.
uint16_t point_of(uint16_t code, const std::vector<uint16_t>& singles,
                  const std::vector<uint16_t>& pairs) {
    if (code < 0x100) return singles[code];
    int index = sjis_two_byte_index(code);
    return index < 0 ? 0 : pairs[index];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_cp932 OUTPUT.cpp\n");
        return 2;
    }
    std::vector<uint16_t> singles = single_bytes();
    std::vector<uint16_t> pairs = two_bytes();

    // Every code point the converter writes, including those it only writes
    // (the yen sign as 5Ch, the wave dash as 8160h, ...). U+0000 stays out:
    // 0 stands for no character.
    std::vector<uint16_t> reverse_points;
    std::vector<uint16_t> reverse_codes;
    // Going upwards leaves reverse_points sorted, as tables.h promises, and the two vectors stay
    // parallel: entry i of one belongs to entry i of the other.
    for (uint32_t point = 1; point <= 0xFFFF; point++) {
        // Surrogates are no characters of their own.
        if (point >= 0xD800 && point <= 0xDFFF) continue;
        uint16_t code = cp932_encode(point);
        if (code == 0) continue;
        // Asks only that the code reads as some character, not as the same one: the yen sign
        // becomes 5Ch, which reads back as the backslash.
        if (point_of(code, singles, pairs) == 0)
            fail("U+%04X becomes a code that reads back as none", point);
        reverse_points.push_back(static_cast<uint16_t>(point));
        reverse_codes.push_back(code);
    }
    // The opposite direction, for pairs only: a character that can be read must have some code,
    // though it may be another one where several codes share a code point.
    for (uint16_t point : pairs) {
        if (point != 0 && cp932_encode(point) == 0)
            fail("U+%04X reads but cannot be written", point);
    }

    // Counts codes, so a code point reached by two codes counts twice.
    int two_byte_characters = 0;
    for (uint16_t point : pairs) two_byte_characters += point != 0;

    // Opened only after all checks have passed, so a failed check leaves an existing output file
    // untouched.
    FILE* file = open_table_source(argv[1], "gen_cp932");
    write_array(file, "const uint16_t cp932_single_bytes[256]", singles, 16);
    write_array(file, "const uint16_t cp932_two_bytes[sjis_two_byte_count]", pairs, 16);
    // The reverse arrays are declared without a size, so their readers need this count.
    std::fprintf(file, "\nconst int cp932_reverse_count = %zu;\n", reverse_points.size());
    write_array(file, "const uint16_t cp932_reverse_points[]", reverse_points, 16);
    write_array(file, "const uint16_t cp932_reverse_codes[]", reverse_codes, 16);
    // Exits with an error when the file could not be written, so the summary below appears only
    // for a complete table.
    close_table_source(file, argv[1]);
    std::printf("gen_cp932: %d two-byte characters, %zu code points with a code\n",
                two_byte_characters, reverse_points.size());
    return 0;
}
