// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneProgress.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr std::int16_t kModeWriteEnd = 4; // the frame driver waits for the write result

} // namespace

void CloneProgress::Begin(const std::string& caption) {
    Finish();
    caption_ = caption;
}

void CloneProgress::Update(std::int16_t workMode, std::int32_t lastEeAdr) {
    const int value = Value(workMode, lastEeAdr);
    if (!enabled_ || value == shown_) {
        return;
    }
    shown_ = value;
    out_ << '\r' << Line(caption_, value) << std::flush;
}

void CloneProgress::Finish() {
    if (enabled_ && shown_ >= 0) {
        out_ << '\n' << std::flush;
    }
    shown_ = -1;
}

int CloneProgress::Value(std::int16_t workMode, std::int32_t lastEeAdr) {
    if (workMode == kModeWriteEnd) {
        return kMaximum;
    }
    const std::int64_t value = (std::int64_t{kMaximum} + 1) * lastEeAdr / kImageSize;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaximum));
}

std::string CloneProgress::Line(const std::string& caption, int value) {
    const int filled = value * kBarWidth / kMaximum;
    std::string percent = std::to_string(value);
    percent.insert(0, 3 - std::min<std::size_t>(3, percent.size()), ' ');
    return caption + " [" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " + percent + " %";
}
