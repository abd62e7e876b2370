// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazTick.h"

namespace {

// Elapsed time on a 32-bit count that may wrap. A difference of 2^31 or more cannot be told
// apart from a clock that went backwards; both end the count-down.
constexpr std::uint32_t kLongestElapsed = 0x7FFFFFFFu;

} // namespace

std::int32_t clsZazTick::counter() {
    if (!running_) {
        return 0;
    }
    const std::uint32_t elapsed =
        static_cast<std::uint32_t>(clock_.TickCount()) - static_cast<std::uint32_t>(startTick_);
    if (elapsed > kLongestElapsed || static_cast<std::int32_t>(elapsed) >= duration_) {
        running_ = false;
        return 0;
    }
    return duration_ - static_cast<std::int32_t>(elapsed);
}

void clsZazTick::setcounter(std::int32_t durationMs) {
    startTick_ = clock_.TickCount();
    duration_ = durationMs;
    running_ = true;
}
