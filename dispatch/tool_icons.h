// The pictures of the tool buttons as the screen draws them, made from the
// tool table's pictures when the program is compiled: for each button in
// panel order, 32 rows from the top, each two 16-bit words (columns 0..15,
// then 16..31) with bit 15 leftmost. A set bit is a dot in colour 7.
#pragma once
#include <cstdint>

struct ToolIcon {
    uint16_t rows[32][2];
};

extern const ToolIcon* const tool_icons;
