// The session recorder (ZIRED_RECORD=FILE): every input that reaches the
// machine is written as a line of the script language, with waits in
// milliseconds of machine time between them, so that the headless host (or
// the window host with ZIRED_SCRIPT) replays the session.
#pragma once
#include <cstdint>

// Starts the script; the command line goes into its heading. 0, or -1 when
// the file cannot be written.
int recorder_open(const char* path, int argc, char** argv);
int recorder_active();

// Each input at its machine time, which lies on a millisecond boundary.
void recorder_move(int64_t at_ns, int x, int y);
void recorder_button(int64_t at_ns, int button, int down);
void recorder_key(int64_t at_ns, uint16_t word);
void recorder_hold_tab(int64_t at_ns, int down);
void recorder_break(int64_t at_ns);
void recorder_close_button(int64_t at_ns);
void recorder_shot(int64_t at_ns, const char* file);
// The choice (0 the first) a person took at the program's question.
void recorder_answer(int64_t at_ns, int choice);

// Puts what has been noted into the file.
void recorder_flush();
// The session ends at at_ns; the file is closed.
void recorder_finish(int64_t at_ns);
