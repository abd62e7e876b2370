// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The clone's status line as a screen reader is told it: the activity and the tenth reached
// ("Reading the radio… 40 %", "Waiting for the radio to confirm the write… 100 %"), new each
// time the activity changes or a further tenth is reached. Fed with every poll's figures, it
// says nothing in between, so a reader is not flooded.
class CloneProgressSpeech {
public:
    // The whole line for this percentage (0 … 100) and activity when either is new; "" when
    // nothing new is worth saying.
    std::string Next(int percent, const std::string& activity);
    // Forgets what was said: the next clone starts from nothing.
    void Reset();

private:
    int lastTenth_ = -1;
    std::string lastActivity_;
};
