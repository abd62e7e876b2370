// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/MemoryMap.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Layout of a clone data file (.kln): ASCII text, every line ended by CR LF.
//
//   line 1   header    8 decimal digits: model code (4) + sub code (4), e.g. 25070001
//   line 2   comment   "#" + the 16 comment bytes of the image (2D20–2D2F), non-printable
//                      bytes shown as spaces; informational only, never read back
//   line 3…  data      columns 1–4 start address, 5–6 byte count n, then n bytes, each as
//                      upper-case hex digits (the reader also takes lower case)
//
// Any later line starting with "#" is a comment. Data lines may come in any order and overlap;
// together they must give every image byte, and the last 16 bytes of the image must hold the
// format marker of the factory image.
namespace CloneFileFormat {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kCommentMark = '#';

inline constexpr std::size_t kHeaderLength = 8;
inline constexpr std::size_t kModelCodeLength = 4;
inline constexpr std::string_view kAcceptedSubCode = "0001";

inline constexpr std::int32_t kCommentAddress = MemoryMap::kComment;
inline constexpr std::int32_t kCommentLength = MemoryMap::kCommentLength;
inline constexpr std::int32_t kMarkerAddress = MemoryMap::kMarker;
inline constexpr std::int32_t kMarkerLength = MemoryMap::kMarkerLength;

inline constexpr std::int32_t kBytesPerDataLine = 32;
inline constexpr std::size_t kAddressDigits = 4;
inline constexpr std::size_t kCountDigits = 2;
inline constexpr std::size_t kDataLineHeadLength = kAddressDigits + kCountDigits;

// Limits of the reader: a real file is about 24 KB with lines of 70 characters.
inline constexpr std::size_t kMaxFileSize = 4u * 1024u * 1024u;
inline constexpr std::size_t kMaxLineLength = 4096;

} // namespace CloneFileFormat
