#include "hosts/window/host_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/key_codes.h"

namespace {

TEST(HostKeys, KeysWithoutTextMapToTheirKeyWords) {
    struct Case {
        SDL_Keycode sym;
        uint16_t modifiers;
        HostKeyAction action;
        uint16_t word;
    };
    const Case cases[] = {
        {SDLK_RETURN, 0, host_key_to_machine, 0x1C0D},
        {SDLK_KP_ENTER, 0, host_key_to_machine, 0x1C0D},
        {SDLK_ESCAPE, 0, host_key_to_machine, 0x001B},
        {SDLK_TAB, 0, host_key_to_machine, 0x0F09},
        {SDLK_BACKSPACE, 0, host_key_to_machine, 0x0E08},
        {SDLK_DELETE, 0, host_key_to_machine, 0x3900},
        {SDLK_LEFT, 0, host_key_to_machine, 0x3B00},
        {SDLK_RIGHT, 0, host_key_to_machine, 0x3C00},
        {SDLK_UP, 0, host_key_to_machine, 0x3A00},
        {SDLK_DOWN, KMOD_SHIFT, host_key_to_machine, 0x3D00},
        // The STOP key and the host's own keys never reach the keyboard buffer.
        {SDLK_c, KMOD_LCTRL, host_key_break, 0},
        {SDLK_c, KMOD_RCTRL, host_key_break, 0},
        {SDLK_PAUSE, 0, host_key_break, 0},
        {SDLK_F11, 0, host_key_fullscreen, 0},
        {SDLK_F12, 0, host_key_screenshot, 0},
        // Printable keys come as typed text; others are not the machine's.
        {SDLK_c, 0, host_key_ignored, 0},
        {SDLK_SPACE, 0, host_key_ignored, 0},
        {SDLK_F1, 0, host_key_ignored, 0},
    };
    for (const Case& c : cases) {
        HostKey key = host_key_of(c.sym, c.modifiers);
        EXPECT_EQ(key.action, c.action) << "key " << c.sym;
        EXPECT_EQ(key.word, c.word) << "key " << c.sym;
    }
}

std::vector<uint16_t> words_of(const char* utf8, int max = 64) {
    uint16_t words[64];
    int n = typed_key_words(utf8, words, max);
    return std::vector<uint16_t>(words, words + n);
}

TEST(HostKeys, TypedTextArrivesAsShiftJisKeyWords) {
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
