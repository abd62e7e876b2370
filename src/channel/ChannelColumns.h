// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Which grid columns (items) a channel list type shows.
namespace ChannelColumns {

// Whether column item applies to list type 0–5 (VFO, memory, bank, scan edge, call, TV).
bool ItemExistsInList(std::int16_t item, std::int16_t listType);

} // namespace ChannelColumns
