/*
 * Runs host_key_of over one table of SDL key symbols and modifier bits, checking both the action
 * and the key word of the HostKey it returns. Rows whose action is not host_key_to_machine expect
 * a word of 0.
 */
#include "hosts/window/host_keys.h"

#include <gtest/gtest.h>

#include "machine/key_codes.h"

namespace {

TEST(HostKeys, KeysWithoutTextMapToTheirKeyWords) {
    struct Case {
        SDL_Keycode sym;
        // Left and right Ctrl are separate bits, so Ctrl+C has a row for each; the Down row shows
        // that Shift leaves the word unchanged.
        uint16_t modifiers;
        HostKeyAction action;
        // The character is in the low byte and the scan code in the high one: 0x0F09 is Tab's
        // character 9 with code 0x0F, while 0x3B00 has no character.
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

}  // namespace
