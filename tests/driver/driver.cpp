// A small program for the host scripts that do not need the whole editor: it
// draws a test screen through the display layer, then paints a dot where the
// left button is pressed and ends on Esc, polling as the editor does.
#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "platform/kit.h"
#include "platform/machine.h"
#include "platform/sjis.h"

static void draw_test_screen() {
    set_graphics_mode(1, 400);
    set_draw_page(1);
    clear_draw_page();
    set_draw_page(0);
    clear_draw_page();
    for (int k = 0; k < 16; k++) fill_box(16 + 24 * k, 300, 35 + 24 * k, 339, k);
    draw_frame(0, 0, 639, 399, 7);
    draw_line(10, 10, 300, 200, 2);
    draw_line(300, 10, 10, 200, 4);
    draw_frame(8, 290, 400, 349, 15);
    console_print("%c[>1h%c[>5h", 27, 27);
    text_cursor_to(3, 2);
    set_text_color(7);
    text_print("%s", sjis("漢字の表示：ブロック破壊パターン"));
    text_cursor_to(3, 3);
    set_text_color(5);
    text_print("%s", sjis("ﾊﾝｶｸｶﾀｶﾅ ASCII 0123 (L/R)"));
    text_cursor_to(3, 4);
    console_print("%s\n", sjis("コンソール：セーブしますか？"));
}

int program_main(int, char**) {
    palette_defaults_load();
    draw_test_screen();
    MouseRegs reset = {0, 0, 0, 0};
    int33(&reset);
    MouseRegs show = {1, 0, 0, 0};
    int33(&show);
    for (;;) {
        int key = bios_key_peek();
        if (key) {
            dos_key_flush();
            if ((key & 0xFF) == 27) return 0;
        }
        MouseRegs r = {3, 0, 0, 0};
        int33(&r);
        if (r.bx & 1) put_dot(r.cx, r.dx, 15);
    }
}
