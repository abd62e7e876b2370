// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"
#include "print/PrintTable.h"

#include <cstdint>
#include <string>

class clsRig_Master;

// The channel list part of the print-out: column headings and widths by item, the cell texts
// and the table of one tree node.
namespace PrintChannelColumns {

// Heading and width of an item's column; "*Error   " and 0 for an item without one (the
// filler column 21 among them).
PrintColumn ColumnOf(std::int16_t item);

// The printed text of a cell: the grid's text, except that a frequency not legal to transmit
// on is followed by "(!)".
std::string CellText(const clsRig_Master& master, ChannelRef at, std::int16_t item);

// The table of the channel list at that tree index: the list type's columns (those of width 0
// print nothing and are left out) and one row per channel.
PrintTable ChannelTable(const clsRig_Master& master, std::int16_t list, const std::string& title);

} // namespace PrintChannelColumns
