// The window's keyboard as the machine's: which host keys give which PC-98
// key words, and which keys the host keeps for itself (typed text comes as
// typed_keys.h has it). Apart from the window, so tests need none.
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
