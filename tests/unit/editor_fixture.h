// Tests of the editor on the machine model: a fresh machine on the quiet
// host, the pattern store and the editing state as the program starts them,
// and the mouse driver checked as at start-up.
#pragma once
#include <cstring>

#include "editor/pattern_store.h"
#include "input/mouse.h"
#include "machine_fixture.h"

// The pattern store and the editing state with the program's first values.
inline void reset_store() {
    memcpy(pattern_set.palette, default_palette, sizeof pattern_set.palette);
    memset(pattern_set.char_images, 0, sizeof pattern_set.char_images);
    current_char = 0;
    draw_color = 7;
    second_color = 0;
    undo_char = -1;
    stroke_color = -1;
    memset(color_mask, 0, sizeof color_mask);
}

class EditorTest : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        reset_store();
        check_mouse_driver();
    }
};
