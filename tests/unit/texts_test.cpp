// The texts of the two languages: the English ones fit where the Japanese
// ones stand, in the screen's half-width set, with the same values in them;
// the language is the one ZIRED_LANG names.
#include "editor/texts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "hosts/settings.h"
#include "machine/model.h"

namespace {

std::vector<std::string> lines_of(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text; *p; p++) {
        if (*p == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

// The values a text takes: printf's conversions in their order, then the
// %1..%3 of the error lines, which a language may use in any order and more
// than once.
std::string values_of(const char* text) {
    std::string conversions;
    std::set<std::string> markers;
    for (const char* p = text; *p; p++) {
        if (*p != '%') continue;
        std::string value(1, *p++);
        while (*p >= '0' && *p <= '9') value += *p++;
        if (*p >= 'a' && *p <= 'z') {
            conversions += value + *p + ' ';
        } else {
            markers.insert(value);
            p--;
        }
    }
    for (const std::string& m : markers) conversions += "| " + m;
    return conversions;
}

TEST(Texts, EveryEnglishTextFitsTheRoomOfTheJapaneseInHalfWidthCharacters) {
    for (int id = 0; id < text_count; id++) {
        const char* ja = language_text(language_japanese, static_cast<TextId>(id));
        const char* en = language_text(language_english, static_cast<TextId>(id));
        SCOPED_TRACE(std::string("text ") + std::to_string(id) + ": " + en);
        for (const char* p = en; *p; p++) {
            EXPECT_TRUE(*p == '\n' || (*p >= 0x20 && *p <= 0x7E)) << "byte " << int(*p & 0xFF);
        }
        // A two-byte character takes two cells: the Shift_JIS bytes are the columns.
        std::vector<std::string> ja_lines = lines_of(ja), en_lines = lines_of(en);
        ASSERT_EQ(en_lines.size(), ja_lines.size());
        for (size_t i = 0; i < en_lines.size(); i++) {
            EXPECT_LE(en_lines[i].size(), ja_lines[i].size()) << "line " << i;
        }
        EXPECT_EQ(values_of(en), values_of(ja));
    }
}

TEST(Texts, TheLanguageIsTheOneTheSettingNames) {
    const struct {
        const char* value;
        Language language;
    } cases[] = {{nullptr, language_japanese},
                 {"", language_japanese},
                 {"ja", language_japanese},
                 {"en", language_english}};
    for (const auto& c : cases) {
        if (c.value) {
            setenv("ZIRED_LANG", c.value, 1);
        } else {
            unsetenv("ZIRED_LANG");
        }
        Settings settings;
        ASSERT_EQ(settings_read(&settings), 1);
        use_language(language_english == c.language ? language_japanese : language_english);
        choose_language();
        EXPECT_EQ(current_language(), c.language) << (c.value ? c.value : "(not set)");
        EXPECT_STREQ(program_text(hover_exit), language_text(c.language, hover_exit));
    }
    unsetenv("ZIRED_LANG");
    environment_set(nullptr, 0);
    use_language(language_japanese);
}

}  // namespace
