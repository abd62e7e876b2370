// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/clsRig_Print.h"

#include "base/ChannelSlots.h"

#include <algorithm>
#include <cstddef>

namespace {

// A memory slot's top divided by this picks its block flag: a top of 250 gives memory_[2].
constexpr std::int16_t kMemoryPerBlock = 100;

} // namespace

// The range check keeps an out-of-range block from indexing the array; such a block reads as
// false.
bool clsRig_Print::PrintMemory_Pure(std::int16_t block) const {
    return block >= 0 && block < kNumMemoryBlocks && memory_[static_cast<std::size_t>(block)];
}

void clsRig_Print::setPrintMemory_Pure(std::int16_t block, bool v) {
    if (block >= 0 && block < kNumMemoryBlocks) {
        memory_[static_cast<std::size_t>(block)] = v;
    }
}

bool clsRig_Print::PrintBankCh_Pure(std::int16_t bank) const {
    return bank >= 0 && bank < kNumBanks && bank_[static_cast<std::size_t>(bank)];
}

void clsRig_Print::setPrintBankCh_Pure(std::int16_t bank, bool v) {
    if (bank >= 0 && bank < kNumBanks) {
        bank_[static_cast<std::size_t>(bank)] = v;
    }
}

// Looks the tree index up in the channel slot table and points at the field for its list type: a
// VFO with top 0 is A and any other top is B, memory goes by block, a bank by its top, and other
// list types give nullptr.
bool* clsRig_Print::FlagOf(std::int16_t list) {
    const ChannelSlot& slot = ChannelSlots::At(list);
    switch (slot.listType) {
    case ChListType::kVfo:
        return slot.top == 0 ? &vfoA_ : &vfoB_;
    case ChListType::kMemory:
        return &memory_[static_cast<std::size_t>(slot.top / kMemoryPerBlock)];
    case ChListType::kBank:
        return &bank_[static_cast<std::size_t>(slot.top)];
    case ChListType::kScanEdge:
        return &scanEdge_;
    case ChListType::kCall:
        return &call_;
    case ChListType::kTv:
        return &tv_;
    default:
        return nullptr;
    }
}

bool clsRig_Print::PrintList(std::int16_t list) const {
    // The const_cast lets the getter share the setter's mapping; the flag is only read here.
    const bool* flag = const_cast<clsRig_Print*>(this)->FlagOf(list);
    return flag != nullptr && *flag;
}

void clsRig_Print::setPrintList(std::int16_t list, bool v) {
    if (bool* flag = FlagOf(list)) {
        *flag = v;
    }
}

bool clsRig_Print::AnySection() const {
    const auto set = [](bool v) { return v; };
    return vfoA_ || vfoB_ || scanEdge_ || call_ || tv_ || common_ || dtmf_ ||
           std::any_of(memory_.begin(), memory_.end(), set) ||
           std::any_of(bank_.begin(), bank_.end(), set);
}
