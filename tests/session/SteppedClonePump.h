// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePoll.h"
#include "clone/IClonePump.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

// A clone pump that runs an operation at once: each tick moves the fake clock on by the poll
// interval and ticks the poll, without waiting for anything. An operation that never asks to
// quit fails the test after a bound of ticks instead of hanging it.
class SteppedClonePump : public IClonePump {
public:
    static constexpr int kMostTicks = 100000; // 5000 s of the clone's time

    SteppedClonePump(ClonePoll& poll, FakeClock& clock) : poll_(poll), clock_(clock) {}

    void Run(const std::function<void()>& afterTick) override {
        quit_ = false;
        for (int i = 0; i < kMostTicks && !quit_; ++i) {
            clock_.Advance(ClonePoll::kIntervalMs);
            poll_.Tick();
            afterTick();
        }
        EXPECT_TRUE(quit_) << "the operation did not end within " << kMostTicks << " ticks";
    }
    void Quit() override { quit_ = true; }

private:
    ClonePoll& poll_;
    FakeClock& clock_;
    bool quit_ = false;
};
