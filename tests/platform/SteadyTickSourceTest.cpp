#include "platform/SteadyTickSource.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(SteadyTickSourceTest, CountsMillisecondsForward) {
    const SteadyTickSource clock;
    const std::int32_t before = clock.TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(clock.TickCount() - before, 30);
}

} // namespace
