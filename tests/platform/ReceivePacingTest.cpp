// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReceivePacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::size_t kFrame = 78; // a data packet of 32 bytes on the wire

TEST(ReceivePacingTest, SleepsThroughTheWireTimeOfTheRunLessItsLastBytes) {
    ReceivePacing pacing(9600);
    EXPECT_EQ(pacing.Begin(kFrame), 77); // 74 bytes of 1.04 ms
    EXPECT_EQ(pacing.Begin(ReceivePacing::kWatchedTail), 0);
    EXPECT_EQ(pacing.Begin(1), 0);
    EXPECT_EQ(ReceivePacing(38400).Begin(kFrame), 19);
}

// A pseudo-terminal hands over a whole frame at once: waiting the nominal wire time for each
// would slow a write (one frame, then its echo, then the next) to the nominal rate.
TEST(ReceivePacingTest, AFasterLineHalvesTheSleepsDownToNoneAndASlowOneRestoresThem) {
    ReceivePacing pacing(9600);
    std::vector<int> sleeps;
    for (int run = 0; run < 12; ++run) {
        sleeps.push_back(pacing.Begin(kFrame));
        EXPECT_TRUE(pacing.Took(kFrame)); // the whole run came before the sleep ended
    }
    EXPECT_EQ(sleeps.front(), 77);
    for (std::size_t i = 1; i < sleeps.size(); ++i) {
        EXPECT_LE(sleeps[i], sleeps[i - 1] / 2 + 1) << "run " << i;
    }
    EXPECT_EQ(sleeps.back(), 0);

    // Runs that are still incomplete when the sleep ends: the line is as slow as it says.
    int sleep = 0;
    for (int run = 0; run < 60 && sleep < 77; ++run) {
        const int next = pacing.Begin(kFrame);
        EXPECT_GE(next, sleep) << "run " << run;
        sleep = next;
        EXPECT_FALSE(pacing.Took(kFrame / 2));
        pacing.Expired(kFrame / 4);
    }
    EXPECT_EQ(sleep, 77);
    pacing.Expired(0);
    EXPECT_EQ(pacing.Begin(kFrame), 77); // never longer than the wire time
}

TEST(ReceivePacingTest, ALateTimerShortensTheNextSleepAndTimelyOnesLengthenThemBack) {
    ReceivePacing pacing(9600);
    ASSERT_EQ(pacing.Begin(kFrame), 77);
    pacing.Expired(kFrame); // woke after the whole run had come
    EXPECT_EQ(pacing.Begin(kFrame), 38);
    pacing.Expired(kFrame - ReceivePacing::kWatchedTail); // on time
    EXPECT_EQ(pacing.Begin(kFrame), 48);
    for (int run = 0; run < 4; ++run) {
        pacing.Expired(0);
        pacing.Begin(kFrame);
    }
    EXPECT_EQ(pacing.Begin(kFrame), 77);
}

} // namespace
