// The language of the run and its texts, converted to Shift_JIS once, before
// the program starts.
#include "editor/texts.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "machine/machine.h"

// One pool holds both languages, terminators included; a table that outgrows it ends the run in
// convert_table.
enum { text_pool_bytes = 16 * 1024 };

// Filled front to back and not changed after that, so the pointers handed out stay valid for the
// whole run.
static char text_pool[text_pool_bytes];
// Pointers into text_pool. As static storage these start out null, and convert_table relies on
// that: null means "not yet given".
static const char* language_texts[language_count][text_count];
// A constant initialiser, so the value is in place before any code runs.
static Language chosen_language = language_japanese;

// Each language's table names every text once; a table that does not is a
// fault of the build, found by the first run.
static void convert_table(Language language, const TextTable& table, int* pool_used) {
    for (int i = 0; i < table.count; i++) {
        const TextRow& row = table.rows[i];
        char* out = text_pool + *pool_used;
        // The room passed is what is left of the pool, not its full size.
        int n = utf8_to_sjis(row.utf8, out, text_pool_bytes - *pool_used);
        // The second half catches an id named twice in one table: its slot was filled by the
        // earlier row.
        if (n < 0 || language_texts[language][row.id]) {
            fprintf(stderr, "texts: the text \"%s\" has no Shift_JIS form, no room or a twin\n",
                    row.utf8);
            abort();
        }
        // The pool advances by n + 1 to leave room for the terminator, so a text of 4 bytes takes
        // 5.
        language_texts[language][row.id] = out;
        *pool_used += n + 1;
    }
    // The loop above cannot notice an id that no row names; this pass finds the slots still null.
    for (int id = 0; id < text_count; id++) {
        if (!language_texts[language][id]) {
            fprintf(stderr, "texts: language %d has no text %d\n", language, id);
            abort();
        }
    }
}

// Runs during static initialisation. Both tables are built from constants, so they are already in
// place whatever the order of the source files. The shared counter makes the English texts follow
// the Japanese ones in the pool.
static const int texts_ready = [] {
    int used = 0;
    convert_table(language_japanese, japanese_texts, &used);
    convert_table(language_english, english_texts, &used);
    return 1;
}();

void choose_language() {
    const char* lang = dos_getenv("ZIRED_LANG");
    // The match is exact: an unset variable, "EN" or any other word gives Japanese.
    use_language(lang && strcmp(lang, "en") == 0 ? language_english : language_japanese);
}

void use_language(Language language) {
    chosen_language = language;
}

Language current_language() {
    return chosen_language;
}

const char* program_text(TextId id) {
    return language_text(chosen_language, id);
}

const char* language_text(Language language, TextId id) {
    // texts_ready is still 0 if another file's static initialiser asks for a text before the
    // conversion has run, and the assert then stops it.
    assert(texts_ready && id >= 0 && id < text_count);
    return language_texts[language][id];
}

int text_with_values(TextId id, char* out, int size, const char* first, const char* second,
                     const char* third, const char* fourth) {
    const char* const values[4] = {first, second, third, fourth};
    int used = 0;
    // Bytes of a piece that fit whole, characters of two bytes kept whole.
    auto put = [&](const char* piece, size_t length) {
        for (size_t i = 0; i < length;) {
            // A lead byte that ends the piece has no partner and counts as one byte, which keeps
            // the copy inside the piece.
            int n = sjis_lead_byte(static_cast<unsigned char>(piece[i])) && i + 1 < length ? 2 : 1;
            // One byte stays free for the terminator. With size 8 and used 6, a two-byte character
            // gives 6 + 2 >= 8 and is left out, while a one-byte character still fits.
            if (used + n >= size) return;
            memcpy(out + used, piece + i, static_cast<size_t>(n));
            used += n;
            i += static_cast<size_t>(n);
        }
    };
    const char* text = program_text(id);
    for (const char* p = text; *p;) {
        // Only %1 to %4 are placeholders; something like %s or %5 is copied as it stands.
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '4') {
            const char* value = values[p[1] - '1'];
            // A placeholder whose value is null vanishes from the result. A value is copied
            // without being scanned, so a file name containing "%1" stays as it is.
            if (value) put(value, strlen(value));
            p += 2;
            continue;
        }
        // The test of p[1] keeps a lone lead byte at the end of the text from carrying p past the
        // terminator.
        int n = sjis_lead_byte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
        put(p, static_cast<size_t>(n));
        p += n;
    }
    // With size 0 nothing is written, not even the terminator, and the result is 0.
    if (size > 0) out[used] = 0;
    return used;
}
