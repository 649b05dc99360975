// The set as the files hold it: what the last load or save left, against
// which the set in memory has unsaved work or none.
#pragma once

// The set in memory is what the files hold now. Called once the start-up
// has read its files, and after every load and every save that succeeded;
// the listener hears of it then.
void remember_saved_set();
// 1 when the palette or one of the slots that a save writes (0 ..
// save_count-1) differs from the set last remembered.
int set_has_unsaved_work();
// What keeps a copy of the unsaved work while there is some (the recovery
// copy, which stands above this file and hands itself down as it starts)
// is called by remember_saved_set after it has remembered.
void listen_for_saved_set(void (*listener)());
