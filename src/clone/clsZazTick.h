// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ITickSource.h"

#include <cstdint>

// Millisecond count-down over a tick source. Assigning counter starts it; reading it gives
// the milliseconds left, and 0 from the moment the time has run out.
class clsZazTick {
public:
    explicit clsZazTick(const ITickSource& clock) : clock_(clock) {}

    // Not const: a read that finds the time over stops the count-down for good.
    std::int32_t counter();
    void setcounter(std::int32_t durationMs);

private:
    const ITickSource& clock_;
    std::int32_t startTick_ = 0;
    std::int32_t duration_ = 0;
    bool running_ = false;
};
