// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/ChannelContext.h"

#include <cstdint>
#include <vector>

class clsRig_Master;

// One row of one tree node: the channel an editing command works on.
struct ChannelAt {
    std::int16_t treeIndex = 0;
    std::int16_t row = 0;

    std::int16_t ListType() const;
    // Rows of the node's list (0 for a folder without channels).
    std::int16_t Count() const;
    // Whether the row is one of the node's rows.
    bool Valid() const { return row >= 0 && row < Count(); }
    // First channel number of a memory node, first VFO entry, or the bank code of a bank node.
    std::int16_t Top() const;
};

// Several rows of one tree node: the selection a multi-row command works on. The rows are
// sorted, each once, and inside the node's list (Of makes them so).
struct ChannelRows {
    std::int16_t treeIndex = 0;
    std::vector<std::int16_t> rows;

    // The rows sorted, without repeats and without those outside the node's list.
    static ChannelRows Of(std::int16_t treeIndex, std::vector<std::int16_t> rows);
    // The one row of at (none when it is outside the list).
    static ChannelRows Of(ChannelAt at) { return Of(at.treeIndex, {at.row}); }
    // Every row of the node's list.
    static ChannelRows All(std::int16_t treeIndex);

    bool empty() const { return rows.empty(); }
    ChannelAt At(std::size_t index) const { return {treeIndex, rows[index]}; }
    ChannelAt First() const { return {treeIndex, rows.empty() ? std::int16_t{0} : rows.front()}; }
    std::int16_t ListType() const { return First().ListType(); }
    bool operator==(const ChannelRows&) const = default;
};

// A list on show fixed to one row, for callers without a window (scripts, tests).
class ListOnShowAt final : public IListOnShow {
public:
    explicit ListOnShowAt(ChannelAt at) : at_(at) {}
    std::int16_t CurChList() const override { return at_.ListType(); }
    std::int16_t CurTreeIndex() const override { return at_.treeIndex; }
    std::int16_t CurChNo() const override { return at_.row; }

private:
    ChannelAt at_;
};

// Shows the row to the master's records for the life of the guard (the records' duplicate
// checks ask which list is on show), then gives back what was shown before.
class ScopedListOnShow {
public:
    ScopedListOnShow(clsRig_Master& master, ChannelAt at);
    ~ScopedListOnShow();
    ScopedListOnShow(const ScopedListOnShow&) = delete;
    ScopedListOnShow& operator=(const ScopedListOnShow&) = delete;

private:
    clsRig_Master& master_;
    const IListOnShow* previous_;
    ListOnShowAt shown_;
};
