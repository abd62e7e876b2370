// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneProgressSpeech.h"

#include <algorithm>

std::string CloneProgressSpeech::Next(int percent, const std::string& activity) {
    // The tenth never falls below the last one said, and 150 counts as 100: after a poll at 52
    // gave "50 %", one at 47 still gives tenth 5 and, with the same activity, says nothing.
    const int tenth = std::max(lastTenth_, std::clamp(percent, 0, 100) / 10);
    if (activity == lastActivity_ && tenth == lastTenth_) {
        return std::string();
    }
    lastActivity_ = activity;
    lastTenth_ = tenth;
    const std::string progress = std::to_string(tenth * 10) + " %";
    return activity.empty() ? progress : activity + " " + progress;
}

void CloneProgressSpeech::Reset() {
    lastTenth_ = -1;
    lastActivity_.clear();
}
