#include "files/error_lines.h"

#include <cstdint>
#include <cstdio>

#include "editor/texts.h"
#include "formats/sjis.h"
#include "machine/machine.h"

enum { error_piece_bytes = 256 };

// A piece at a time, never cut inside a two-byte character, so that a text
// of any length gets through whole.
void error_text(const char* sjis_text) {
    char utf8[4 * error_piece_bytes + 8];
    const char* text = sjis_text;
    while (*text) {
        int n = 0;
        while (text[n] && n < error_piece_bytes) {
            n += sjis_lead_byte(static_cast<unsigned char>(text[n])) && text[n + 1] ? 2 : 1;
        }
        int written = sjis_to_utf8_lossy(text, n, utf8, sizeof utf8);
        if (written > 0) fwrite(utf8, 1, static_cast<size_t>(written), stderr);
        text += n;
    }
}

void error_line(TextId line, const char* first, const char* second, const char* third,
                const char* fourth) {
    // Room for four paths and the text around them.
    static char filled[4 * dos_path_bytes + 2048];
    text_with_values(line, filled, sizeof filled, first, second, third, fourth);
    error_text(filled);
    fflush(stderr);
}

// The texts told in the host's dialog this run, by a hash of each.
enum { told_limit = 32 };
static uint64_t told_texts[told_limit];
static int told_count;

static int told_before(const char* text) {
    uint64_t h = 14695981039346656037ull;
    for (const char* p = text; *p; p++) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    for (int i = 0; i < told_count; i++) {
        if (told_texts[i] == h) return 1;
    }
    if (told_count < told_limit) told_texts[told_count++] = h;
    return 0;
}

void error_line_told(TextId line, const char* first, const char* second, const char* third,
                     const char* fourth) {
    static char filled[4 * dos_path_bytes + 2048];
    int length = text_with_values(line, filled, sizeof filled, first, second, third, fourth);
    error_text(filled);
    fflush(stderr);
    if (told_before(filled)) return;
    if (length > 0 && filled[length - 1] == '\n') filled[length - 1] = 0;
    HostQuestion notice = {program_text(notice_title), filled, {program_text(notice_ok)}, 1};
    host_tell(notice);
}

void report_bad_name(const char* name) {
    error_line(error_bad_name, name);
}

void report_too_large(const char* name) {
    error_line(error_too_large, name);
}
