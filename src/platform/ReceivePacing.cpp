// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReceivePacing.h"

#include <algorithm>

namespace {

// Start, 8 data and stop bits.
constexpr std::int64_t kBitsPerByte = 10;
// Below this scale, no run a frame can ask for gets a sleep of any length.
constexpr double kSmallestScale = 1.0 / 1024;
constexpr double kLengthening = 1.25;
constexpr std::int64_t kLongestSleepMs = 60000;

} // namespace

int ReceivePacing::Begin(std::size_t awaited) {
    awaited_ = awaited;
    taken_ = 0;
    if (awaited <= kWatchedTail) {
        return 0;
    }
    const auto sleepBytes = static_cast<std::int64_t>(awaited - kWatchedTail);
    const double wireMs = static_cast<double>(sleepBytes * kBitsPerByte * 1000) / baud_;
    const auto ms = static_cast<std::int64_t>(wireMs * scale_);
    return static_cast<int>(std::min(ms, kLongestSleepMs));
}

bool ReceivePacing::Took(std::size_t count) {
    taken_ += count;
    if (taken_ < awaited_) {
        return false;
    }
    Overslept();
    return true;
}

void ReceivePacing::Expired(std::size_t count) {
    if (taken_ + count >= awaited_) {
        Overslept();
    } else {
        scale_ = std::min(scale_ * kLengthening, 1.0);
    }
}

void ReceivePacing::Overslept() {
    scale_ = std::max(scale_ / 2, kSmallestScale);
}
