// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneProgressStep.h"

#include "base/MemoryMap.h"
#include "clone/CloneStopText.h"
#include "clone/clsZazKln3Drv.h"

#include <algorithm>

CloneProgressStep CloneProgressStep::Of(std::int16_t workMode, std::int32_t lastEeAdr) {
    return {lastEeAdr, workMode == clsZazKln3Drv::kModeWriteEnd, CloneStopText::Activity(workMode)};
}

int CloneProgressStep::Scaled(int maximum) const {
    if (awaitingResult) {
        return maximum;
    }
    // Computed in 64 bits so that (maximum + 1) × address cannot overflow; with maximum 99, an
    // address of half the image size scales to 50, and the clamp holds anything past the image at
    // the maximum.
    const std::int64_t scaled = (std::int64_t{maximum} + 1) * lastEeAdr / MemoryMap::kImageSize;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, maximum));
}
