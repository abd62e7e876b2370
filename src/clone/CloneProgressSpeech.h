// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// What a screen reader is told while a clone runs: the activity when it changes ("Waiting for
// the radio to confirm the write…") and the progress at every further tenth ("40 %"). Fed with
// every poll's figures, it says nothing in between, so a reader is not flooded.
class CloneProgressSpeech {
public:
    // The next announcement for this percentage (0 … 100) and activity line; "" when nothing
    // new is worth saying.
    std::string Next(int percent, const std::string& activity);
    // Forgets what was said: the next clone starts from nothing.
    void Reset();

private:
    int lastTenth_ = -1;
    std::string lastActivity_;
};
