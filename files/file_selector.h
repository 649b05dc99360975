// The file selector: a small dialog in which the name of the pattern file to
// load or save is typed. Called by the main loop's tool dispatch on a left
// click on the load or the save tool.
#pragma once
#include <cstdint>

enum SelectorMode { selector_load, selector_save };

enum { program_dir_bytes = 256 };
// Set by the start-up before the editor runs: the program's directory, which
// the dialog shows, and the work block that the start-up reserves, at whose
// start the dialog keeps the graphics under it.
extern char program_dir[program_dir_bytes];
extern uint8_t* far_work_block;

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
