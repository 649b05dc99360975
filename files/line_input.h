// The one-line name field of the file selector: text row 12 from column 26,
// 29 columns on the text layer, edited from the keyboard only. Typing
// overwrites, Backspace and Delete remove one byte, the cursor keys move one
// byte, and a two-byte Shift_JIS character takes two places. Enter accepts
// the whole text, Esc gives the empty text.
#pragma once

enum {
    line_field_column = 26,
    line_field_row = 12,
    line_field_width = 29,  // the longest name that can be typed, in bytes
    line_edit_bytes = 80,   // the edit buffer
};

// Runs the field with the text cursor shown and copies the result,
// NUL-terminated, into out (at least line_field_width + 1 bytes). The empty
// result is how the caller learns of a cancel. Called by the file selector.
void input_file_name(char* out);
// The editor proper, for a text of at most max bytes (1..line_edit_bytes - 1)
// in the field, whose first cell holds the console cursor when it is called;
// out takes at least max + 1 bytes. Keys already waiting are read as input.
void edit_line(char* out, int max);
