// Formatted text into the text screen, directly or through the console.
#include "display/text_layer.h"

#include <cstdarg>
#include <cstdio>

#include "machine/machine.h"

enum { text_buffer_size = 512 };

// Attribute bytes: bit 0 shows the character, bits 5, 6, 7 blue, red, green.
static const uint8_t text_attributes[8] = {0x01, 0x21, 0x81, 0xA1, 0x41, 0x61, 0xC1, 0xE1};

static int text_color_set;
static uint8_t text_attribute;

void text_cursor_to(int column, int row) {
    text_cursor_set(column, row);
}

void set_text_color(int color) {
    text_attribute = text_attributes[color & 7];
    text_color_set = 1;
}

static int format_text(char* out, const char* format, va_list args) {
    int n = vsnprintf(out, text_buffer_size, format, args);
    if (n < 0) return 0;
    return n < text_buffer_size ? n : text_buffer_size - 1;
}

void text_print(const char* format, ...) {
    char buffer[text_buffer_size];
    va_list args;
    va_start(args, format);
    int n = format_text(buffer, format, args);
    va_end(args);
    // Until a colour is chosen the text takes the console's.
    text_vram_write(buffer, n, text_color_set ? text_attribute : console_attribute());
}

void console_print(const char* format, ...) {
    char buffer[text_buffer_size];
    va_list args;
    va_start(args, format);
    int n = format_text(buffer, format, args);
    va_end(args);
    dos_console_write(buffer, n);
}
