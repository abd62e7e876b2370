// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/MemoryMap.h"

#include <cstdint>

// The radio's banks: 18 banks (codes 0–17, letters A … Y in Tbl_Bank) of 100 slots each, each
// slot naming one memory channel. A channel record holds code 18 when it is in no bank; a bank
// slot that holds no channel reads as the first number past the memory channels.
namespace Banks {

inline constexpr std::int16_t kCount = 18;
inline constexpr std::int16_t kNoBank = kCount;
inline constexpr std::int16_t kSlots = 100;
inline constexpr std::int16_t kLastSlot = kSlots - 1;
inline constexpr auto kFreeSlot = static_cast<std::int16_t>(MemoryMap::kMemoryCount);

} // namespace Banks
