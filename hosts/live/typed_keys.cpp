// Typed text turned into Shift_JIS key words.
#include "hosts/live/typed_keys.h"

#include "formats/sjis.h"
#include "machine/key_codes.h"

// The length of the UTF-8 character at p, or 1 for a stray byte.
static int utf8_length(const unsigned char* p) {
    int n = p[0] < 0x80         ? 1
            : (p[0] >> 5) == 6  ? 2
            : (p[0] >> 4) == 14 ? 3
            : (p[0] >> 3) == 30 ? 4
                                : 1;
    // The terminating NUL is no continuation byte, so a character cut off by the end of the text
    // counts as a stray byte and nothing past the NUL is read.
    for (int i = 1; i < n; i++) {
        if ((p[i] & 0xC0) != 0x80) return 1;
    }
    return n;
}

int typed_key_words(const char* utf8, uint16_t* words, int max) {
    int count = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        int n = utf8_length(p);
        char one[5] = {0};
        for (int i = 0; i < n; i++) one[i] = static_cast<char>(p[i]);
        p += n;
        char bytes[4];
        int length = utf8_to_sjis(one, bytes, sizeof bytes);
        if (length <= 0) continue;
        // A character goes in whole or not at all: with one place left, a two-byte character ends
        // the text.
        if (count + length > max) break;
        uint16_t word = length == 1 ? key_word_of_char(static_cast<unsigned char>(bytes[0])) : 0;
        if (word) {
            words[count++] = word;
            continue;
        }
        // A single byte without a key word of its own comes here too, as a loop of one.
        for (int i = 0; i < length; i++) {
            words[count++] = key_word_of_typed_byte(static_cast<uint8_t>(bytes[i]));
        }
    }
    return count;
}
