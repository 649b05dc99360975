// The tool table (tool_table.cpp): one row for each button of the tool panel,
// in panel order, with the button's picture, its name in a script, its hover
// text and what its two mouse buttons start. The panel, its rectangle and
// every count of tools come from it. The program keeps of each row what it
// runs by (here) and the picture's dot words (tool_icons.h).
#pragma once

#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/texts.h"

typedef void (*ToolAction)(int button);
// What the program keeps of a row; its picture is in tool_icons.
struct ToolRow {
    // What the left and the right button start; none for the exit tool.
    ToolAction on_left, on_right;
    TextId hover;
};

extern const ToolRow* const tool_table;
// The tools' names in a script, in panel order.
extern const char* const* const tool_names;
extern const int tool_count;
extern const int exit_tool;
// The panel of tool_count buttons, in whole rows.
extern const ScreenRect tool_area;
