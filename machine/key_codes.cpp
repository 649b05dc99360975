// Scan codes of the PC-98 keyboard for the printable characters.
#include "machine/key_codes.h"

// Each key with its unshifted and shifted character on the JIS layout.
struct KeyCap {
    uint8_t scan;
    // A 0 here means the key gives no character in that shift state, as with the shifted 0 key.
    char plain, shifted;
};

// Each character stands in one entry only, so the order of the entries does not affect the lookup.
static const KeyCap key_caps[] = {
    {0x01, '1', '!'}, {0x02, '2', '"'},  {0x03, '3', '#'},  {0x04, '4', '$'}, {0x05, '5', '%'},
    {0x06, '6', '&'}, {0x07, '7', '\''}, {0x08, '8', '('},  {0x09, '9', ')'}, {0x0A, '0', 0},
    {0x0B, '-', '='}, {0x0C, '^', '~'},  {0x0D, '\\', '|'}, {0x10, 'q', 'Q'}, {0x11, 'w', 'W'},
    {0x12, 'e', 'E'}, {0x13, 'r', 'R'},  {0x14, 't', 'T'},  {0x15, 'y', 'Y'}, {0x16, 'u', 'U'},
    {0x17, 'i', 'I'}, {0x18, 'o', 'O'},  {0x19, 'p', 'P'},  {0x1A, '@', '`'}, {0x1B, '[', '{'},
    {0x1D, 'a', 'A'}, {0x1E, 's', 'S'},  {0x1F, 'd', 'D'},  {0x20, 'f', 'F'}, {0x21, 'g', 'G'},
    {0x22, 'h', 'H'}, {0x23, 'j', 'J'},  {0x24, 'k', 'K'},  {0x25, 'l', 'L'}, {0x26, ';', '+'},
    {0x27, ':', '*'}, {0x28, ']', '}'},  {0x29, 'z', 'Z'},  {0x2A, 'x', 'X'}, {0x2B, 'c', 'C'},
    {0x2C, 'v', 'V'}, {0x2D, 'b', 'B'},  {0x2E, 'n', 'N'},  {0x2F, 'm', 'M'}, {0x30, ',', '<'},
    {0x31, '.', '>'}, {0x32, '/', '?'},  {0x33, 0, '_'},    {0x34, ' ', 0},
};

uint16_t key_word_of_char(int ch) {
    // This must come before the search: a ch of 0 would match the empty shifted slot of the 0 key
    // and return 0x0A00 instead of 0.
    if (ch < 0x20 || ch > 0x7E) return 0;
    for (const KeyCap& k : key_caps) {
        // Both cases of a key share its scan code and differ only in the low byte: 'a' gives
        // 0x1D61 and 'A' gives 0x1D41.
        if (k.plain == ch || k.shifted == ch) return static_cast<uint16_t>(k.scan << 8 | ch);
    }
    return 0;
}
