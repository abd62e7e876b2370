// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"

#include <cstdint>
#include <optional>

class clsRig_Master;

// Moves and sorts rows inside one channel list. A row's whole channel goes with it: in a memory
// list its bank slot too (the bank table is rebuilt from the channels), in a bank list the memory
// channel holding the slot, which takes the slot number of its new row. Only rows whose channel
// may be emptied take part (memory, call and TV channels, scan edges after the first pair, bank
// slots); VFO rows and the first pair of scan edges stay where they are.
//
// Each changing call returns whether it changed anything and leaves image and records agreeing,
// as the other editing commands do.
class ChannelOrder {
public:
    enum class Direction { Up, Down };
    enum class SortKey {
        Frequency, // operating frequency
        Name,      // name, then frequency
        Tone,      // tone mode, then the tone or DTCS code it uses, then frequency
    };

    // Whether the rows cannot move one place that way: an empty selection, a selected row at
    // the list's edge, or a row that would move and may not.
    static bool MoveRefused(const clsRig_Master& master, const ChannelRows& selection,
                            Direction direction);
    // Each selected row swaps with its neighbour in that direction (a run of rows moves as one
    // block); the selection's new rows, or nothing (and no change) when refused.
    static std::optional<ChannelRows> MoveRows(clsRig_Master& master, const ChannelRows& selection,
                                               Direction direction);

    // The rows a sort works on: the selection; for one row, the run of rows in use around it.
    static ChannelRows SortedRowsOf(const clsRig_Master& master, const ChannelRows& selection);
    // Whether there are fewer than two such rows, or one of them may not move.
    static bool SortRefused(const clsRig_Master& master, const ChannelRows& selection);
    // Sorts the channels of those rows by the key (stable; blank rows last); false when refused
    // or already in order.
    static bool SortRows(clsRig_Master& master, const ChannelRows& selection, SortKey key);
};
