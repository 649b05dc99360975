// Tests that drive the machine model directly: a fresh machine for each test
// on a host that takes no input of its own and shows nothing. A test feeds
// input through the model's input_ operations, or at a chosen poll through
// quiet_host_on_poll. A test whose host must do more (record the beeper,
// report the end) builds its own Host from these callbacks and its own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

inline void (*quiet_host_on_poll)();
// Where the driver last moved the host's pointer, and how often.
inline int quiet_host_pointer_x, quiet_host_pointer_y, quiet_host_pointer_moves;

inline void quiet_poll() {
    if (quiet_host_on_poll) quiet_host_on_poll();
}
inline void quiet_first_wait() {}
inline void quiet_pointer_moved(int x, int y) {
    quiet_host_pointer_x = x;
    quiet_host_pointer_y = y;
    quiet_host_pointer_moves++;
}
inline void quiet_beeper(int, int) {}
inline int quiet_finish(int status) {
    return status;
}

inline const Host quiet_host = {quiet_poll, quiet_first_wait, quiet_pointer_moved, quiet_beeper,
                                quiet_finish};

// Which driver the machine has (in mouse_driver.cpp; the boot picks it).

class MachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = &quiet_host;
        quiet_host_on_poll = nullptr;
        quiet_host_pointer_x = quiet_host_pointer_y = -1;
        quiet_host_pointer_moves = 0;
        console_to_stdout = 0;
        mouse_install(1, 0);
        machine_reset();
    }
    void TearDown() override {
        quiet_host_on_poll = nullptr;
        mouse_install(1, 0);
        console_to_stdout = 1;
        host = &quiet_host;
    }
};

// Polls until machine time reaches at_ns.
inline void run_machine_until(int64_t at_ns) {
    while (machine_clock.now_ns < at_ns) machine_poll();
}

constexpr int64_t ms_ns = 1'000'000;

// Plane writes of an action: with a write costing 1 ns and a poll nothing,
// machine time counts them. The two costs stay so for the rest of the test.
template <typename F>
long plane_writes(F action) {
    machine_clock.write_ns = 1;
    machine_clock.poll_ns = 0;
    int64_t start = machine_clock.now_ns;
    action();
    return static_cast<long>(machine_clock.now_ns - start);
}
