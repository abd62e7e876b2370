// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintTable.h"

#include <cstdint>

class clsRig_Common;
class clsRig_DTMF;

// The two settings sections of the print-out.
namespace PrintSettingsTables {

// "Common": one row per set-mode setting the band-plan version offers (label 2500 twips,
// value 3000 twips), in the print-out's order, closed by the comment.
PrintTable CommonTable(const clsRig_Common& common, std::int16_t bandPlanVersion);

// "DTMF": D0 … D9 with their digits, then "Channel Selection" and "Speed" (both columns
// 2500 twips), from a record already loaded from the image.
PrintTable DtmfTable(const clsRig_DTMF& dtmf);

} // namespace PrintSettingsTables
