#include "hosts/live/typed_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint16_t> words_of(const char* utf8, int max = 64) {
    uint16_t words[64];
    int n = typed_key_words(utf8, words, max);
    return std::vector<uint16_t>(words, words + n);
}

TEST(TypedKeys, TypedTextArrivesAsShiftJisKeyWords) {
    // Letters, digits and signs with their scan codes on the PC-98 keyboard.
    EXPECT_EQ(words_of("aZ5 "), (std::vector<uint16_t>{0x1D61, 0x295A, 0x0535, 0x3420}));
    EXPECT_EQ(words_of("-@_"), (std::vector<uint16_t>{0x0B2D, 0x1A40, 0x335F}));
    // A two-byte character as two successive words, half-width katakana as one.
    EXPECT_EQ(words_of("漢ｱ"), (std::vector<uint16_t>{0x008A, 0x00BF, 0x00B1}));
    // Characters without a Shift_JIS form and stray bytes are dropped.
    EXPECT_EQ(words_of("a\xF0\x9F\x98\x80"
                       "b\x80"),
              (std::vector<uint16_t>{0x1D61, 0x2D62}));
    // A character that would not fit whole is not split.
    EXPECT_EQ(words_of("a漢", 2), (std::vector<uint16_t>{0x1D61}));
}

}  // namespace
