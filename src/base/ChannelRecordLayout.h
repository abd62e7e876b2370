// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

// The bytes and bits of a channel record and its flags in the image (the records' sizes and
// places are MemoryMap's). The channel codec reads and writes them; the factory image writes
// its records with them.
//
// 16-byte channel record (VFO, memory, scan edge, call):
//   byte 0–2    operating frequency, step count, 24-bit little-endian
//   byte 3      bits 0–2 FreqOpRef, bits 3–5 FreqDupRef, bits 6–7 DTCS polarity
//   byte 4      bits 0–2 tone mode (bit n = mode n + 1), bits 3–4 mode,
//               bit 5 minus duplex, bit 6 plus duplex, bit 7 unused (0)
//   byte 5–6    duplex offset, step count, 16-bit little-endian
//   byte 7      DTCS code index
//   byte 8      bits 0–3 tuning step, bits 4–7 repeater tone (low 4 bits)
//   byte 9      bits 0–1 repeater tone (high 2 bits), bits 2–7 CTCSS tone
//   byte 10–15  name, 6 characters; VFO records: byte 10 bits 3–4 the mode with WFM stored as
//               FM, bytes 11–15 zero
// 8-byte TV record:
//   byte 0 bit 0 TV mode; byte 1–3 frequency, count of 5 kHz; byte 4–7 name, 4 characters
// Flag pair (memory, scan edge, call):
//   byte 0      bits 0–4 bank (18–31 no bank), bit 5 skip, bit 6 program skip, bit 7 empty
//   byte 1      channel number within the bank
// TV flag byte: bit 0 hidden, bit 1 skip.
namespace ChannelRecordLayout {

inline constexpr std::size_t kByteFreq = 0;
inline constexpr std::size_t kByteRefs = 3;
inline constexpr std::size_t kByteModes = 4;
inline constexpr std::size_t kByteOffset = 5;
inline constexpr std::size_t kByteDtcsCode = 7;
inline constexpr std::size_t kByteStepTone = 8;
inline constexpr std::size_t kByteTones = 9;
inline constexpr std::size_t kByteName = 10;
inline constexpr std::size_t kByteVfoMode = 10;
inline constexpr std::size_t kNameLength = 6;

inline constexpr int kShiftDupRef = 3;
inline constexpr int kShiftDtcsMode = 6;
inline constexpr int kShiftMode = 3;
inline constexpr int kShiftRptToneLow = 4;
inline constexpr int kShiftRptToneHigh = 4;
inline constexpr int kShiftCtcss = 2;

inline constexpr std::uint8_t kMaskBank = 0x1F;
inline constexpr std::uint8_t kBitSkip = 0x20;
inline constexpr std::uint8_t kBitProgramSkip = 0x40;
inline constexpr std::uint8_t kBitEmpty = 0x80;
inline constexpr std::uint8_t kFlagNoBank = 0x1F; // in use, in no bank
inline constexpr std::uint8_t kFlagEmpty = 0x9F;

} // namespace ChannelRecordLayout
