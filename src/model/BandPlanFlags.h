// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class clsRig_Matrix;

// The five values a band plan is computed from: the radio version and its four option flags,
// as a radio reports them in its model information and the profile keeps them.
struct BandPlanFlags {
    std::int16_t version = 15;
    std::int16_t expOn = 0;
    std::int16_t cellularNg = 0;
    std::int16_t txInh50 = 0;
    std::int16_t txInh220 = 0;

    bool operator==(const BandPlanFlags&) const = default;

    static BandPlanFlags Of(const clsRig_Matrix& matrix);
    void ApplyTo(clsRig_Matrix& matrix) const;

    // One sentence per value that differs, in plain words ("The radio reports expanded
    // receive OFF; this document was made for ON."), joined by spaces; "" when they agree.
    static std::string Difference(const BandPlanFlags& radio, const BandPlanFlags& document);
};
