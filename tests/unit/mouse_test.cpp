// The pointer services on the model's mouse driver: the two dialects, the
// start-up check, the rectangle test, the wait for a click or a key and the
// glide.
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/pattern_store.h"
#include "machine/host.h"
#include "machine/key_codes.h"
#include "machine/model.h"
#include "machine_fixture.h"

namespace {

// A host that records where the program puts the pointer and can act at a
// given poll, as a user would while the program waits.
std::vector<std::pair<int, int>> moves;
long polls;
long act_at_poll;
void (*act)();

void test_poll() {
    if (++polls == act_at_poll && act) act();
}
void test_pointer_moved(int x, int y) {
    moves.emplace_back(x, y);
}
const Host test_host = {test_poll, quiet_first_wait, test_pointer_moved, quiet_beeper,
                        quiet_finish};

class Mouse : public ::testing::Test {
  protected:
    void SetUp() override { use_driver(1, 0); }
    void TearDown() override {
        mouse_install(1, 0);
        host = saved_host;
        warp_speed = 2;
        mickey_ratio = 8;
        act = nullptr;
    }
    // A fresh machine with the given driver, the program's dialect as at power-on.
    void use_driver(int present, int nec) {
        mouse_install(present, nec);
        machine_reset();
        host = &test_host;
        mouse_dialect = dialect_nec;
        moves.clear();
        polls = 0;
        act = nullptr;
    }
    const Host* saved_host = host;
};

TEST_F(Mouse, TheResetAnswerTellsTheDialect) {
    struct Case {
        int nec;
        int dialect;
        int range_function_x;  // what the driver's range took from
    };
    const Case cases[] = {{0, dialect_microsoft, 7}, {1, dialect_nec, 16}};
    for (const Case& c : cases) {
        use_driver(1, c.nec);
        ASSERT_EQ(mouse_init(), 1);
        EXPECT_EQ(mouse_dialect, c.dialect) << "nec " << c.nec;
        mouse_set_range(10, 20, 300, 200);
        EXPECT_EQ(mouse_driver.min_x, 10) << "nec " << c.nec;
        EXPECT_EQ(mouse_driver.max_x, 300) << "nec " << c.nec;
        EXPECT_EQ(mouse_driver.min_y, 20) << "nec " << c.nec;
        EXPECT_EQ(mouse_driver.max_y, 200) << "nec " << c.nec;
    }
    // The range functions of the other dialect reach no driver.
    use_driver(1, 1);
    mouse_dialect = dialect_microsoft;
    mouse_set_range(10, 20, 300, 200);
    EXPECT_EQ(mouse_driver.min_x, 0);
    EXPECT_EQ(mouse_driver.max_x, 639);
}

TEST_F(Mouse, ButtonsAreReadInTheDialectsOwnWay) {
    struct Case {
        int nec;      // the driver
        int dialect;  // how the program reads it
        int left_down, right_down;
        int left, right;
    };
    const Case cases[] = {
        {0, dialect_microsoft, 1, 0, 1, 0},
        {0, dialect_microsoft, 0, 1, 0, 1},
        {1, dialect_nec, 1, 0, 1, 0},
        {1, dialect_nec, 0, 1, 0, 1},
        // The NEC answer AX = FFFFh, BX = 0 holds no button bit in BX.
        {1, dialect_microsoft, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        use_driver(1, c.nec);
        mouse_dialect = c.dialect;
        input_button(0, c.left_down);
        input_button(1, c.right_down);
        EXPECT_EQ(left_button(), c.left) << "nec " << c.nec << " dialect " << c.dialect;
        EXPECT_EQ(right_button(), c.right) << "nec " << c.nec << " dialect " << c.dialect;
    }
}

TEST_F(Mouse, TheStartUpCheckSetsUpTheDriver) {
    mickey_ratio = 5;
    input_pointer_to(100, 100);
    ASSERT_EQ(check_mouse_driver(), 1);
    EXPECT_EQ(mouse_driver.x, 0);
    EXPECT_EQ(mouse_driver.y, 0);
    EXPECT_EQ(mouse_driver.max_x, 639);
    EXPECT_EQ(mouse_driver.max_y, 399);
    EXPECT_EQ(mouse_driver.ratio_x, 5);
    EXPECT_EQ(mouse_driver.ratio_y, 5);
    // The driver keeps its pointer hidden until the program shows it.
    EXPECT_LT(mouse_driver.show_count, 0);
}

TEST_F(Mouse, WithoutADriverTheCheckFailsAndTheDialectStays) {
    use_driver(0, 0);
    EXPECT_EQ(mouse_init(), 0);
    EXPECT_EQ(mouse_dialect, dialect_nec);
    EXPECT_EQ(check_mouse_driver(), 0);
}

TEST_F(Mouse, ThePointerIsInARectangleIncludingItsEdges) {
    struct Case {
        int x, y, inside;
    };
    const Case cases[] = {{368, 20, 1}, {598, 151, 1}, {599, 151, 0}, {367, 20, 0}, {500, 19, 0}};
    mouse_init();
    for (const Case& c : cases) {
        input_pointer_to(c.x, c.y);
        EXPECT_EQ(mouse_in_rect(368, 20, 598, 151), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(mouse_x, c.x);
        EXPECT_EQ(mouse_y, c.y);
    }
}

void press_left() {
    input_button(0, 1);
}
void type_esc() {
    input_key(key_esc);
}

TEST_F(Mouse, WaitClickOrKeyDropsOtherKeys) {
    mouse_init();
    input_key(key_word_of_char('a'));
    act_at_poll = 20;
    act = press_left;
    EXPECT_EQ(wait_click_or_key(), 0);
    EXPECT_GE(polls, 20);
    EXPECT_EQ(keyboard_bios.count, 0);

    // The wait goes on past a dropped key until Esc comes.
    input_button(0, 0);
    polls = 0;
    input_key(key_word_of_char('a'));
    act = type_esc;
    EXPECT_EQ(wait_click_or_key(), 27);
    EXPECT_GE(polls, 20);
}

TEST_F(Mouse, WaitClickOrKeyEndsAtOnce) {
    struct Case {
        int key;  // key word queued, or 0
        int left, right;
        int result;
    };
    const Case cases[] = {
        {key_esc, 0, 0, 27},
        {key_enter, 0, 0, 13},
        {0, 1, 0, 0},
        {0, 0, 1, 0},
        // A key that arrives together with a click gives its character.
        {key_word_of_char('a'), 1, 0, 'a'},
    };
    for (const Case& c : cases) {
        use_driver(1, 0);
        mouse_init();
        if (c.key) input_key(static_cast<uint16_t>(c.key));
        input_button(0, c.left);
        input_button(1, c.right);
        EXPECT_EQ(wait_click_or_key(), c.result) << "key " << c.key;
        EXPECT_EQ(keyboard_bios.count, 0);
    }
}

TEST_F(Mouse, TheGlideStepsAlongTheLineOfWholeSteps) {
    using Moves = std::vector<std::pair<int, int>>;
    struct Case {
        int from_x, from_y, to_x, to_y, speed;
        Moves moves;
    };
    const Case cases[] = {
        {100, 100, 105, 100, 2, {{100, 100}, {102, 100}, {104, 100}}},
        {100, 100, 100, 100, 2, {{100, 100}}},
        {0, 0, 7, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}}},
        {100, 100, 90, 107, 2, {{100, 100}, {98, 100}, {96, 102}, {94, 104}, {92, 104}, {90, 106}}},
        // Level on one axis: only the other one moves, upwards here.
        {50, 60, 50, 51, 3, {{50, 60}, {50, 57}, {50, 54}, {50, 51}}},
    };
    for (const Case& c : cases) {
        use_driver(1, 0);
        mouse_init();
        input_pointer_to(c.from_x, c.from_y);
        mouse_read();
        warp_speed = static_cast<int16_t>(c.speed);
        moves.clear();
        mouse_glide_to(c.to_x, c.to_y);
        EXPECT_EQ(moves, c.moves) << c.from_x << "," << c.from_y << " to " << c.to_x << ","
                                  << c.to_y;
        // The last reading stays what it was.
        EXPECT_EQ(mouse_x, c.from_x);
        EXPECT_EQ(mouse_y, c.from_y);
    }
}

TEST_F(Mouse, TheGlideStartsFromTheLastReadingNotTheDriver) {
    mouse_init();
    input_pointer_to(10, 10);
    mouse_read();
    input_pointer_to(200, 200);
    warp_speed = 5;
    moves.clear();
    mouse_glide_to(20, 10);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{10, 10}, {15, 10}, {20, 10}}));
}

}  // namespace
