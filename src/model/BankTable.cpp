// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BankTable.h"

void BankTable::Init_Bank() {
    for (auto& bank : slots_) {
        bank.fill(kFreeSlot);
    }
}

bool BankTable::IsInside(std::int16_t bank, std::int16_t slot) {
    return bank >= 0 && bank < Banks::kCount && slot >= 0 && slot < Banks::kSlots;
}

std::int16_t BankTable::Bank_Used(std::int16_t bank, std::int16_t slot) const {
    if (!IsInside(bank, slot)) {
        return kFreeSlot;
    }
    return slots_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)];
}

void BankTable::setBank_Used(std::int16_t bank, std::int16_t slot, std::int16_t memoryChNo) {
    if (IsInside(bank, slot)) {
        slots_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)] = memoryChNo;
    }
}
