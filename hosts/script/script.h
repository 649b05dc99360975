// The script language of the headless host: one command a line, compiled
// into a timeline of input events and checks in machine time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum ScriptAction {
    act_move,     // a = x, b = y
    act_glide,    // a = x, b = y, c = step, d = steps (the pointer's start is taken at step 1)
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

// Compiles a script. 0 on success; -1 with "script line N: ..." in error.
int script_parse(const char* text, size_t length, Script* script, std::string* error);
