// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The channel lists of the radio: the list type of a tree node, a grid and a codec call.
namespace ChListType {

inline constexpr std::int16_t kVfo = 0;
inline constexpr std::int16_t kMemory = 1;
inline constexpr std::int16_t kBank = 2;
inline constexpr std::int16_t kScanEdge = 3;
inline constexpr std::int16_t kCall = 4;
inline constexpr std::int16_t kTv = 5;
inline constexpr std::int16_t kNone = 6; // a tree folder without channels

} // namespace ChListType
