// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ITickSource.h"

#include <chrono>

// Milliseconds of the monotonic clock, counted from the source's creation and wrapping at
// 32 bits like the system tick count the clone code was designed around.
class SteadyTickSource : public ITickSource {
public:
    std::int32_t TickCount() const override;

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};
