// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// Who the simulated radio is: what its model-information answer (E1) carries. Requests to
// read, write or enter the service mode are accepted only with this model and sub code.
struct SimIdentity {
    static constexpr std::size_t kCommentLength = 16;

    std::uint16_t model = 0x2507;
    std::uint16_t subCode = 0x0001;
    std::string comment = "DRAVIAN";  // padded with spaces or cut to 16 characters
    std::uint8_t version = 1;         // 0–14; 15 = none known
    std::uint8_t optionFlagsA = 0x00; // bit 4: no TX on 50 MHz, bit 2: no TX on 220 MHz
    std::uint8_t optionFlagsB = 0x00; // bit 0: expanded, bit 1: cellular blocked
};
