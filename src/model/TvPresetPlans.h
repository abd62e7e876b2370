// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The national TV channel plans the user can load into the 70 TV channels.
class TvPresetPlans {
public:
    struct Channel {
        std::int32_t freq10kHz; // 04925 is 49.25 MHz
        std::string name;       // 4 characters: " 1CH", "C1CH", "28CH"
        bool skip;
        bool am; // AM, else WFM
    };

    static constexpr std::int16_t kNumPlans = 18;

    // "ANGOLA", "AUS", … "USA" for plans 0–17 (the menu captions); empty for another index.
    static std::string Caption(std::int16_t plan);
    // The plan's channels in order; empty for an index outside 0–17.
    static const std::vector<Channel>& Channels(std::int16_t plan);
};
