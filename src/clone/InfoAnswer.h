// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

// The radio's model-information answer (the E1 frame from the address pair on, 26 bytes), as
// the clone sequence, the model's checks and the clone service read it. Index = byte − 1:
//   index  0–2    EF EE E1
//          3–4    model code, two bytes whose hex digits read the model ("2507")
//          5–6    sub code, hex digits ("0001")
//          7–22   comment, 16 characters
//          23     version 0–14 (15 = none)
//          24     options A: bit 4 50 MHz transmit inhibit, bit 2 220 MHz transmit inhibit
//          25     options B: bit 0 expanded coverage, bit 1 cellular blocked
namespace InfoAnswer {

constexpr std::size_t kLength = 26;
constexpr std::size_t kModelIndex = 3;
constexpr std::size_t kSubIndex = 5;
constexpr std::size_t kCodeLength = 2; // bytes of the model and of the sub code
constexpr std::size_t kCommentIndex = 7;
constexpr std::size_t kCommentLength = 16;
constexpr std::size_t kVersionIndex = 23;
constexpr std::size_t kOptionsAIndex = 24;
constexpr std::size_t kOptionsBIndex = 25;

constexpr int kTxInh50Bit = 4;    // options A
constexpr int kTxInh220Bit = 2;   // options A
constexpr int kExpOnBit = 0;      // options B
constexpr int kCellularNgBit = 1; // options B

} // namespace InfoAnswer
