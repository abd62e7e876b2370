// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneProgress.h"

#include <algorithm>
#include <ostream>

void CloneProgress::Begin(const std::string& caption) {
    // Ends any line left by an earlier clone, so the new caption starts on a line of its own.
    Finish();
    caption_ = caption;
}

void CloneProgress::Update(const CloneProgressStep& step) {
    const int value = step.Scaled(kMaximum);
    // Steps that map to the same percentage draw nothing. While disabled, shown_ stays -1, so
    // Finish writes no newline.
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

std::string CloneProgress::Line(const std::string& caption, int value) {
    // Integer division: a value of 50 gives 50*30/100 = 15 '#' and 15 '.'.
    const int filled = value * kBarWidth / kMaximum;
    std::string percent = std::to_string(value);
    // Pads to three characters: "7" becomes "  7", while "100" stays as it is.
    percent.insert(0, 3 - std::min<std::size_t>(3, percent.size()), ' ');
    return caption + " [" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " + percent + " %";
}
