// Key words of the PC-98 keyboard: the scan code in the high byte, the
// character code in the low byte.
#pragma once
#include <cstdint>

#include "machine/machine.h"

enum : uint16_t {
    key_enter = 0x1C0D,
    key_esc = 0x001B,
    key_tab = 0x0F09,
    key_backspace = 0x0E08,
    key_delete = 0x3900,
    key_left = 0x3B00,
    key_right = 0x3C00,
    key_up = 0x3A00,
    key_down = 0x3D00,
    key_space = 0x3420,
};


// The key word of a printable ASCII character (20h..7Eh) on the JIS layout;
// 0 for any other byte.
uint16_t key_word_of_char(int ch);
// The key word of a byte typed through an input method: no scan code.
inline uint16_t key_word_of_typed_byte(uint8_t byte) {
    return byte;
}
