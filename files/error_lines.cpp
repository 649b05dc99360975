#include "files/error_lines.h"

#include <cstdio>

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

void report_bad_name(const char* name) {
    error_text(sjis("zired: 「"));
    error_text(name);
    error_text(sjis("」はファイル名にできません / \""));
    error_text(name);
    error_text(
        sjis("\" cannot be a file name: it holds half of a two-byte character or a byte "
             "that is no character\n"));
    fflush(stderr);
}

void report_too_large(const char* name) {
    error_text(sjis("zired: "));
    error_text(name);
    error_text(sjis(" はパターンファイルにしては大きすぎます / "));
    error_text(name);
    error_text(" is too large for a pattern file (more than 4 MiB); it is not read\n");
    fflush(stderr);
}
