/*
 * Prints at one fixed cell, clearing first when showing, since a shorter text would leave the old
 * tail.
 */
#include "editor/status_line.h"

#include "display/text_layer.h"

void clear_status_line() {
    text_cursor_to(14, 24);
    text_print("%69s", "");
}

void print_status_line(const char* text) {
    text_cursor_to(14, 24);
    text_print("%s", text);
}

void show_status_line(const char* text) {
    clear_status_line();
    print_status_line(text);
}
