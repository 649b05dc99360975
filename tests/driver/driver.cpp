// A small program for the host scripts that do not need the whole editor. It
// draws a known test screen through the display layer, then polls as the
// editor does:
//   - the left button paints a dot of colour 15 under the pointer, the right
//     button one of colour 2 (either dialect of the mouse driver);
//   - each key shows its key word at row 6 ("key 1C0D") and its character
//     byte joins the typed line at row 7 (a two-byte character as two writes);
//   - row 8 shows "TAB" while Tab is held and "CLOSE" once the close button
//     was pressed;
//   - Esc ends the program with status 0; a break ends it with status 1.
// "driver compare A.png B.png" compares two pictures dot for dot instead: it
// prints the number of dots that differ and ends with 0 only when none do.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"

enum { typed_row = 7, typed_first_column = 3, status_row = 8 };

static void draw_test_screen() {
    set_graphics_mode(1, 400);
    set_draw_page(1);
    clear_draw_page();
    set_draw_page(0);
    clear_draw_page();
    set_display_page(1);
    for (int k = 0; k < 16; k++) fill_box(16 + 24 * k, 300, 35 + 24 * k, 339, k);
    draw_frame(0, 0, 639, 399, 7);
    draw_line(10, 10, 300, 200, 2);
    draw_line(300, 10, 10, 200, 4);
    draw_frame(8, 290, 400, 349, 15);
    draw_hline(420, 300, 631, 9);
    draw_vline(631, 300, 390, 9);
    for (int i = 0; i < 16; i++) put_dot(420 + 2 * i, 320, 15 - i);
    set_display_page(0);

    console_print("%c[>1h%c[>5h", 27, 27);
    text_cursor_to(3, 2);
    set_text_color(7);
    text_print("%s", sjis("漢字の表示：ブロック破壊パターン"));
    text_cursor_to(3, 3);
    set_text_color(5);
    text_print("%s", sjis("ﾊﾝｶｸｶﾀｶﾅ ASCII 0123 (L/R)"));
    text_cursor_to(3, 4);
    console_print("%s\n", sjis("コンソール：セーブしますか？"));
    text_cursor_to(61, 10);
    set_text_color(6);
    text_print("%s", sjis("黄色の字：ｲｴﾛｰ"));
    text_cursor_to(1, 25);
    set_text_color(3);
    text_print("%s", sjis("最下行 row 25"));
}

static void show_status(int column, const char* text) {
    text_cursor_to(column, status_row);
    set_text_color(7);
    text_print("%s", text);
}

static int typed_column = typed_first_column;

static void show_key(int word) {
    text_cursor_to(3, 6);
    set_text_color(7);
    text_print("key %04X", word & 0xFFFF);
    int byte = word & 0xFF;
    if (byte < 0x20 || typed_column > 80) return;
    text_cursor_to(typed_column++, typed_row);
    text_print("%c", byte);
}

static int run_screen() {
    palette_defaults_load();
    draw_test_screen();
    mouse_init();
    mouse_show();
    int tab_shown = 0;
    for (;;) {
        if (bios_key_peek()) {
            int word = bios_key_read();
            if ((word & 0xFF) == 27) return 0;
            show_key(word);
        }
        int tab = (int18_key_sense(1) & 0x80) != 0;
        if (tab != tab_shown) {
            tab_shown = tab;
            show_status(3, tab ? "TAB" : "   ");
        }
        if (close_button_take()) show_status(8, "CLOSE");
        mouse_read();
        if (left_button()) put_dot(mouse_x, mouse_y, 15);
        if (right_button()) put_dot(mouse_x, mouse_y, 2);
    }
}

// A picture as 0xRRGGBBAA dots; 0 when it cannot be read.
static png_bytep read_picture(const char* path, png_image* image) {
    memset(image, 0, sizeof *image);
    image->version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(image, path)) return nullptr;
    image->format = PNG_FORMAT_RGBA;
    static png_byte pictures[2][640 * 400 * 4];
    static int next;
    if (PNG_IMAGE_SIZE(*image) > sizeof pictures[0]) {
        png_image_free(image);
        return nullptr;
    }
    png_bytep dots = pictures[next++ % 2];
    if (!png_image_finish_read(image, nullptr, dots, 0, nullptr)) return nullptr;
    return dots;
}

static int compare_pictures(const char* a_path, const char* b_path) {
    png_image a, b;
    png_bytep a_dots = read_picture(a_path, &a);
    png_bytep b_dots = read_picture(b_path, &b);
    if (!a_dots || !b_dots) {
        printf("cannot read %s\n", a_dots ? b_path : a_path);
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        printf("sizes differ: %ux%u and %ux%u\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    long differ = 0;
    for (size_t i = 0; i < static_cast<size_t>(a.width) * a.height; i++) {
        if (memcmp(a_dots + 4 * i, b_dots + 4 * i, 4) != 0) differ++;
    }
    printf("%ld dots differ\n", differ);
    return differ == 0 ? 0 : 1;
}

int program_main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "compare") == 0) return compare_pictures(argv[2], argv[3]);
    return run_screen();
}
