// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Faults the simulated radio can be told to make, one switch each. All off by default: the
// radio then answers like a healthy one. Packet numbers count from 1.
struct SimFaults {
    bool noEcho = false;                 // the cable returns nothing the program sends
    bool noAnswer = false;               // the radio never answers (the cable still echoes)
    std::int32_t badChecksumPacket = 0;  // corrupt the checksum of this packet of every read
    std::int32_t skipPacket = 0;         // leave this packet out of every read
    bool wrongModel = false;             // the model-information answer names another model
    bool wrongSubCode = false;           // ... another sub code
    bool shortInfo = false;              // ... is one byte short (25 bytes)
    bool versionMismatch = false;        // ... reports another version than the radio's
    bool version15 = false;              // ... reports version 15 (none known)
    std::uint8_t writeResult = 0;        // E6 code for a write; 0 = the honest result
    std::int32_t hangUpAfterPackets = 0; // go silent after this many data packets; 0 = never
    std::int32_t corruptStoredByte = -1; // after a good write, hold this byte inverted; -1 = none

    // What the model-information answer reports, given the radio's own values.
    std::uint16_t ReportedModel(std::uint16_t model) const;
    std::uint16_t ReportedSubCode(std::uint16_t subCode) const;
    std::uint8_t ReportedVersion(std::uint8_t version) const;
};
