/*
 * Checks the font lookup for half-width and full-width characters by the shape of the bitmaps
 * rather than by exact dots. A half glyph is looked up by one byte and always gives a bitmap,
 * blank where there is no character; a full glyph is looked up by a Shift_JIS code and gives null
 * instead. The conversion to Unicode serves as the reference for which codes exist.
 */
#include "machine/glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>

#include "formats/sjis.h"

namespace {

// Sixteen rows of one byte; a full glyph has two bytes a row, the left half first.
constexpr int half_bytes = 16;
constexpr int full_bytes = 32;

bool blank(const uint8_t* glyph, int bytes) {
    for (int i = 0; i < bytes; i++) {
        if (glyph[i] != 0) return false;
    }
    return true;
}

int dots(uint8_t byte) {
    return __builtin_popcount(byte);
}

TEST(Glyphs, CharactersShowAndBlanksDoNot) {
    for (int code : {0x41 /* A */, 0x30 /* 0 */, 0xB1 /* ｱ */, 0xDF /* ﾟ */}) {
        EXPECT_FALSE(blank(glyph_half(static_cast<uint8_t>(code)), half_bytes)) << std::hex << code;
    }
    // Blank, control codes, the lead bytes and bytes outside the code page.
    for (int code : {0x20, 0x00, 0x0D, 0x7F, 0x80, 0x81, 0xA0, 0xE0, 0xFF}) {
        EXPECT_TRUE(blank(glyph_half(static_cast<uint8_t>(code)), half_bytes)) << std::hex << code;
    }
    for (uint16_t code : {0x82A0 /* あ */, 0x8ABF /* 漢 */, 0x8260 /* Ａ */, 0x815F /* ＼ */}) {
        ASSERT_NE(glyph_full(code), nullptr) << std::hex << code;
        EXPECT_FALSE(blank(glyph_full(code), full_bytes)) << std::hex << code;
    }
    ASSERT_NE(glyph_full(0x8140), nullptr);
    EXPECT_TRUE(blank(glyph_full(0x8140), full_bytes));
}

TEST(Glyphs, EveryTwoByteCharacterAndNoOtherCodeHasAFullGlyph) {
    // The counter is an int because a 16-bit one would wrap at FFFFh and never end the loop.
    for (int code = 0; code <= 0xFFFF; code++) {
        // Codes up to FFh are excluded because one-byte characters also convert to Unicode but
        // have no full glyph.
        bool character = code > 0xFF && sjis_to_unicode(static_cast<uint16_t>(code)) != 0;
        EXPECT_EQ(glyph_full(static_cast<uint16_t>(code)) != nullptr, character)
            << std::hex << code;
    }
}

// The machine shows the yen sign at 5Ch and the overline at 7Eh.
TEST(Glyphs, BackslashAndTildeShowTheMachinesOwnCharacters) {
    const uint8_t* yen = glyph_half(0x5C);
    int widest = 0;
    // Takes the row with the most dots, since the height of the crossbar may vary with the font.
    for (int row = 0; row < half_bytes; row++) widest = std::max(widest, dots(yen[row]));
    EXPECT_GE(widest, 5) << "a yen sign has a crossbar; a backslash has none";

    const uint8_t* overline = glyph_half(0x7E);
    // The overline must lie within the top three rows, which tells it from a tilde drawn lower
    // down.
    EXPECT_FALSE(blank(overline, 3));
    EXPECT_TRUE(blank(overline + 3, half_bytes - 3));
}

// Greek capitals have only half-width glyphs in the font.
TEST(Glyphs, NarrowGlyphsSitInTheMiddleOfTheFullCell) {
    const uint8_t* alpha = glyph_full(0x839F);
    ASSERT_NE(alpha, nullptr);
    EXPECT_FALSE(blank(alpha, full_bytes));
    for (int row = 0; row < 16; row++) {
        // Eight dots centred in sixteen occupy columns 4 to 11, so the high half of the left byte
        // and the low half of the right byte stay empty.
        EXPECT_EQ(alpha[row * 2] & 0xF0, 0) << row;
        EXPECT_EQ(alpha[row * 2 + 1] & 0x0F, 0) << row;
    }
}

}  // namespace
