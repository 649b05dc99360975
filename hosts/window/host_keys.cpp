// The window's keys: a table from host keys to PC-98 key words, and typed
// text turned into Shift_JIS key words.
#include "hosts/window/host_keys.h"

#include "formats/sjis.h"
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

// The length of the UTF-8 character at p, or 1 for a stray byte.
static int utf8_length(const unsigned char* p) {
    int n = p[0] < 0x80         ? 1
            : (p[0] >> 5) == 6  ? 2
            : (p[0] >> 4) == 14 ? 3
            : (p[0] >> 3) == 30 ? 4
                                : 1;
    for (int i = 1; i < n; i++) {
        if ((p[i] & 0xC0) != 0x80) return 1;
    }
    return n;
}

int typed_key_words(const char* utf8, uint16_t* words, int max) {
    int count = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        int n = utf8_length(p);
        char one[5] = {0};
        for (int i = 0; i < n; i++) one[i] = static_cast<char>(p[i]);
        p += n;
        char bytes[4];
        int length = utf8_to_sjis(one, bytes, sizeof bytes);
        if (length <= 0) continue;
        if (count + length > max) break;
        uint16_t word = length == 1 ? key_word_of_char(static_cast<unsigned char>(bytes[0])) : 0;
        if (word) {
            words[count++] = word;
            continue;
        }
        for (int i = 0; i < length; i++) {
            words[count++] = key_word_of_typed_byte(static_cast<uint8_t>(bytes[i]));
        }
    }
    return count;
}
