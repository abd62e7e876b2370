// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3CoverageMap.h"

void Kln3CoverageMap::Clear(std::int32_t imageSize) {
    // One entry for every 8 addresses plus one spare: 1000 bytes gives 125 + 1 = 126 entries. A
    // size of 0 or less still keeps one entry.
    const std::int32_t entries = imageSize > 0 ? imageSize / 8 + 1 : 1;
    bits_.assign(static_cast<std::size_t>(entries), 0);
}

void Kln3CoverageMap::Mark(std::int32_t start, std::int32_t count) {
    // Each address is tested on its own, so a packet running off either end of the map marks only
    // its part inside.
    for (std::int32_t address = start; address < start + count; ++address) {
        const auto entry = static_cast<std::size_t>(address / 8);
        if (address >= 0 && entry < bits_.size()) {
            bits_[entry] = static_cast<std::uint8_t>(bits_[entry] | (1u << (address % 8)));
        }
    }
}

bool Kln3CoverageMap::IsMarked(std::int32_t address) const {
    const auto entry = static_cast<std::size_t>(address / 8);
    // The address >= 0 test short-circuits first, so a negative address gives false before any
    // shift by a negative remainder.
    return address >= 0 && entry < bits_.size() && (bits_[entry] >> (address % 8)) & 1u;
}

bool Kln3CoverageMap::IsComplete(std::int32_t imageSize) const {
    // Checks address by address, so the cost grows with the size. A size of 0 or less skips the
    // loop and counts as complete.
    for (std::int32_t address = 0; address < imageSize; ++address) {
        if (!IsMarked(address)) {
            return false;
        }
    }
    return true;
}
