// Shift_JIS (CP932) text, as the machine and its files hold it, and its
// Unicode counterpart on the host. The tables are generated at build time.
#pragma once
#include <cstdint>

// 1 for the first byte of a two-byte character (81h..9Fh, E0h..FCh).
int sjis_lead_byte(int byte);
// 1 for a byte that can follow a first byte (40h..7Eh, 80h..FCh).
int sjis_trail_byte(int byte);

// A character code: a single byte (00h..FFh) or lead << 8 | trail.
// 0 when the code stands for no character.
uint32_t sjis_to_unicode(uint16_t code);
// 0 when the code point has no Shift_JIS form (U+0000 itself is 0 too).
uint16_t unicode_to_sjis(uint32_t code_point);

// Whole NUL-terminated strings. Both give the number of bytes written to out
// (a NUL follows them), or -1 when the text cannot be converted or does not
// fit into out_size bytes with its NUL; out then holds the empty string.
int utf8_to_sjis(const char* utf8, char* out, int out_size);
int sjis_to_utf8(const char* sjis, char* out, int out_size);
// The same for length bytes of Shift_JIS that need not be NUL-terminated; a
// byte that forms no character becomes "?" instead of failing the conversion.
int sjis_to_utf8_lossy(const char* sjis, int length, char* out, int out_size);

// The Shift_JIS form of one of the program's own texts, written in the source
// as UTF-8. Each text is converted once; the result stays valid for the run.
const char* sjis(const char* utf8_text);
