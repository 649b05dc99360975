// The hosts' own lines, for the terminal and the script's user, in the
// language of the run as the program's own error lines are: in a Japanese
// run the Japanese with the English after it, in an English run the English
// alone. Each is a format of printf, whose values stand in its English part.
#pragma once
#include <cstdio>

enum HostText {
    host_window_open,
    host_no_display,  // %s: why
    host_no_window,   // %s: why
    host_shot_written,
    host_no_shot_name,
    host_script_run_out,              // %s: what takes the input
    host_no_recording_while_playing,  // %s: the host
    host_record_is_script,
    host_cannot_record,         // %s: the recording
    host_script_unreadable,     // %s: the script
    host_script_not_file,       // %s: the script
    host_script_too_large,      // %s: the script, %ld: its limit in MB
    host_script_bad_line,       // %d: the line, %s: why
    host_script_expect_failed,  // %d: the line, %s: expected, %s: found
    host_script_cannot_write,   // %d: the line, %s: the file
    host_script_ended,
    host_cannot_write,   // %s: the file
    host_word_not_sjis,  // %s: "option" or "file name", %s: the word
    host_command_line_long,
    host_too_many_arguments,
    host_text_count,
};

// The language of the run, as ZIRED_LANG gives it ("en", or anything else
// for Japanese, the default).
void host_texts_in(const char* language);
// The line to the stream, with its values.
// (id is a HostText, passed as an int for the values that follow it.)
void host_line(FILE* stream, int id, ...);
