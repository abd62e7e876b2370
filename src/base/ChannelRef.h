// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelSlots.h"

#include <compare>
#include <cstdint>
#include <string>

// The one address of a channel: a row of one of the channel lists (the tree's nodes). Every
// layer passes it as it is, from the grid's rows and the command line's ROWS to the records
// and the print-out; the slot table (ChannelSlots) answers every translation of it.
struct ChannelRef {
    std::int16_t list = -1; // the tree index of the list; -1 (or a folder) for none
    std::int16_t row = 0;

    const ChannelSlot& Slot() const { return ChannelSlots::At(list); }
    std::int16_t ListType() const { return Slot().listType; }
    // Rows of the list (0 for a folder).
    std::int16_t Rows() const { return Slot().rows; }
    // Whether the row is one of the list's rows.
    bool Valid() const { return row >= 0 && row < Rows(); }
    // The first VFO entry or memory channel of the list, or the bank code of a bank list.
    std::int16_t Top() const { return Slot().top; }
    // The entry of the list's records in the image that the row shows: VFO entry 0–19, memory
    // channel 0–499, the row of a scan edge, call or TV list; -1 for a bank row (whose channel is
    // the memory channel holding the slot) and for a row outside its list.
    std::int16_t Entry() const;
    // The row's number as the grid's first column shows it: "105" (memory), "03" (VFO, bank,
    // call, TV), "24B" (scan edge: pair number and A or B); empty for a folder.
    std::string Number() const;
    // How the window names the row: "Memory 002", "VFO A 05", "Bank A 07", "Program scan edge
    // 03A", "Call 02", "TV 05"; empty for a row outside its list.
    std::string Caption() const;

    // The row showing memory channel 0–499 in its memory list (invalid outside).
    static ChannelRef Memory(std::int16_t channel);
    // Slot 0–99 of bank code 0–17 (invalid outside).
    static ChannelRef InBank(std::int16_t bank, std::int16_t slot);
    // The row showing an entry of the image's list of that type (VFO, memory, scan edge, call or
    // TV; invalid for any other).
    static ChannelRef OfEntry(std::int16_t listType, std::int16_t entry);

    auto operator<=>(const ChannelRef&) const = default;
};
