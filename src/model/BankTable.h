// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/Banks.h"

#include <array>
#include <cstdint>

// Which memory channel occupies each bank slot: banks 0–17 of slots 0–99. A free slot holds
// 500. Indices outside the table (the code "no bank" included) read as a free slot and are
// never written, so a damaged bank number or slot taken from the image cannot reach past it.
class BankTable {
public:
    static constexpr std::int16_t kFreeSlot = Banks::kFreeSlot;

    BankTable() { Init_Bank(); }
    bool operator==(const BankTable&) const = default;

    // Every slot becomes free.
    void Init_Bank();
    std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const;
    void setBank_Used(std::int16_t bank, std::int16_t slot, std::int16_t memoryChNo);

private:
    static bool IsInside(std::int16_t bank, std::int16_t slot);

    std::array<std::array<std::int16_t, Banks::kSlots>, Banks::kCount> slots_{};
};
