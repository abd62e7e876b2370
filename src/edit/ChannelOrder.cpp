// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ChannelOrder.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// A row takes part only when its reference is valid, its channel is usable and the channel may be
// emptied. A neighbour past the list's edge fails the validity check, which is how MoveRefused
// rejects edge rows.
bool Movable(const clsRig_Master& master, ChannelRef at) {
    const clsRig_Ch& channel = master.Channel(at);
    return at.Valid() && channel.Usable() && channel.ClearEnable();
}

// Row targets[i] takes what row sources[i] holds now.
void Reorder(clsRig_Master& master, std::int16_t node, const std::vector<std::int16_t>& targets,
             const std::vector<std::int16_t>& sources) {
    // In a bank list, what moves is the memory channel holding each source slot; only its bank
    // slot number is rewritten. Every holder is looked up before any slot is changed, so an
    // earlier rewrite cannot alter a later lookup. Free slots have no holder to move.
    const ChannelRef list{node, 0};
    if (list.ListType() == ChListType::kBank) {
        std::vector<std::int16_t> holders;
        for (const std::int16_t source : sources) {
            holders.push_back(master.Bank_Used(list.Top(), source));
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (holders[i] != Banks::kFreeSlot) {
                master.Channel(ChannelRef::Memory(holders[i])).setBankCh_Pure(targets[i]);
            }
        }
    } else {
        // Copies of every source channel are taken before any target is written. Otherwise a row
        // written early could be read later as a source that has already been overwritten.
        std::vector<clsRig_Ch> channels;
        for (const std::int16_t source : sources) {
            channels.push_back(master.Channel({node, source}));
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            master.Channel({node, targets[i]}).CopyData(channels[i]);
        }
    }
}

// The value a tone sort compares after the tone mode: the tone or code that mode uses.
int ToneValue(const clsRig_Ch& c) {
    // For DTCS the code and its polarity are folded into one number: code 3 with mode 1 gives 13.
    // Modes not listed compare as 0.
    switch (c.ToneMode_Pure()) {
    case 1:
        return c.RptToneNo_Pure();
    case 2:
        return c.CtcssToneNo_Pure();
    case 3:
        return c.DtcsCodeNo_Pure() * 4 + c.DtcsMode_Pure();
    default:
        return 0;
    }
}

// Channels that appear sort before blank ones. Two blank channels compare equal, so the stable
// sort keeps their order. Frequency breaks ties for Name and Tone and is the only key for
// Frequency.
bool Before(const clsRig_Ch& a, const clsRig_Ch& b, ChannelOrder::SortKey key) {
    if (a.AppearCh() != b.AppearCh()) {
        return a.AppearCh();
    }
    if (!a.AppearCh()) {
        return false;
    }
    switch (key) {
    case ChannelOrder::SortKey::Name:
        return std::make_tuple(a.Name(), a.FreqOp_Pure()) <
               std::make_tuple(b.Name(), b.FreqOp_Pure());
    case ChannelOrder::SortKey::Tone:
        return std::make_tuple(a.ToneMode_Pure(), ToneValue(a), a.FreqOp_Pure()) <
               std::make_tuple(b.ToneMode_Pure(), ToneValue(b), b.FreqOp_Pure());
    case ChannelOrder::SortKey::Frequency:
        break;
    }
    return a.FreqOp_Pure() < b.FreqOp_Pure();
}

} // namespace

bool ChannelOrder::MoveRefused(const clsRig_Master& master, const ChannelRows& selection,
                               Direction direction) {
    if (selection.empty()) {
        return true;
    }
    // Both the row and the row it would swap with must be movable. A selected row at the top
    // moving up has row - 1 outside the list and is refused.
    const int step = direction == Direction::Up ? -1 : 1;
    for (const std::int16_t row : selection.rows) {
        if (!Movable(master, {selection.list, row}) ||
            !Movable(master, {selection.list, static_cast<std::int16_t>(row + step)})) {
            return true;
        }
    }
    return false;
}

std::optional<ChannelRows>
ChannelOrder::MoveRows(clsRig_Master& master, const ChannelRows& selection, Direction direction) {
    if (MoveRefused(master, selection, direction)) {
        return std::nullopt;
    }
    const bool up = direction == Direction::Up;
    // The window covers the selection plus the one neighbour beyond its leading edge. For Up with
    // rows {3, 4, 7} it spans 2..7. The sources start out equal to the targets, which means no
    // change.
    const auto first = static_cast<std::int16_t>(selection.rows.front() - (up ? 1 : 0));
    const auto last = static_cast<std::int16_t>(selection.rows.back() + (up ? 0 : 1));
    std::vector<std::int16_t> targets(static_cast<std::size_t>(last - first + 1));
    std::iota(targets.begin(), targets.end(), first);
    std::vector<std::int16_t> sources = targets;
    ChannelRows moved{selection.list, {}};
    // Swapping in this order moves a run of selected rows as one block past its neighbour.
    auto swapWithNeighbour = [&](std::int16_t row) {
        const auto index = static_cast<std::size_t>(row - first);
        std::swap(sources[index], sources[up ? index - 1 : index + 1]);
        moved.rows.push_back(static_cast<std::int16_t>(row + (up ? -1 : 1)));
    };
    if (up) {
        std::for_each(selection.rows.begin(), selection.rows.end(), swapWithNeighbour);
    } else {
        std::for_each(selection.rows.rbegin(), selection.rows.rend(), swapWithNeighbour);
        std::reverse(moved.rows.begin(), moved.rows.end());
    }
    // The whole permutation is applied in a single Reorder, so no intermediate state is ever
    // written.
    Reorder(master, selection.list, targets, sources);
    return moved;
}

// A multi-row selection is sorted as it stands. A single row grows into the contiguous run of
// appearing rows around it: with rows 4–8 in use and row 6 selected, the run is 4..8. A blank
// single row gives an empty run, which SortRefused rejects.
ChannelRows ChannelOrder::SortedRowsOf(const clsRig_Master& master, const ChannelRows& selection) {
    if (selection.rows.size() != 1) {
        return selection;
    }
    const ChannelRef at = selection.First();
    auto inUse = [&](int row) {
        return row >= 0 && row < at.Rows() &&
               master.Channel({at.list, static_cast<std::int16_t>(row)}).AppearCh();
    };
    ChannelRows run{at.list, {}};
    if (!inUse(at.row)) {
        return run;
    }
    int first = at.row;
    while (inUse(first - 1)) {
        --first;
    }
    for (int row = first; inUse(row); ++row) {
        run.rows.push_back(static_cast<std::int16_t>(row));
    }
    return run;
}

bool ChannelOrder::SortRefused(const clsRig_Master& master, const ChannelRows& selection) {
    const ChannelRows rows = SortedRowsOf(master, selection);
    if (rows.rows.size() < 2) {
        return true;
    }
    return std::any_of(rows.rows.begin(), rows.rows.end(), [&](std::int16_t row) {
        return !Movable(master, {rows.list, row});
    });
}

bool ChannelOrder::SortRows(clsRig_Master& master, const ChannelRows& selection, SortKey key) {
    if (SortRefused(master, selection)) {
        return false;
    }
    // The sorted source rows are paired with the run's rows in ascending order, so the lowest row
    // takes the first channel in key order. When the order is unchanged, nothing is written and
    // false is returned.
    const ChannelRows rows = SortedRowsOf(master, selection);
    std::vector<std::int16_t> sources = rows.rows;
    std::stable_sort(sources.begin(), sources.end(), [&](std::int16_t a, std::int16_t b) {
        return Before(master.Channel({rows.list, a}), master.Channel({rows.list, b}), key);
    });
    if (sources == rows.rows) {
        return false;
    }
    Reorder(master, rows.list, rows.rows, sources);
    return true;
}
