// What happens to unsaved work at a break: the set as it was last loaded or
// saved is kept in memory, and a break that finds the set changed since
// leaves a copy of it beside the save file before the program ends.
#pragma once

// The set in memory is what the files hold now. Called once the start-up
// has read its files, and after every load and every save that succeeded.
void remember_saved_set();
// 1 when the palette or one of the slots that a save writes (0 ..
// save_count-1) differs from the set last remembered.
int set_has_unsaved_work();
// When there is unsaved work, writes it exactly as a save would, but to a
// new file beside save_path that was not there before: its extension
// becomes "sav", then "sa1" ... "sa9", "s10" ... "s99" while those names
// are taken. Makes no backup, replaces nothing, and says in one line on
// standard error which file holds the work, or that none could. Called by
// the break handler before the shutdown, on the program's own thread, and
// by a host whose user leaves it without the exit question.
void write_recovery_copy();
