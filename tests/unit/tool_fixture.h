// The tools run on the machine model against the pattern store, with the
// editor screen set up: pictures to move, the screen checked against the
// store, and a user for the interactive tools who clicks at given times.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "dispatch/editor_screen.h"
#include "display/planar.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor_fixture.h"
#include "input/mouse.h"
#include "machine/model.h"
#include "tools/tools.h"

namespace tool_tests {

inline constexpr int W = 640;
enum { left = 0, right = 1 };

class Tools2 : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        set_up_editor_screen(0);
    }
    // A picture with no symmetry: every dot its own mix of x and y.
    static void scribble(int slot, int seed) {
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                char_dot(slot, x, y) = static_cast<uint8_t>((x * 7 + y * 3 + x * y + seed) % 16);
    }
    static CharImage image(int slot) { return pattern_set.char_images[slot]; }
    static bool same(const CharImage& a, const CharImage& b) {
        return memcmp(a.dots, b.dots, char_bytes) == 0;
    }
    static void paint(int x, int y) {
        mouse_x = static_cast<int16_t>(37 + 10 * x);
        mouse_y = static_cast<int16_t>(25 + 10 * y);
        paint_dot();
    }
    static void show_current() {
        redraw_canvas(current_char, current_char, 1);
        draw_thumbnail(current_char);
    }
    // Every canvas face and thumbnail dot of the current character agrees
    // with the store.
    static void expect_screen_shows_current() {
        static uint8_t dots[W * 400];
        display_indices(dots);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++) {
                int v = char_dot(current_char, x, y);
                ASSERT_EQ(dots[(25 + 10 * y) * W + 37 + 10 * x], v) << x << "," << y;
                int tx = 369 + 33 * (current_char % 7) + x, ty = 21 + 33 * (current_char / 7) + y;
                ASSERT_EQ(dots[ty * W + tx], v) << x << "," << y;
            }
    }
};

// A user for the interactive tools: clicks at given milliseconds after the
// tool starts, fed to the machine as the host would. A click moves the
// pointer to (x, y) unless x is -1, presses 20 ms later and releases 60 ms
// after that.
struct Click {
    int ms;
    int button;  // 0 left, 1 right
    int x, y;
};
enum { left_click = 0, right_click = 1, stay = -1, press_after_ms = 20, release_after_ms = 80 };
inline const Click* clicks;
inline int click_count, next_event;  // three events a click: move, press, release
inline int64_t clicks_start_ns;

inline void clicks_poll() {
    int64_t elapsed_ms = (machine_clock.now_ns - clicks_start_ns) / 1'000'000;
    const int offsets[3] = {0, press_after_ms, release_after_ms};
    while (next_event < 3 * click_count) {
        const Click& c = clicks[next_event / 3];
        int phase = next_event % 3;
        if (c.ms + offsets[phase] > elapsed_ms) break;
        next_event++;
        if (phase == 0 && c.x != stay) input_pointer_to(c.x, c.y);
        if (phase > 0) input_button(c.button, phase == 1);
    }
    // A tool still waiting long after the last click is cancelled, as every
    // tool wait takes the right button, so that a fault fails the test
    // rather than hanging it.
    if (next_event == 3 * click_count &&
        elapsed_ms > clicks[click_count - 1].ms + release_after_ms + 10'000) {
        ADD_FAILURE() << "the tool was still waiting";
        input_button(right_click, 1);
        next_event++;
    }
}

class Interactive : public Tools2 {
  protected:
    template <int n>
    void run(void (*tool)(), const Click (&script)[n]) {
        run(tool, script, n);
    }
    void run(void (*tool)(), const Click* script, int n) {
        quiet_host_on_poll = clicks_poll;
        clicks = script;
        click_count = n;
        next_event = 0;
        clicks_start_ns = machine_clock.now_ns;
        tool();
        quiet_host_on_poll = nullptr;
        mouse_driver.left = mouse_driver.right = 0;
        // Every tool ends with the pointer free and the status line blank.
        EXPECT_EQ(mouse_driver.min_x, 0);
        EXPECT_EQ(mouse_driver.min_y, 0);
        EXPECT_EQ(mouse_driver.max_x, 639);
        EXPECT_EQ(mouse_driver.max_y, 399);
        for (int column = 13; column < 80; column++) {
            uint8_t c = text_screen.chars[23][column];
            ASSERT_TRUE(c == ' ' || c == 0) << "status line column " << column + 1;
        }
    }
    // An earlier change of slot 3 that the tools may keep or replace.
    void earlier_snapshot() {
        scribble(3, 9);
        undo_char = 3;
        undo_image() = image(3);
        stroke_color = 16;
    }
    void expect_earlier_snapshot_kept() {
        EXPECT_EQ(undo_char, 3);
        EXPECT_EQ(stroke_color, 16);
        EXPECT_TRUE(same(undo_image(), image(3)));
    }
    void expect_snapshot_of(int slot, const CharImage& before) {
        EXPECT_EQ(undo_char, slot);
        EXPECT_EQ(stroke_color, -1);
        EXPECT_TRUE(same(undo_image(), before));
    }
};

// Screen dots of the colour panel's picks and of the selector's slots.
constexpr int color_x(int k) {
    return 376 + 16 * (k % 8);
}
constexpr int color_y(int k) {
    return 252 + 16 * (k / 8);
}
constexpr int slot_x(int s) {
    return 385 + 33 * (s % 7);
}
constexpr int slot_y(int s) {
    return 37 + 33 * (s / 7);
}

}  // namespace tool_tests
