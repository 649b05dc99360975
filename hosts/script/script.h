// The script language of the headless host: one command a line, compiled
// into a timeline of input events and checks in machine time. A player
// compiles it a line at a time as it goes, so that what it holds does not
// grow with the times the script names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "machine/machine.h"

enum ScriptAction {
    act_move,     // a = x, b = y
    act_glide,    // a = x, b = y, c = ms: one step a millisecond, the first 1 ms after at_ns
                  // (at once for 0 ms); the pointer's start is taken at the first step
    act_press,    // a = button (0 left, 1 right)
    act_release,  // a = button
    act_key,      // a = key word
    act_hold,     // a = 1 held, 0 let go (Tab)
    act_break,
    act_close,
    act_shot,            // text = file, a = 1 with the pointer
    act_indices,         // text = file
    act_text,            // text = file
    act_expect_text,     // a = row, b = column, text = expected (UTF-8)
    act_expect_pixel,    // a = x, b = y, c = index
    act_expect_palette,  // a = entry, b = red, c = green, d = blue
    act_expect_pointer,  // a = x, b = y
    act_kill,            // the process ends at once, as a kill -9 ends it
    act_answer,          // a = the choice (0 the first) taken at the program's question
};

struct ScriptEvent {
    int64_t at_ns;  // machine time at which it happens
    ScriptAction action;
    int line;
    int a, b, c, d;
    std::string text;
};

struct Script {
    std::vector<ScriptEvent> events;  // in order of time, then of the script
    int64_t end_ns = 0;               // when the last command has finished
};

// The places a script may name instead of a dot ("click left tool fill"),
// as the program named them (host_name_targets): no kinds until it has.
struct ScriptTargets {
    const TargetKind* kinds;
    int count;
};

// Where a compile stands in a script's text: the next line, its number and
// the machine time at which its command starts.
struct ScriptReader {
    const char* text;
    size_t length;
    size_t offset;
    int line;        // the number of the line read last
    int64_t now_ns;  // when the next command starts
    // Where a named place is looked up; without kinds, a line that names one
    // fails, unless unseen_targets is 1: the check of a script before the
    // program has named its targets takes any name on trust, at no dot.
    const ScriptTargets* targets;
    int unseen_targets;
};
ScriptReader script_reader(const char* text, size_t length, const ScriptTargets* targets = nullptr);

// Compiles the next line, appending its events (none for a wait, a comment
// or a blank line): 1, or 0 at the end of the text, or -1 with
// "script line N: ..." in error.
int script_read_line(ScriptReader* reader, std::vector<ScriptEvent>* events, std::string* error);

// Compiles a whole script, its named places looked up in targets. 0 on
// success; -1 with "script line N: ..." in error.
int script_parse(const char* text, size_t length, Script* script, std::string* error,
                 const ScriptTargets* targets = nullptr);
