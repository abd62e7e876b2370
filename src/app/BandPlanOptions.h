// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

// Band-plan options chosen at start-up (on the command line); an option left unset keeps the
// value stored in the profile.
struct BandPlanOptions {
    std::optional<std::int16_t> MtxVerNo;      // radio version 0–15
    std::optional<std::int16_t> MtxExpOn;      // 0 or 1
    std::optional<std::int16_t> MtxCellularNg; // 0 or 1
    std::optional<std::int16_t> MtxTxInh50;    // 0 or 1
    std::optional<std::int16_t> MtxTxInh220;   // 0 or 1
};
