// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ITickSource.h"

#include <cstdint>

// A millisecond count that moves only when a test says so; it wraps like a 32-bit count.
class FakeClock : public ITickSource {
public:
    explicit FakeClock(std::int32_t start = 0) : now_(start) {}

    std::int32_t TickCount() const override { return now_; }
    void Set(std::int32_t now) { now_ = now; }
    void Advance(std::int32_t ms) {
        now_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now_) +
                                         static_cast<std::uint32_t>(ms));
    }

private:
    std::int32_t now_;
};
