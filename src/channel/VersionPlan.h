// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/clsZazBandMan.h"

#include <cstdint>
#include <vector>

// What one regional version of the radio may tune: its legal ranges and the VFO bands it lacks.
struct VersionPlan {
    std::vector<std::int16_t> versions;
    std::vector<clsZazBandMan::Edge> legalEdges;
    std::vector<std::int16_t> absentBands;
};

// The plan of a version 0–15; any other number gets the plan of version 15 (version unknown).
const VersionPlan& VersionPlanOf(std::int16_t version);
// Start of the FM broadcast band (VFO band 3): 76 MHz or 88 MHz depending on the version.
std::int32_t FmBandStartOf(std::int16_t version);
