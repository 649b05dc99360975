#include "formats/sjis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int buffer_size = 256;

TEST(Sjis, TextsSurviveTheRoundTrip) {
    const char* texts[] = {
        "ZireD", "ブロック1", "流して消すおじゃまターゲット", "（何か押してね）", "ｱｲｳ", "\\",
        "~",     "",
    };
    for (const char* text : texts) {
        char sjis_text[buffer_size];
        char utf8[buffer_size];
        int length = utf8_to_sjis(text, sjis_text, buffer_size);
        ASSERT_GE(length, 0) << text;
        EXPECT_EQ(length, static_cast<int>(std::strlen(sjis_text))) << text;
        EXPECT_EQ(sjis_to_utf8(sjis_text, utf8, buffer_size), static_cast<int>(std::strlen(text)));
        EXPECT_STREQ(utf8, text);
    }
}

TEST(Sjis, TextsBecomeTheCodePagesBytes) {
    struct Case {
        const char* utf8;
        const char* sjis;
    };
    const Case cases[] = {
        {"終了", "\x8F\x49\x97\xB9"},
        {"あ", "\x82\xA0"},
        {"　", "\x81\x40"},
        {"ｱ", "\xB1"},
        {"A\\~", "A\\~"},
        // Code points the code page only writes: they read back as 5Ch, 8160h.
        {"¥", "\x5C"},
        {"〜", "\x81\x60"},
    };
    for (const Case& c : cases) {
        char out[buffer_size];
        EXPECT_EQ(utf8_to_sjis(c.utf8, out, buffer_size), static_cast<int>(std::strlen(c.sjis)));
        EXPECT_STREQ(out, c.sjis) << c.utf8;
    }
}

TEST(Sjis, CodesMapToCodePoints) {
    EXPECT_EQ(sjis_to_unicode(0x41), 0x41u);
    EXPECT_EQ(sjis_to_unicode(0xA1), 0xFF61u);
    EXPECT_EQ(sjis_to_unicode(0xDF), 0xFF9Fu);
    EXPECT_EQ(sjis_to_unicode(0x82A0), 0x3042u);
    EXPECT_EQ(sjis_to_unicode(0xFCFC), 0u);
    // No character: bytes outside the code page, a lead byte alone, a pair
    // that is unassigned or whose second byte is no trail byte.
    for (uint16_t code : {0x80, 0xA0, 0xFD, 0xFF, 0x82, 0x8540, 0x8120, 0x81FF, 0x4141}) {
        EXPECT_EQ(sjis_to_unicode(code), 0u) << std::hex << code;
    }
    EXPECT_EQ(unicode_to_sjis(0), 0);
    EXPECT_EQ(unicode_to_sjis(0xE9), 0);
    EXPECT_EQ(unicode_to_sjis(0x1F600), 0);
    EXPECT_EQ(unicode_to_sjis(0xFF9F), 0xDF);
}

// The NEC and IBM rows repeat some characters; both codes read as the one
// code point, which is written as the code the converter chooses.
TEST(Sjis, DuplicateCodesShareOneCodePoint) {
    EXPECT_EQ(sjis_to_unicode(0x81E0), 0x2252u);
    EXPECT_EQ(sjis_to_unicode(0x8790), 0x2252u);
    EXPECT_EQ(unicode_to_sjis(0x2252), 0x81E0);
    EXPECT_EQ(sjis_to_unicode(0xEEEF), 0x2170u);
    EXPECT_EQ(sjis_to_unicode(0xFA40), 0x2170u);
    EXPECT_EQ(unicode_to_sjis(0x2170), 0xFA40);
}

TEST(Sjis, EveryCharacterIsWrittenAsACodeThatReadsBack) {
    int characters = 0;
    for (int code = 1; code <= 0xFFFF; code++) {
        uint32_t point = sjis_to_unicode(static_cast<uint16_t>(code));
        if (point == 0) continue;
        characters++;
        uint16_t written = unicode_to_sjis(point);
        ASSERT_EQ(sjis_to_unicode(written), point) << std::hex << code;
    }
    // ASCII, the half-width katakana and the two-byte rows, user-defined area included.
    EXPECT_GT(characters, 9000);
}

TEST(Sjis, RefusesTextItCannotConvert) {
    const char* utf8_cases[] = {
        "\xF0\x9F\x98\x80",  // an emoji
        "caf\xC3\xA9",       // é has no code
        "a\xC3",             // a sequence cut short
        "\x80",              // a lone continuation byte
        "\xC0\xAF",          // an overlong form
        "\xED\xA0\x80",      // a surrogate
        "\xFF",
    };
    for (const char* text : utf8_cases) {
        char out[buffer_size] = "not emptied";
        EXPECT_EQ(utf8_to_sjis(text, out, buffer_size), -1);
        EXPECT_STREQ(out, "");
    }
    const char* sjis_cases[] = {
        "\x82",      // a lead byte alone
        "a\x82 ",    // a lead byte before a non-trail byte
        "\x85\x40",  // an unassigned pair
        "\x80",     "\xA0", "\xFD",
    };
    for (const char* text : sjis_cases) {
        char out[buffer_size] = "not emptied";
        EXPECT_EQ(sjis_to_utf8(text, out, buffer_size), -1);
        EXPECT_STREQ(out, "");
    }
}

TEST(Sjis, RefusesWhenTheTextAndItsNulDoNotFit) {
    char out[8] = "unused";
    EXPECT_EQ(utf8_to_sjis("あい", out, 4), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(utf8_to_sjis("あい", out, 5), 4);
    EXPECT_EQ(sjis_to_utf8("\x82\xA0", out, 3), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(sjis_to_utf8("\x82\xA0", out, 4), 3);
    EXPECT_EQ(sjis_to_utf8_lossy("AB", 2, out, 2), -1);
    EXPECT_STREQ(out, "");
    // No room even for the NUL: nothing is written.
    out[0] = 'x';
    EXPECT_EQ(utf8_to_sjis("", out, 0), -1);
    EXPECT_EQ(sjis_to_utf8("", out, 0), -1);
    EXPECT_EQ(out[0], 'x');
}

TEST(Sjis, LossyMarksEachByteThatFormsNoCharacter) {
    struct Case {
        const char* sjis;
        int length;
        const char* utf8;
    };
    const Case cases[] = {
        {"A\x80"
         "B",
         3, "A?B"},
        {"A\0B", 3, "A?B"},
        {"\x82\xA0\x82", 3, "あ?"},  // the lead byte ends the text
        {"\x82 A", 3, "? A"},        // no trail byte follows
        {"\x85\x40x", 3, "??x"},     // an unassigned pair takes two cells
        {"\x82\xA0\x82\xA2", 2, "あ"},
    };
    for (const Case& c : cases) {
        char out[buffer_size];
        EXPECT_EQ(sjis_to_utf8_lossy(c.sjis, c.length, out, buffer_size),
                  static_cast<int>(std::strlen(c.utf8)));
        EXPECT_STREQ(out, c.utf8);
    }
}

TEST(Sjis, ProgramTextsAreConvertedOnce) {
    static const char done[] = "終了";
    const char* first = sjis(done);
    EXPECT_STREQ(first, "\x8F\x49\x97\xB9");
    EXPECT_EQ(sjis(done), first);
    EXPECT_STREQ(sjis("ｱ"), "\xB1");
    EXPECT_STREQ(first, "\x8F\x49\x97\xB9");
}

TEST(SjisDeathTest, ProgramTextsBeyondThePoolAbort) {
    static char texts[1000][2];
    EXPECT_DEATH(
        {
            for (auto& text : texts) {
                text[0] = 'a';
                sjis(text);
            }
        },
        "more than [0-9]+ program texts");
    static char long_text[1000];
    EXPECT_DEATH(
        {
            std::memset(long_text, 'a', sizeof long_text - 1);
            for (int i = 0; i < 100; i++) sjis(long_text + i);
        },
        "program texts take more than [0-9]+ bytes");
    EXPECT_DEATH(sjis("\xF0\x9F\x98\x80"), "has no Shift_JIS form");
}

}  // namespace
