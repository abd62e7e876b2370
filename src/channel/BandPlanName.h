// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class clsRig_Matrix;

// The band plan in words, for messages that depend on it: "radio version 1 (expanded receive
// off)", with "cellular band blocked", "no 50 MHz band" and "no 220 MHz band" added when set and
// "no version known" for version 15.
namespace BandPlanName {

std::string Of(const clsRig_Matrix& matrix);

} // namespace BandPlanName
