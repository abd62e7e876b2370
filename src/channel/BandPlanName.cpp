// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/BandPlanName.h"

#include "channel/clsRig_Matrix.h"

namespace BandPlanName {
namespace {

// Version reported when no regional version is known; it earns an extra note after the number.
constexpr std::int16_t kUnknownVersion = 15;

} // namespace

// Flags go in a fixed order inside one pair of parentheses: version 3 with expanded receive on and
// 50 MHz inhibited gives "radio version 3 (expanded receive on, no 50 MHz band)".
std::string Of(const clsRig_Matrix& matrix) {
    std::string text = "radio version " + std::to_string(matrix.MtxVerNo());
    if (matrix.MtxVerNo() == kUnknownVersion) {
        text += ", no version known,";
    }
    text += matrix.MtxExpOn() != 0 ? " (expanded receive on" : " (expanded receive off";
    if (matrix.MtxCellularNg() != 0) {
        text += ", cellular band blocked";
    }
    if (matrix.MtxTxInh50() != 0) {
        text += ", no 50 MHz band";
    }
    if (matrix.MtxTxInh220() != 0) {
        text += ", no 220 MHz band";
    }
    return text + ")";
}

} // namespace BandPlanName
