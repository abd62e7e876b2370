// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/ChannelColumns.h"

#include "base/ChListType.h"
#include "base/GridItem.h"

namespace ChannelColumns {
namespace {

using namespace ChListType;

// Inclusive at both ends; the ranges below lean on list types numbered VFO, memory, bank, scan
// edge, call, TV in that order.
bool Between(std::int16_t value, std::int16_t low, std::int16_t high) {
    return low <= value && value <= high;
}

} // namespace

bool ItemExistsInList(std::int16_t item, std::int16_t listType) {
    switch (item) {
    case GridItem::kChNo:
    case GridItem::kBand:
    case GridItem::kFrequency:
    case GridItem::kFiller:
        // The whole range from VFO to TV, so these columns appear in every list.
        return Between(listType, kVfo, kTv);
    case GridItem::kDup:
    case GridItem::kOffsetFreq:
    case GridItem::kTs:
    case GridItem::kTone:
    case GridItem::kRptTone:
    case GridItem::kCtcss:
    case GridItem::kDtcs:
    case GridItem::kPolarity:
    case GridItem::kMode:
        // Every list but TV.
        return Between(listType, kVfo, kCall);
    case GridItem::kName:
        // Every list but VFO.
        return Between(listType, kMemory, kTv);
    case GridItem::kBank:
    case GridItem::kBankCh:
        return listType == kMemory;
    case GridItem::kSelectCh:
        return listType == kBank;
    case GridItem::kTvMode:
    case GridItem::kTvSkip:
        return listType == kTv;
    case GridItem::kSkip:
        return listType == kMemory || listType == kBank;
    // An unknown item is a column of no list.
    default:
        return false;
    }
}

} // namespace ChannelColumns
