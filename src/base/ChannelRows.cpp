// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ChannelRows.h"

#include <algorithm>
#include <utility>

// An unknown list has 0 rows, so every row is dropped. std::unique needs the sort first. Example:
// {5, 2, 5, -1} becomes {2, 5}.
ChannelRows ChannelRows::Of(std::int16_t list, std::vector<std::int16_t> rows) {
    const std::int16_t count = ChannelSlots::At(list).rows;
    std::erase_if(rows, [count](std::int16_t row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return {list, std::move(rows)};
}

ChannelRows ChannelRows::All(std::int16_t list) {
    ChannelRows all{list, {}};
    // A folder or unknown list gives no rows.
    for (std::int16_t row = 0; row < ChannelSlots::At(list).rows; ++row) {
        all.rows.push_back(row);
    }
    return all;
}
