// The editor's named places, from the regions and the tool table: a tool by
// its name or number, a canvas dot by its column and row, a colour box, a
// character's thumbnail, a level of one of the three bars. Each stands for
// the centre of what is drawn there, where a click of the hand lands.
#include "dispatch/script_targets.h"

#include <iterator>

#include "dispatch/tool_table.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"

static const char* const component_names[component_count] = {"r", "g", "b"};

const TargetKind* editor_targets(int* count) {
    // Built at the first call: the tool table's count is another file's.
    static const TargetKind kinds[] = {
        {"tool", target_by_number, tool_left, tool_top, tool_side, tool_side, tool_cell, tool_cell,
         tool_columns, tool_count, tool_names},
        {"cell", target_by_column_row, canvas_face_of(0, 0).x1, canvas_face_of(0, 0).y1,
         canvas_face, canvas_face, canvas_cell, canvas_cell, char_side, char_bytes, nullptr},
        {"color", target_by_number, color_left, color_top, color_cell, color_cell, color_cell,
         color_cell, color_columns, color_count, nullptr},
        {"char", target_by_number, thumbnail_left, thumbnail_top, char_side, char_side,
         selector_cell, selector_cell, selector_columns, char_slot_count, nullptr},
        {"slider", target_by_row_name, slider_left, slider_top, slider_level_width,
         slider_row_height, slider_level_width, slider_row_height, level_count, slider_cell_count,
         component_names},
    };
    *count = static_cast<int>(std::size(kinds));
    return kinds;
}

void name_editor_targets() {
    int count;
    const TargetKind* kinds = editor_targets(&count);
    host_name_targets(kinds, count);
}
