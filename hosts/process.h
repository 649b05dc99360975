// What the process's entry needs of the operating system it runs on, with
// one file for POSIX (process_posix.cpp) and one for Windows
// (process_windows.cpp). Called by process_main.cpp only.
#pragma once

// Makes the standard streams ready (byte-exact, and on Windows reaching the
// console the program was started from) and gives the command line as UTF-8
// words; on POSIX these are the words main was given.
void process_take_arguments(int* argc, char*** argv);
// Breaks from the terminal or console (Ctrl-C, SIGTERM) only raise
// terminal_break; the host hands it to the machine when it next takes its
// input, and the program's handler runs then. Further breaks while one waits
// or is handled wait with it, so that the program ends only once its work
// is kept; one that comes when the first has waited untaken for seconds
// means the program no longer polls: it ends the process the ordinary way.
void process_catch_breaks();
// The program file's path in UTF-8; 0 when it cannot be told.
int process_program_file(char* out, int size);
