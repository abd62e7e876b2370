// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// An ordered sequence of raw bytes with no character conversion: image blocks and serial frames.
using ByteString = std::vector<std::uint8_t>;
