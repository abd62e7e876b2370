// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The names the command line gives the channel lists of the tree: "vfo-a", "vfo-b",
// "mem-0" … "mem-4", "bank-A" … "bank-Y", "scan-edge", "call", "tv". A name is matched
// without regard to letter case; it is written as listed here.
namespace ListNames {

// The list name of a tree slot; empty for a folder or a slot outside the tree.
std::string NameOf(std::int16_t slot);
// The tree slot of a list name in any letter case; nothing for a name that is no list.
std::optional<std::int16_t> SlotOf(const std::string& name);
// How the window names a row of the list in that tree slot: the node as the tree shows it and
// the row's channel number as the grid's first column does ("Memory 002", "VFO A 05",
// "Bank A 07", "Program scan edge 03A", "Call 02", "TV 05"); empty for a folder.
std::string RowCaption(std::int16_t slot, std::int16_t row);
// RowCaption of memory channel 0–499 in its memory node ("Memory 012"), and of a slot 0–99 of
// bank code 0–17 ("Bank B 07"); empty outside those.
std::string MemoryCaption(std::int16_t channel);
std::string BankCaption(std::int16_t bank, std::int16_t bankCh);
// Every list name in the order of the tree.
const std::vector<std::string>& All();
// Every list name, runs of one kind shortened to their ends, for help texts:
// "vfo-a, vfo-b, mem-0 ... mem-4, bank-A ... bank-Y, scan-edge, call, tv".
std::string Summary();
// The text in lower case, as names are compared.
std::string Folded(std::string text);

} // namespace ListNames
