// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// One bit per image address received during a clone read: address a is bit (a mod 8) of
// entry (a div 8). Sized for an image of imageSize bytes by Clear.
class Kln3CoverageMap {
public:
    void Clear(std::int32_t imageSize);
    // Marks start … start + count − 1; addresses outside the map are left out.
    void Mark(std::int32_t start, std::int32_t count);
    bool IsMarked(std::int32_t address) const;
    // Every address 0 … imageSize − 1 is marked (true for a size of 0 or less).
    bool IsComplete(std::int32_t imageSize) const;

private:
    std::vector<std::uint8_t> bits_;
};
