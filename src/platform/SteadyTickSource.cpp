// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SteadyTickSource.h"

std::int32_t SteadyTickSource::TickCount() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - origin_);
    // Modular conversion: the count wraps from 2^31 - 1 to -2^31.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(elapsed.count()));
}
