// The text screen over the graphics: 80 x 25 cells of 8 x 16 dots, columns
// and rows counted from 1. text_print writes into the cells in the colour of
// set_text_color; console_print goes through the DOS console, which obeys its
// escape sequences. Both start at the one text cursor.
#pragma once

void text_cursor_to(int column, int row);
void text_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow, 7 white.
void set_text_color(int color);
