// The messages of the pattern file's operations on the status line, each
// acknowledged by a button or a key, and the yes/no questions asked there.
#pragma once

enum FileMessage {
    message_save_cannot_open,
    message_save_cannot_write,
    message_saved,
    message_load_cannot_open,
    message_loaded,
    file_message_count,
};

// Shows the message at column 14 of row 24, waits for it to be acknowledged
// and removes it again.
void acknowledge_file_message(int message);

// Waits for a button or a key, which is left in the buffer: a key typed
// before the wait counts.
void wait_press();

// The wait that acknowledges a message: both buttons up, the key buffer
// emptied, then a button or a key (left in the buffer and then thrown away).
// With release_after 1 it also waits for the buttons to come up again before
// the key buffer is emptied the second time.
void wait_acknowledgement(int release_after);

// A yes/no question on the status line: shows it, waits until both buttons
// are up and empties the key buffer, so that no key typed before the
// question was seen (with the press that brought it up, or while that press
// was held) answers it, then gives what wait_click_or_key gives. The caller
// reads the buttons for the answer.
int ask_question(const char* question);
