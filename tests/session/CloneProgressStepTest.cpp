// SPDX-License-Identifier: GPL-3.0-or-later
// How far a clone has come, as the progress dialog and the terminal line show it.
#include "session/CloneProgressStep.h"
#include "clone/clsZazKln3Drv.h"

#include <gtest/gtest.h>

namespace {

// In read mode the step rises with the highest address: 114 still shows 0, 115 shows 1, 5791 shows
// half, and 0x2D3F shows full, while negative addresses show 0. In the write-packet mode any
// address from 11583 up shows 100. kModeWriteEnd shows 100 even at address 0.
TEST(CloneProgressStep, FollowsTheHighestImageAddressAndIsFullWhileTheWriteResultIsAwaited) {
    struct Case {
        std::int16_t workMode;
        std::int32_t lastEeAdr;
        int value;
    };
    const Case cases[] = {
        {clsZazKln3Drv::kModeRead, 0, 0},
        {clsZazKln3Drv::kModeRead, 114, 0},
        {clsZazKln3Drv::kModeRead, 115, 1},
        {clsZazKln3Drv::kModeRead, 5791, 50},
        {clsZazKln3Drv::kModeRead, 0x2D3F, 100},
        {clsZazKln3Drv::kModeWritePackets, 11583, 100},
        {clsZazKln3Drv::kModeWritePackets, 11584, 100},
        {clsZazKln3Drv::kModeWritePackets, 0x7FFFFFFF, 100},
        {clsZazKln3Drv::kModeRead, -1, 0},
        {clsZazKln3Drv::kModeRead, -5, 0},
        {clsZazKln3Drv::kModeWriteEnd, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloneProgressStep::Of(c.workMode, c.lastEeAdr).Scaled(100), c.value)
            << "workMode " << c.workMode << " lastEeAdr " << c.lastEeAdr;
    }
}

} // namespace
