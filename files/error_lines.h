// Lines for the host's standard error stream, for what the user must know
// even when the screen is gone or cannot say it: a name that cannot become
// a file name, and what became of unsaved work at a break.
#pragma once

#include "editor/texts.h"

// Shift_JIS text to standard error as UTF-8 (a byte that forms no character
// shows as "?"), without a line end.
void error_text(const char* sjis_text);
// A line of the texts to standard error, each %1 to %4 in it standing for
// the first to the fourth value (Shift_JIS).
void error_line(TextId line, const char* first = nullptr, const char* second = nullptr,
                const char* third = nullptr, const char* fourth = nullptr);
// The line, and the first time this run says it, the same in the host's
// dialog (machine.h's host_tell): for what the user must know as it
// happens, which a window's user would otherwise read nowhere.
void error_line_told(TextId line, const char* first = nullptr, const char* second = nullptr,
                     const char* third = nullptr, const char* fourth = nullptr);
// The line that says why a save to name (Shift_JIS) could not be made: the
// name holds a byte that belongs to no character, such as the first half of
// a two-byte character whose second half was erased.
void report_bad_name(const char* name);
// The line that says a file (Shift_JIS name) was not read as a pattern file
// because it is far larger than one can be.
void report_too_large(const char* name);
