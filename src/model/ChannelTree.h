// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/GridItem.h"

#include <cstdint>
#include <string>

// The grid columns of each list type with their captions. The tree's nodes and their lists
// are the slot table's (base/ChannelSlots). Every query answers for any argument: numbers
// outside the tables give the empty answer described at each function.
class ChannelTree {
public:
    static constexpr std::int16_t kNumColumnSlots = 22;      // per list type
    static constexpr std::int16_t kNoItem = GridItem::kNone; // a column slot without an item

    // Item number shown in that column of the list type; 22 for an unused column slot.
    static std::int16_t ItemNoOfChListType(std::int16_t listType, std::int16_t column);
    static std::int16_t NumItemNoOfChListType(std::int16_t listType);
    // Column caption of an item; "*Error   " for items 3, 6 and outside 0–21.
    static std::string ChItemName(std::int16_t item);
};
