// Plays a script against the machine: its input, its shots and dumps, its
// expectations. The headless host plays it in virtual time, the window host
// in real time; both hand it every poll.
#pragma once
#include <cstdint>

#include "hosts/script/script.h"

// Reads and compiles the script; none (nullptr or "") is the empty script.
// 0, or 2 after printing why the script cannot be used: a file that cannot
// be read, is not a regular file, is larger than 16 MB, or holds a line that
// cannot be parsed.
int script_player_load(const char* path);
// 1 when a script was named.
int script_player_named();
// Plays every event whose time is at or before now_ns.
void script_player_run_due(int64_t now_ns);
// The script's answer to the question the program asks now (machine.h's
// host_ask): the choice of an answer line already played, or of the next
// line when it is one, whatever its time; -1 when the script gives none.
int script_player_take_answer();
// At the program's end: plays the shots, dumps and expectations not yet
// reached, against the machine as the program left it; skips the input.
void script_player_finish();
// The time of the next event, or INT64_MAX when all have been played.
int64_t script_player_next_ns();
// When the last command has finished.
int64_t script_player_end_ns();
// 1 once an expectation has failed or a shot or dump could not be written;
// the rest of the script is not played.
int script_player_failed();
// The status of the run, given the program's: 2 after a line that names a
// place the program has not named, 3 after a failed expectation, 4 after a
// shot or dump that could not be written, else the program's.
int script_player_status(int status);
enum {
    script_bad_line_status = 2,
    script_expect_failed_status = 3,
    script_dump_failed_status = 4,
};

// The Host record's targets_named, for the hosts that play a script: the
// places the program names, in which the script's lines look up theirs
// from now on. Every line is checked against them at once: 0, or
// script_bad_line_status after printing the line that names a place they
// lack.
int script_player_take_targets(const TargetKind* kinds, int count);

// Called for each input event as it is played (for the session recorder).
extern void (*script_input_played)(const ScriptEvent& event);

// The screen as shown into a PNG file; 0 on success.
int write_screen_shot(const char* path, int with_pointer);

// The process ends where it stands, as a kill -9 or a crash ends it, with
// nothing flushed, closed or removed: the script's "kill" line.
[[noreturn]] void end_process_abruptly();
