// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazTick.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// start is the clock when setcounter is called, now the clock when counter is read, expected the
// time left.
struct TickCase {
    const char* name;
    std::int32_t start;
    std::int32_t duration;
    std::int32_t now;
    std::int32_t expected;
};

TEST(clsZazTick, CounterReadsTimeLeftAcrossWrapAndStopsOnBackwardClock) {
    // Across the wrap, INT_MIN+99 is 200 ms after INT_MAX-100 in wrapping arithmetic, so 1000 -
    // 200 = 800 remain; a now before start reads 0.
    const TickCase cases[] = {
        {"at start", 1000, 500, 1000, 500},
        {"part way", 1000, 500, 1300, 200},
        {"one ms left", 1000, 500, 1499, 1},
        {"due", 1000, 500, 1500, 0},
        {"overdue", 1000, 500, 90000, 0},
        {"negative ticks", -5000, 1200, -4000, 200},
        {"across the wrap", INT_MAX - 100, 1000, INT_MIN + 99, 800},
        {"due across the wrap", INT_MAX - 100, 1000, INT_MIN + 899, 0},
        {"clock went back", 1000, 500, 999, 0},
        {"zero duration", 1000, 0, 1000, 0},
        {"negative duration", 1000, -5, 1000, 0},
    };
    for (const auto& c : cases) {
        FakeClock clock(c.start);
        clsZazTick tick(clock);
        tick.setcounter(c.duration);
        clock.Set(c.now);
        EXPECT_EQ(tick.counter(), c.expected) << c.name;
    }
}

TEST(clsZazTick, StaysAtZeroOnceRunOutAndRestartsWhenAssigned) {
    FakeClock clock(0);
    clsZazTick tick(clock);
    EXPECT_EQ(tick.counter(), 0) << "never started";

    tick.setcounter(100);
    clock.Set(150);
    EXPECT_EQ(tick.counter(), 0);
    clock.Set(50); // even if the clock is seen earlier again
    EXPECT_EQ(tick.counter(), 0);

    // A new setcounter restarts from the current clock 50; at 80, 30 ms later, 70 remain.
    tick.setcounter(100);
    clock.Set(80);
    EXPECT_EQ(tick.counter(), 70);
}

} // namespace
