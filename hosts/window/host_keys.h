// The host's keyboard as the machine's: which host keys give which PC-98 key
// words, which keys the host keeps for itself, and typed text as the key
// words of its Shift_JIS bytes. Apart from the window, so tests need none.
#pragma once
#include <SDL_keycode.h>

#include <cstdint>

enum HostKeyAction {
    host_key_ignored,     // no key of the machine
    host_key_to_machine,  // the key word goes into the keyboard buffer
    host_key_break,       // Ctrl-C, Pause/Break: the STOP key
    host_key_fullscreen,  // F11, kept by the host
    host_key_screenshot,  // F12, kept by the host
};

struct HostKey {
    HostKeyAction action;
    uint16_t word;
};

// A key going down. Printable characters come as typed text instead.
HostKey host_key_of(SDL_Keycode sym, uint16_t modifiers);

// The key words of typed text (UTF-8, an input method's included): a
// printable ASCII character with its scan code, any other character as its
// Shift_JIS bytes, one word a byte. Characters without a Shift_JIS form are
// dropped. Gives the number of words written, at most max.
int typed_key_words(const char* utf8, uint16_t* words, int max);
