// The window's keys: a table from host keys to PC-98 key words.
#include "hosts/window/host_keys.h"

#include "machine/key_codes.h"

struct KeyMapping {
    SDL_Keycode sym;
    HostKeyAction action;
    uint16_t word;
};

// Keys that type no text. Letters, digits, space and the signs arrive as
// typed text, which follows the host's layout and shift state.
static const KeyMapping key_mappings[] = {
    {SDLK_RETURN, host_key_to_machine, key_enter},
    {SDLK_KP_ENTER, host_key_to_machine, key_enter},
    {SDLK_ESCAPE, host_key_to_machine, key_esc},
    {SDLK_TAB, host_key_to_machine, key_tab},
    {SDLK_BACKSPACE, host_key_to_machine, key_backspace},
    {SDLK_DELETE, host_key_to_machine, key_delete},
    {SDLK_LEFT, host_key_to_machine, key_left},
    {SDLK_RIGHT, host_key_to_machine, key_right},
    {SDLK_UP, host_key_to_machine, key_up},
    {SDLK_DOWN, host_key_to_machine, key_down},
    {SDLK_PAUSE, host_key_break, 0},
    {SDLK_F11, host_key_fullscreen, 0},
    {SDLK_F12, host_key_screenshot, 0},
};

HostKey host_key_of(SDL_Keycode sym, uint16_t modifiers) {
    if ((modifiers & KMOD_CTRL) && sym == SDLK_c) return {host_key_break, 0};
    for (const KeyMapping& m : key_mappings) {
        if (m.sym == sym) return {m.action, m.word};
    }
    return {host_key_ignored, 0};
}
