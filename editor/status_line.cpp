/*
 * Each function places the cursor itself, so show_status_line can blank the line and then print
 * from the same starting column.
 */
#include "editor/status_line.h"

#include "display/text_layer.h"
#include "editor/regions.h"

void clear_status_line() {
    text_cursor_to(status_column, status_row);
    text_print("%69s", "");
}

void print_status_line(const char* text) {
    text_cursor_to(status_column, status_row);
    // The text goes in as an argument, so a percent sign inside it is not read as a format.
    text_print("%s", text);
}

void show_status_line(const char* text) {
    clear_status_line();
    print_status_line(text);
}
