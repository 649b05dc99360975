// The file selector: a small dialog in which the name of the pattern file to
// load (mode 13) or save (mode 14) is typed. Called by the main loop's tool
// dispatch on a left click on the load or the save tool.
#pragma once

enum { selector_load = 13, selector_save = 14 };

// What one attempt came to: a cancel, a refused name, or a load or save that
// was carried out (also one that failed to open its file).
enum { attempt_cancelled = -1, attempt_again = 0, attempt_done = 1 };

// Opens the dialog over the editor screen, runs attempts until one gives
// something other than attempt_again, and closes it with the screen under it
// as it was. After a load the editor screen shows the set read.
void open_file_selector(int mode);
// One pass of the open dialog: a name is typed, completed and shown, then
// loaded or saved, or refused with a question or a message.
int file_selector_attempt(int mode);
