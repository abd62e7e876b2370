// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/clsRig_Print.h"

#include <algorithm>
#include <cstddef>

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

bool clsRig_Print::AnySection() const {
    const auto set = [](bool v) { return v; };
    return vfoA_ || vfoB_ || scanEdge_ || call_ || tv_ || common_ || dtmf_ ||
           std::any_of(memory_.begin(), memory_.end(), set) ||
           std::any_of(bank_.begin(), bank_.end(), set);
}
