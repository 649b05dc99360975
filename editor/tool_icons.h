// The pictures of the 16 tool buttons, in tool order: 32 rows from the top,
// each two 16-bit words (columns 0..15, then 16..31) with bit 15 leftmost. A
// set bit is a dot in colour 7.
#pragma once
#include <cstdint>

struct ToolIcon {
    uint16_t rows[32][2];
};

extern const ToolIcon tool_icons[16];
