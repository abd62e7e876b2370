// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Where everything lies in the radio's 11584-byte memory image. Each record's own bit layout is
// described beside its codec; this file holds the addresses and sizes of the areas.
//
//   0000–1F3F  memory channel records        500 × 16
//   1F40–225F  program scan edge records      50 × 16
//   2260–2647  memory channel flag pairs     500 × 2
//   2648–26AB  scan edge flag pairs           50 × 2
//   26AE–26B7  call channel flag pairs         5 × 2
//   26C0–27FF  VFO records                    20 × 16 (A: bands 0–9, then B from 2760)
//   2800–284F  call channel records            5 × 16
//   2850–2A7F  TV channel records             70 × 8
//   2A80–2A9F  set-mode settings, part 1      32 (DTMF selection at 2A95)
//   2AA0–2B3F  DTMF memories                  10 × 16
//   2B40–2B85  TV channel flags               70 × 1
//   2C00–2C3F  set-mode settings, part 2      64 (DTMF speed at 2C11)
//   2C40–2C45  opening message                 6 characters
//   2D00–2D1F  set-mode settings, part 3      32
//   2D20–2D2F  comment                        16 characters
//   2D30–2D3F  format marker                  16 characters ("VelkCloneFormat3")
// The gaps (26AC–26AD, 26B8–26BF, 2B86–2BFF, 2C46–2CFF) are the radio's own.
namespace MemoryMap {

inline constexpr std::int32_t kImageSize = 0x2D40;
inline constexpr std::int32_t kImageLast = kImageSize - 1;

inline constexpr std::int32_t kChannelRecordSize = 16;
inline constexpr std::int32_t kTvRecordSize = 8;
inline constexpr std::int32_t kFlagPairSize = 2;
inline constexpr std::int32_t kTvFlagSize = 1;

inline constexpr std::int32_t kMemoryRecords = 0x0000;
inline constexpr std::int32_t kMemoryCount = 500;
inline constexpr std::int32_t kScanEdgeRecords = 0x1F40;
inline constexpr std::int32_t kScanEdgeCount = 50;
inline constexpr std::int32_t kMemoryFlags = 0x2260;
inline constexpr std::int32_t kScanEdgeFlags = 0x2648;
inline constexpr std::int32_t kCallFlags = 0x26AE;
inline constexpr std::int32_t kVfoRecords = 0x26C0;
inline constexpr std::int32_t kVfoCount = 20;
inline constexpr std::int32_t kCallRecords = 0x2800;
inline constexpr std::int32_t kCallCount = 5;
inline constexpr std::int32_t kTvRecords = 0x2850;
inline constexpr std::int32_t kTvCount = 70;
inline constexpr std::int32_t kTvFlags = 0x2B40;

inline constexpr std::int32_t kSetModePart1 = 0x2A80;
inline constexpr std::int32_t kSetModePart1Length = 32;
inline constexpr std::int32_t kSetModePart2 = 0x2C00;
inline constexpr std::int32_t kSetModePart2Length = 64;
inline constexpr std::int32_t kSetModePart3 = 0x2D00;
inline constexpr std::int32_t kSetModePart3Length = 32;

inline constexpr std::int32_t kDtmfSelectCh = 0x2A95;
inline constexpr std::int32_t kDtmfSpeed = 0x2C11;
inline constexpr std::int32_t kDtmfMemories = 0x2AA0;
inline constexpr std::int32_t kDtmfMemoryCount = 10;
inline constexpr std::int32_t kDtmfMemoryLength = 16;

inline constexpr std::int32_t kOpeningMessage = 0x2C40;
inline constexpr std::int32_t kOpeningMessageLength = 6;
inline constexpr std::int32_t kComment = 0x2D20;
inline constexpr std::int32_t kCommentLength = 16;
inline constexpr std::int32_t kMarker = 0x2D30;
inline constexpr std::int32_t kMarkerLength = 16;

static_assert(kMarker + kMarkerLength == kImageSize, "the marker ends the image");
static_assert(kScanEdgeRecords == kMemoryRecords + kMemoryCount * kChannelRecordSize);
static_assert(kTvRecords + kTvCount * kTvRecordSize == kSetModePart1);

} // namespace MemoryMap
