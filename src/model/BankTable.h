// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

// Which memory channel occupies each bank slot: 19 banks (0–17 and 18, "no bank") of 101 slots
// (0–100). A free slot holds 500. Indices outside the table read as a free slot and are never
// written, so a damaged bank number or slot taken from the image cannot reach past the table.
class BankTable {
public:
    static constexpr std::int16_t kNumBanks = 19;
    static constexpr std::int16_t kNumSlots = 101;
    static constexpr std::int16_t kFreeSlot = 500;

    BankTable() { Init_Bank(); }

    // Every slot becomes free.
    void Init_Bank();
    std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const;
    void setBank_Used(std::int16_t bank, std::int16_t slot, std::int16_t memoryChNo);

private:
    static bool IsInside(std::int16_t bank, std::int16_t slot);

    std::array<std::array<std::int16_t, kNumSlots>, kNumBanks> slots_{};
};
