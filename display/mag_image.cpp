// A MAG picture into the draw page, in its own colours.
#include "display/mag_image.h"

#include <cstring>

#include "kit/kit.h"

void show_mag_image(const char* name) {
    MagImageHeader* header;
    uint8_t* pixels;
    if (mag_image_read(name, &header, &pixels) != 0) return;
    // The palette goes first: a picture drawn into the displayed page shows in
    // its own colours row by row.
    memcpy(kit_palette, header->palette, sizeof kit_palette);
    palette_apply();
    for (int row = 0; row < mag_image_height; row++) {
        packed_row_put(0, row, pixels + row * mag_image_row_bytes, mag_image_width);
    }
    mag_image_release(header, pixels);
}
