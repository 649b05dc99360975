// The kit's palette table and fades, its retrace wait, its screen-box save
// and restore, and its key and keyboard-click services.
#include <cstring>

#include "kit/kit.h"
#include "machine/machine.h"

// Colours take two stages: loading fills kit_palette only, and nothing reaches the palette ports
// until palette_apply sends the table scaled by palette_level, a percentage. The fade moves that
// level and leaves the table alone. The box pair shares clip_box and one buffer layout, so a
// restore needs the same corners as its save.
uint8_t kit_palette[16][3];
int palette_level = 100;

// The machine's standard 16 colours, as 4-bit R, G, B levels.
static const uint8_t standard_levels[16][3] = {
    {0, 0, 0},   {0, 0, 15},   {15, 0, 0},  {15, 0, 15},  {0, 15, 0}, {0, 15, 15},
    {15, 15, 0}, {15, 15, 15}, {7, 7, 7},   {0, 0, 10},   {10, 0, 0}, {10, 0, 10},
    {0, 10, 0},  {0, 10, 10},  {10, 10, 0}, {10, 10, 10},
};

// Each level sits in the high four bits, so 15 is stored as 240, and palette_apply shifts it down
// again.
void palette_table_load(const uint8_t levels[16][3]) {
    for (int i = 0; i < 16; i++) {
        for (int c = 0; c < 3; c++)
            kit_palette[i][c] = static_cast<uint8_t>((levels[i][c] & 15) << 4);
    }
}

void palette_apply() {
    for (int i = 0; i < 16; i++) {
        // The index goes out first, as the three level writes act on the entry it selects. At
        // palette_level 50, a level of 15 goes out as 750 / 100 = 7.
        port_out(0xA8, i);
        port_out(0xAC, (kit_palette[i][0] >> 4) * palette_level / 100);
        port_out(0xAA, (kit_palette[i][1] >> 4) * palette_level / 100);
        port_out(0xAE, (kit_palette[i][2] >> 4) * palette_level / 100);
    }
}

void palette_defaults_load() {
    palette_table_load(standard_levels);
    port_out(0x6A, 1);
    palette_level = 100;
    palette_apply();
}

void graphics_begin() {
    int18_graphics_mode(0xC0);
    port_out(0xA2, 0x0D);
    port_out(0x6A, 1);
    // No colours are sent here; the level counts from the next palette_apply.
    palette_level = 100;
}

void palette_fade_from_black(int frames_per_step) {
    palette_level = 0;
    wait_vertical_retrace();
    while (palette_level < 100) {
        palette_apply();
        for (int i = 0; i < frames_per_step; i++) wait_vertical_retrace();
        palette_level += 6;
    }
    // The loop shows 0, 6 and so on to 96 and leaves at 102, so the full level is set exactly.
    palette_level = 100;
    palette_apply();
}

void wait_vertical_retrace() {
    machine_wait_retrace();
}

int bios_key_peek() {
    return int18_key_peek();
}
int bios_key_read() {
    return int18_key_read();
}
void dos_key_flush() {
    dos_key_flush_buffer();
}

void keyboard_beep_mute() {
    // Only this bit changes; the byte's other flags keep their values.
    bios_work_byte_set(0x500, bios_work_byte(0x500) | 0x20);
}
void keyboard_beep_unmute() {
    bios_work_byte_set(0x500, bios_work_byte(0x500) & ~0x20);
}

// The box, cut to the screen; 0 when nothing of it lies on the screen.
static int clip_box(int* x1, int* y1, int* x2, int* y2) {
    if (*x1 < 0) *x1 = 0;
    if (*y1 < 0) *y1 = 0;
    if (*x2 > plane_line_bytes - 1) *x2 = plane_line_bytes - 1;
    if (*y2 > 399) *y2 = 399;
    return *x1 <= *x2 && *y1 <= *y2;
}

// The buffer is packed plane after plane and must hold plane_count x width x height bytes of the
// clipped box. A box wholly off the screen leaves it untouched.
void vram_box_save(int x1, int y1, int x2, int y2, uint8_t* buffer) {
    if (!clip_box(&x1, &y1, &x2, &y2)) return;
    uint8_t* const* planes = graphics_planes();
    size_t width = static_cast<size_t>(x2 - x1 + 1);
    for (int p = 0; p < plane_count; p++) {
        for (int y = y1; y <= y2; y++) {
            memcpy(buffer, planes[p] + y * plane_line_bytes + x1, width);
            buffer += width;
        }
    }
}

void vram_box_restore(int x1, int y1, int x2, int y2, const uint8_t* buffer) {
    if (!clip_box(&x1, &y1, &x2, &y2)) return;
    uint8_t* const* planes = graphics_planes();
    size_t width = static_cast<size_t>(x2 - x1 + 1);
    for (int p = 0; p < plane_count; p++) {
        for (int y = y1; y <= y2; y++) {
            memcpy(planes[p] + y * plane_line_bytes + x1, buffer, width);
            buffer += width;
        }
    }
    graphics_memory_touched();
}
