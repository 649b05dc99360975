// The pattern file's text: its reader, into the pattern store, and its
// writer, from it.
#include "files/pattern_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "machine/machine.h"

enum {
    keyword_line_bytes = 80,  // at most 79 characters and the NUL
    section_keyword_count = 2,
    keyword_palette = 0,
    keyword_bitdata = 1,
    keyword_none = -1,
    palette_entry_numbers = 4,  // index, R, G, B
    level_count = 16,
    read_block_bytes = 512,
    no_char = -2,        // nothing put back (EOF itself may be)
    number_cap = 10000,  // larger numbers read as this: out of range in any case
};

static const char* const section_keywords[section_keyword_count] = {"palette", "bitdata"};
static const char hex_digits[] = "0123456789ABCDEF";

// The text as the sections read it: one character at a time, one of them put
// back, with the number of the line it is on. It comes from a DOS text
// stream, or from bytes in memory, taken as such a stream takes them.
struct PatternReader {
    FILE* stream;
    const char* bytes;  // without a stream: the text, bytes_left of it still to read
    int bytes_left;
    int mode;
    PatternProblemHandler problem;
    int line;    // the line of the next character, from 1
    int pushed;  // a character put back, or no_char
    int at, end;
    char block[read_block_bytes];
};

// The next block of bytes in memory as a DOS text stream reads a file: CR
// dropped, and Ctrl-Z ending the text.
static int text_from_bytes(PatternReader& r) {
    int n = 0;
    while (r.bytes_left > 0 && n < static_cast<int>(sizeof r.block)) {
        char c = *r.bytes++;
        r.bytes_left--;
        if (c == 0x1A) {
            r.bytes_left = 0;
            break;
        }
        if (c != '\r') r.block[n++] = c;
    }
    return n;
}

static int next_char(PatternReader& r) {
    int c = r.pushed;
    if (c != no_char) {
        r.pushed = no_char;
    } else {
        if (r.at == r.end) {
            r.at = 0;
            r.end = r.stream ? static_cast<int>(fread(r.block, 1, sizeof r.block, r.stream))
                             : text_from_bytes(r);
            if (r.end == 0) return EOF;
        }
        c = static_cast<unsigned char>(r.block[r.at++]);
    }
    if (c == '\n') r.line++;
    return c;
}

static void put_back(PatternReader& r, int c) {
    r.pushed = c;
    if (c == '\n') r.line--;
}

static void report(const PatternReader& r, int problem, int line) {
    if (r.problem) r.problem(problem, line);
}

// The keyword line after a ".", up to its line end (which is consumed).
static int read_keyword(PatternReader& r) {
    char text[keyword_line_bytes];
    int length = 0;
    int too_long = 0;
    for (int c = next_char(r); c != '\n' && c != EOF; c = next_char(r)) {
        if (length < keyword_line_bytes - 1) {
            text[length++] = static_cast<char>(c);
        } else {
            too_long = 1;
        }
    }
    if (too_long) return keyword_none;
    for (int k = 0; k < section_keyword_count; k++) {
        int n = static_cast<int>(strlen(section_keywords[k]));
        if (length == n && memcmp(text, section_keywords[k], static_cast<size_t>(n)) == 0) return k;
    }
    return keyword_none;
}

static int is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer with an optional sign that starts with c; the character
// after it is put back. 0 when there is no digit.
static int read_number(PatternReader& r, int c, int* value) {
    int negative = c == '-';
    if (c == '+' || c == '-') c = next_char(r);
    if (c < '0' || c > '9') {
        put_back(r, c);
        return 0;
    }
    int v = 0;
    for (; c >= '0' && c <= '9'; c = next_char(r)) {
        if (v < number_cap) v = v * 10 + (c - '0');
    }
    put_back(r, c);
    *value = negative ? -v : v;
    return 1;
}

// Palette text that holds no entry is passed over to the end of its line.
// A "/" where a number should be still ends the section.
static void skip_palette_line(PatternReader& r) {
    report(r, problem_not_an_entry, r.line);
    int c = next_char(r);
    if (c != '/') {
        while (c != '\n' && c != EOF) c = next_char(r);
    }
    put_back(r, c);
}

// " %d, %d, %d, %d": white space may come before each number (line ends
// too), none between a number and its comma.
static void read_palette_entry(PatternReader& r) {
    int values[palette_entry_numbers];
    int entry_line = r.line;
    for (int k = 0; k < palette_entry_numbers; k++) {
        int c = next_char(r);
        while (is_space(c)) c = next_char(r);
        if (k == 0) {
            if (c == '/' || c == EOF) {
                put_back(r, c);
                return;
            }
            entry_line = r.line;
        }
        if (!read_number(r, c, &values[k])) return skip_palette_line(r);
        if (k == palette_entry_numbers - 1) break;
        c = next_char(r);
        if (c != ',') {
            put_back(r, c);
            return skip_palette_line(r);
        }
    }
    for (int v : values) {
        if (v < 0 || v >= level_count) return report(r, problem_out_of_range, entry_line);
    }
    if (r.mode == read_images) return;
    for (int k = 0; k < 3; k++) {
        pattern_set.palette[values[0]][k] = static_cast<int16_t>(values[k + 1]);
    }
}

static void read_palette_section(PatternReader& r) {
    for (;;) {
        int c = next_char(r);
        if (c == '/' || c == EOF) return;
        if (c == '\n') continue;
        put_back(r, c);
        read_palette_entry(r);
    }
}

static int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Row y of a character: the text up to its line end, of which the first 32
// characters are the dots x = 0..31. 0 when the text ends before the row.
static int read_row(PatternReader& r, CharImage& image, int y) {
    int row_line = r.line;
    int length = 0;
    int non_hex = 0;
    for (;;) {
        int c = next_char(r);
        if (c == '\n') break;
        if (c == EOF) {
            if (length == 0) return 0;
            break;
        }
        if (length < char_side) {
            int v = hex_value(c);
            if (v < 0) non_hex = 1;
            image.dots[length * char_side + y] = static_cast<uint8_t>(v < 0 ? 0 : v);
        }
        if (length <= char_side) length++;
    }
    for (int x = length; x < char_side; x++) image.dots[x * char_side + y] = 0;
    if (non_hex) report(r, problem_non_hex_digit, row_line);
    if (length < char_side) report(r, problem_short_row, row_line);
    if (length > char_side) report(r, problem_long_row, row_line);
    return 1;
}

// Slots 0..26 in turn, each read whole before it is stored, so that a
// character the file cuts short leaves its slot as it was. 1 when the
// section ended with its 27th character, at the start of a line.
static int read_bitdata_section(PatternReader& r) {
    CharImage image;
    for (int slot = 0; slot < file_char_count; slot++) {
        int c = next_char(r);
        while (c == '\n') c = next_char(r);
        if (c == '/' || c == EOF) return 0;
        put_back(r, c);
        int char_line = r.line;
        for (int y = 0; y < char_side; y++) {
            if (!read_row(r, image, y)) {
                report(r, problem_cut_short, char_line);
                return 0;
            }
        }
        pattern_set.char_images[slot] = image;
    }
    return 1;
}

// What every reading does, whatever the text comes from.
static void read_sections(PatternReader& r) {
    r.line = 1;
    r.pushed = no_char;
    r.at = r.end = 0;
    // The top level looks only for the "." that starts a keyword line. A
    // line of it that holds nothing but a row's digits is a row no section
    // takes (after the 27th character, say).
    int sections = 0;
    int row_digits = 0;  // hex digits since the line began, -1 once it held anything else
    for (int c = next_char(r);; c = next_char(r)) {
        if (c == '\n' || c == EOF) {
            // A palette file's own bitdata is passed over on purpose.
            if (row_digits >= char_side && r.mode != read_palette) {
                report(r, problem_stray_row, r.line - (c == '\n'));
            }
            row_digits = 0;
            if (c == EOF) break;
            continue;
        }
        if (c != '.') {
            if (row_digits >= 0) row_digits = hex_value(c) >= 0 ? row_digits + 1 : -1;
            continue;
        }
        int keyword_line = r.line;
        int keyword = read_keyword(r);
        // A keyword line ends with its line end; what a section leaves of
        // its last line is no row.
        row_digits = 0;
        if (keyword == keyword_palette) {
            read_palette_section(r);
            row_digits = -1;
            sections++;
        } else if (keyword == keyword_bitdata) {
            if (r.mode == read_palette || !read_bitdata_section(r)) row_digits = -1;
            sections++;
        } else {
            report(r, problem_unknown_keyword, keyword_line);
        }
    }
    if (sections == 0) report(r, problem_no_section, 1);
}

int read_pattern_file(const char* path, int mode, PatternProblemHandler problem) {
    // Gigabytes would take seconds to read and become as large a backup.
    if (dos_file_bytes(path) > pattern_file_max_bytes) {
        errno = EFBIG;
        return 0;
    }
    FILE* f = dos_fopen(path, "r");
    if (!f) return 0;
    PatternReader r;
    r.stream = f;
    r.bytes = nullptr;
    r.bytes_left = 0;
    r.mode = mode;
    r.problem = problem;
    read_sections(r);
    // A name that opens but cannot be read (a directory) has no pattern.
    int read = !ferror(f);
    fclose(f);
    return read;
}

// The text of a save as the file holds it, DOS line ends and all.
struct TextOut {
    char* at;
    char* end;
    int overflow;
};

static void put_text(TextOut& out, const char* text) {
    for (; *text; text++) {
        if (*text == '\n') {
            if (out.at == out.end) break;
            *out.at++ = '\r';
        }
        if (out.at == out.end) break;
        *out.at++ = *text;
    }
    if (*text) out.overflow = 1;
}

int format_pattern_text(char* out, int size) {
    int count = save_count;
    if (count < 0) count = 0;
    if (count > file_char_count) count = file_char_count;
    TextOut text = {out, out + size, 0};
    put_text(text, "\n.palette\n\n");
    for (int i = 0; i < level_count; i++) {
        const int16_t* rgb = pattern_set.palette[i];
        char line[32];
        snprintf(line, sizeof line, "%2d,%2d,%2d,%2d\n", i, rgb[0], rgb[1], rgb[2]);
        put_text(text, line);
    }
    put_text(text, "\n/\n\n.bitdata\n\n");
    char row[char_side + 2];
    for (int slot = 0; slot < count; slot++) {
        // The file holds rows, the store columns.
        for (int y = 0; y < char_side; y++) {
            for (int x = 0; x < char_side; x++) row[x] = hex_digits[char_dot(slot, x, y) & 15];
            row[char_side] = '\n';
            row[char_side + 1] = 0;
            put_text(text, row);
        }
        put_text(text, "\n");
    }
    put_text(text, "/\n");
    return text.overflow ? -1 : static_cast<int>(text.at - out);
}

// The set as it was while a text is checked, and the text the check formats.
static PatternSet kept_set;
static char check_text[pattern_text_max_bytes];

int pattern_text_is_clean(const char* text, int length) {
    const int step = pattern_text_bytes(1) - pattern_text_bytes(0);
    if (length < pattern_text_bytes(0) || length > pattern_text_max_bytes ||
        (length - pattern_text_bytes(0)) % step != 0) {
        return 0;
    }
    // Read into the store itself, which is as it was again afterwards.
    kept_set = pattern_set;
    int16_t kept_count = save_count;
    PatternReader r;
    r.stream = nullptr;
    r.bytes = text;
    r.bytes_left = length;
    r.mode = read_palette_and_images;
    r.problem = nullptr;
    read_sections(r);
    save_count = static_cast<int16_t>((length - pattern_text_bytes(0)) / step);
    int same = format_pattern_text(check_text, sizeof check_text) == length &&
               memcmp(check_text, text, static_cast<size_t>(length)) == 0;
    pattern_set = kept_set;
    save_count = kept_count;
    return same;
}
