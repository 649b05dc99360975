// The program's start: options, work memory, the pattern and palette files,
// the summary and its confirmation, the splash and intro, the editor screen.
#pragma once

#include "files/file_selector.h"

// 1 when the editor is ready to run, 0 when the mouse driver is missing; every
// other failure ends the program inside it.
int start_editor(int argc, char** argv);
void print_usage();
void print_version();
// Reserves far_work_block and hands the kit its memory area inside it.
void reserve_far_work_block();
