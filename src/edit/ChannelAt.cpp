// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ChannelAt.h"

#include "model/ChannelTree.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <utility>

// The list type comes from the tree node alone; the row plays no part in it.
std::int16_t ChannelAt::ListType() const {
    return ChannelTree::TreeKeyChListType(treeIndex);
}

// Every node whose list has the same type reports the same count, because the count is looked up
// by list type rather than by node.
std::int16_t ChannelAt::Count() const {
    return ChannelTree::NumChOfChListType(ListType());
}

std::int16_t ChannelAt::Top() const {
    return ChannelTree::TreeKeyTopChNo(treeIndex);
}

// Rows are dropped first and then sorted, because std::unique only removes repeats that sit next
// to each other. With a count of 10, {5, -1, 2, 5, 12} becomes {2, 5}.
ChannelRows ChannelRows::Of(std::int16_t treeIndex, std::vector<std::int16_t> rows) {
    const std::int16_t count = ChannelAt{treeIndex, 0}.Count();
    std::erase_if(rows, [count](std::int16_t row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return {treeIndex, std::move(rows)};
}

ChannelRows ChannelRows::All(std::int16_t treeIndex) {
    ChannelRows all{treeIndex, {}};
    // Count is looked up again on each pass. A node with no channels gives an empty selection.
    for (std::int16_t row = 0; row < ChannelAt{treeIndex, 0}.Count(); ++row) {
        all.rows.push_back(row);
    }
    return all;
}

// The previous list is taken before shown_ is installed, and the destructor puts it back. Nested
// guards therefore unwind in reverse order. The pointer handed to the master is valid only while
// this guard lives.
ScopedListOnShow::ScopedListOnShow(clsRig_Master& master, ChannelAt at)
    : master_(master), previous_(master.listOnShow()), shown_(at) {
    master_.setListOnShow(&shown_);
}

ScopedListOnShow::~ScopedListOnShow() {
    master_.setListOnShow(previous_);
}
