// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimFaults.h"

namespace {

constexpr std::uint16_t kOtherModel = 0x2508;
constexpr std::uint16_t kFallbackModel = 0x2507;
constexpr std::uint16_t kOtherSubCode = 0x0002;
constexpr std::uint16_t kFallbackSubCode = 0x0001;
constexpr std::uint8_t kNoVersion = 15;
constexpr std::uint8_t kVersionCount = 15; // versions 0–14 are real

} // namespace

// With wrongModel set, any model but 2508 is reported as 2508 and 2508 itself as 2507, so the
// reported code always differs from the radio's own.
std::uint16_t SimFaults::ReportedModel(std::uint16_t model) const {
    if (!wrongModel) {
        return model;
    }
    return model == kOtherModel ? kFallbackModel : kOtherModel;
}

std::uint16_t SimFaults::ReportedSubCode(std::uint16_t subCode) const {
    if (!wrongSubCode) {
        return subCode;
    }
    // The same swap for the sub code: 0002 is reported as 0001, anything else as 0002.
    return subCode == kOtherSubCode ? kFallbackSubCode : kOtherSubCode;
}

std::uint8_t SimFaults::ReportedVersion(std::uint8_t version) const {
    // version15 is checked first, so it wins when versionMismatch is also set.
    if (version15) {
        return kNoVersion;
    }
    if (versionMismatch) {
        // Another real version, never 15, so the program sees a mismatch and not "none".
        return static_cast<std::uint8_t>((version + 1) % kVersionCount);
    }
    return version;
}
