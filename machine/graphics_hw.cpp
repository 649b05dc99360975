// The graphics side of the machine: two pages of four planes, the palette
// registers, the display and colour modes, and the I/O ports that reach them.
#include <cstring>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

GraphicsHardware graphics_hw;
PortLog port_log;

void port_log_clear() {
    port_log.count = 0;
}

PortWrite port_log_at(long index) {
    return port_log.writes[index % port_log_size];
}

static void select_draw_page(int page) {
    graphics_hw.draw_page = page & 1;
    for (int p = 0; p < plane_count; p++) {
        graphics_hw.draw_planes[p] = graphics_hw.planes[graphics_hw.draw_page][p];
    }
}

void graphics_reset() {
    memset(&graphics_hw, 0, sizeof graphics_hw);
    select_draw_page(0);
    port_log_clear();
}

uint8_t* const* graphics_planes() {
    return graphics_hw.draw_planes;
}

void graphics_memory_cycle() {
    machine_clock.now_ns += machine_clock.write_ns;
    graphics_memory_touched();
}

void graphics_memory_touched() {
    if (graphics_hw.draw_page == graphics_hw.display_page) machine_mark_frame();
}

void port_out(int port, int value) {
    uint8_t byte = static_cast<uint8_t>(value);
    port_log.writes[port_log.count % port_log_size] = {static_cast<uint16_t>(port), byte};
    port_log.count++;
    switch (port) {
        case 0xA2:
            // The graphics controller: 0x0D starts the display, 0x0C stops it.
            if (byte == 0x0D) graphics_hw.display_on = 1;
            if (byte == 0x0C) graphics_hw.display_on = 0;
            break;
        case 0xA4:
            graphics_hw.display_page = byte & 1;
            break;
        case 0xA6:
            select_draw_page(byte);
            return;  // drawing somewhere else changes nothing on the screen
        case 0xA8:
            graphics_hw.palette_entry = byte & 15;
            break;
        case 0xAC:
            graphics_hw.palette[graphics_hw.palette_entry][0] = byte & 15;
            break;
        case 0xAA:
            graphics_hw.palette[graphics_hw.palette_entry][1] = byte & 15;
            break;
        case 0xAE:
            graphics_hw.palette[graphics_hw.palette_entry][2] = byte & 15;
            break;
        case 0x6A:
            graphics_hw.color_mode = byte & 1;
            break;
        default:
            return;
    }
    machine_mark_frame();
}

int port_in(int port) {
    if (port == 0xA0) {
        // The status of the graphics controller: bit 5 while the vertical
        // retrace lasts, about the first 7% of each frame.
        machine_poll();
        int64_t now = machine_clock.now_ns;
        int64_t start = retrace_time_after(now - 1300000);
        return (start <= now) ? 0x20 : 0x00;
    }
    return 0xFF;
}

void int18_graphics_mode(int ch) {
    // CH bits 7-6: 11 = the whole 400 lines; the program uses only that.
    if ((ch & 0xC0) == 0xC0) graphics_hw.mode_set = 1;
    machine_mark_frame();
}
