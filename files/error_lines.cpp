#include "files/error_lines.h"

#include <cstdio>

#include "editor/texts.h"
#include "formats/sjis.h"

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
    const char* const values[4] = {first, second, third, fourth};
    const char* text = program_text(line);
    char piece[error_piece_bytes + 2];
    int used = 0;
    for (const char* p = text; *p;) {
        int value = p[0] == '%' && p[1] >= '1' && p[1] <= '4' ? p[1] - '1' : -1;
        int length = sjis_lead_byte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
        if (value >= 0 || used + length > error_piece_bytes) {
            piece[used] = 0;
            error_text(piece);
            used = 0;
        }
        if (value >= 0) {
            if (values[value]) error_text(values[value]);
            p += 2;
            continue;
        }
        for (int i = 0; i < length; i++) piece[used++] = *p++;
    }
    piece[used] = 0;
    error_text(piece);
    fflush(stderr);
}

void report_bad_name(const char* name) {
    error_line(error_bad_name, name);
}

void report_too_large(const char* name) {
    error_line(error_too_large, name);
}
