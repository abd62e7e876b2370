// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A free-running millisecond count. It may wrap from 2^31 - 1 to -2^31; clsZazTick copes
// with that, so an adapter may simply truncate a steady clock to 32 bits.
class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual std::int32_t TickCount() const = 0;
};
