// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SteadyTickSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The count follows the monotonic clock in milliseconds: read between two readings of that
// clock, it has moved no less and no more than they have (within the rounding to whole
// milliseconds), however long the machine takes between the readings.
TEST(SteadyTickSourceTest, CountsMillisecondsOfTheSteadyClock) {
    const SteadyTickSource clock;
    const steady_clock::time_point outerStart = steady_clock::now();
    const std::int32_t before = clock.TickCount();
    const steady_clock::time_point innerStart = steady_clock::now();
    while (steady_clock::now() - innerStart < milliseconds(30)) {
        std::this_thread::yield();
    }
    const steady_clock::time_point innerEnd = steady_clock::now();
    const std::int32_t after = clock.TickCount();
    const steady_clock::time_point outerEnd = steady_clock::now();

    const auto atLeast = std::chrono::duration_cast<milliseconds>(innerEnd - innerStart).count();
    const auto atMost = std::chrono::duration_cast<milliseconds>(outerEnd - outerStart).count();
    EXPECT_GE(after - before, atLeast - 1);
    EXPECT_LE(after - before, atMost + 1);
}

} // namespace
