// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// How far a clone has come, as every front end shows it: made once per poll tick from the frame
// driver's work mode and the highest image address read or written.
struct CloneProgressStep {
    std::int32_t lastEeAdr = 0;  // the highest image address read or written
    bool awaitingResult = false; // the image is sent; the radio's write result is awaited
    std::string activity;        // what the clone does or waits for, in the user's words

    static CloneProgressStep Of(std::int16_t workMode, std::int32_t lastEeAdr);

    // The step on a scale of 0 to maximum: the maximum while the write result is awaited,
    // otherwise (maximum + 1) × lastEeAdr ÷ image size, so the highest address fills it.
    int Scaled(int maximum) const;
};
