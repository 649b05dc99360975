// Prints the tool panel as the program lays it out, for the README's
// pictures: one JSON object with the number of buttons, their side, the
// panel's rectangle and each button's top-left dot, in panel order.
#include <cstdio>

#include "dispatch/tool_table.h"
#include "editor/regions.h"

int main() {
    printf("{\"count\": %d, \"side\": %d, \"area\": [%d, %d, %d, %d], \"buttons\": [", tool_count,
           tool_side, tool_area.x1, tool_area.y1, tool_area.x2, tool_area.y2);
    for (int t = 0; t < tool_count; t++) {
        printf("%s[%d, %d]", t ? ", " : "", tool_cell_x(t), tool_cell_y(t));
    }
    printf("]}\n");
    return 0;
}
