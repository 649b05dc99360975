// The editor screen: built once on a hidden page from the layout and the tool
// table, afterwards repainted only in the parts that the editing changes
// (editor/redraws.h).
#pragma once

#include "editor/redraws.h"

void set_up_editor_screen(int use_background);
void draw_editor_screen(int access_page, int display_page, int use_background);
void draw_tool_icons();
