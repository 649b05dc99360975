// Typed text as the machine's key words: what the window and the page type
// goes into the keyboard buffer as the keys of its Shift_JIS bytes.
#pragma once
#include <cstdint>

// The key words of typed text (UTF-8, an input method's included): a
// printable ASCII character with its scan code, any other character as its
// Shift_JIS bytes, one word a byte. Characters without a Shift_JIS form are
// dropped. Gives the number of words written, at most max.
int typed_key_words(const char* utf8, uint16_t* words, int max);
