// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/GridItem.h"

#include <cstdint>
#include <string>

// The fixed shape of the channel lists as the main window shows them: the tree nodes with
// their keys, list types and first channel numbers, the grid columns of each list type with
// their captions, the rows per node and the channel number text of a row.
// Every query answers for any argument: numbers outside the tables give the empty or "no list"
// answer described at each function.
class ChannelTree {
public:
    static constexpr std::int16_t kNumTreeSlots = 43;
    static constexpr std::int16_t kNumTreeKey = 33;
    static constexpr std::int16_t kNumColumnSlots = 22;      // per list type
    static constexpr std::int16_t kNoItem = GridItem::kNone; // a column slot without an item

    // Key string "image,selected image,parent->key|caption" ("3,3,TR|Dravian" for the root);
    // empty for slots 33–42 and outside the tree.
    static std::string TreeKeyStr(std::int16_t slot);
    // List type of the node; 6 (no channels) for slots 33–42 and outside the tree.
    static std::int16_t TreeKeyChListType(std::int16_t slot);
    // First channel number of a memory node, first VFO entry of a VFO node, bank code of a
    // bank node; 0 otherwise.
    static std::int16_t TreeKeyTopChNo(std::int16_t slot);
    static std::int16_t NumTreeKey() { return kNumTreeKey; }

    // Item number shown in that column of the list type; 22 for an unused column slot.
    static std::int16_t ItemNoOfChListType(std::int16_t listType, std::int16_t column);
    static std::int16_t NumItemNoOfChListType(std::int16_t listType);
    // Column caption of an item; "*Error   " for items 3, 6 and outside 0–21.
    static std::string ChItemName(std::int16_t item);
    // Rows per tree node of the list type (10, 100, 100, 50, 5, 70, 0); 0 for other types.
    static std::int16_t NumChOfChListType(std::int16_t listType);

    // Channel number text of a row: "03" (VFO, bank, call, TV), "105" (memory: the node's top
    // number plus the row), "24B" (scan edge: pair number and A or B); empty for other types.
    static std::string ChNoStr(std::int16_t listType, std::int16_t slot, std::int16_t row);
};
