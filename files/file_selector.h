// The file selector: a small dialog in which the name of the pattern file to
// load (mode 13) or save (mode 14) is typed. Called by the main loop's tool
// dispatch on a left click on the load or the save tool.
#pragma once

enum { selector_load = 13, selector_save = 14 };

void open_file_selector(int mode);
