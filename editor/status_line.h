// The status line, text row 24 from column 14, where the editor tells the
// user everything, and the coordinate display at row 23 from column 5.
#pragma once

// 69 blanks at column 14 of row 24.
void clear_status_line();
// A Shift_JIS text at column 14 of row 24, without clearing the line first.
void print_status_line(const char* text);
// Clears the line, then prints the text.
void show_status_line(const char* text);
