// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Several rows of one channel list: the selection a multi-row command works on. The rows are
// sorted, each once, and inside the list (Of makes them so).
struct ChannelRows {
    std::int16_t list = -1;
    std::vector<std::int16_t> rows;

    // The rows sorted, without repeats and without those outside the list.
    static ChannelRows Of(std::int16_t list, std::vector<std::int16_t> rows);
    // The one row of at (none when it is outside its list).
    static ChannelRows Of(ChannelRef at) { return Of(at.list, {at.row}); }
    // Every row of the list.
    static ChannelRows All(std::int16_t list);

    bool empty() const { return rows.empty(); }
    ChannelRef At(std::size_t index) const { return {list, rows[index]}; }
    ChannelRef First() const { return {list, rows.empty() ? std::int16_t{0} : rows.front()}; }
    std::int16_t ListType() const { return First().ListType(); }
    bool operator==(const ChannelRows&) const = default;
};
