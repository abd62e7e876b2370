// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/CloneProgressSpeech.h"

#include <algorithm>

std::string CloneProgressSpeech::Next(int percent, const std::string& activity) {
    // Clamping first keeps the tenth in 0 … 10 whatever the poll reports: 47 gives 4, 100 gives 10
    // and 130 also gives 10.
    const int tenth = std::clamp(percent, 0, 100) / 10;
    std::string said;
    if (activity != lastActivity_) {
        lastActivity_ = activity;
        said = activity;
    }
    // Only a rise is announced, so a lower figure after a higher one stays silent. The −1 start
    // set by Reset lets the first 0 % be spoken too.
    if (tenth > lastTenth_) {
        lastTenth_ = tenth;
        const std::string progress = std::to_string(tenth * 10) + " %";
        said = said.empty() ? progress : said + " " + progress;
    }
    return said;
}

void CloneProgressSpeech::Reset() {
    lastTenth_ = -1;
    lastActivity_.clear();
}
