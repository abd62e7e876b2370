// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The names the command line gives the channel lists of the tree: "vfo-a", "vfo-b",
// "mem-0" … "mem-4", "bank-A" … "bank-Y", "scan-edge", "call", "tv", as the slot table
// (base/ChannelSlots) holds them; ChannelSlots::Named finds a list by its name in any case.
namespace ListNames {

// Every list name in the order of the tree.
const std::vector<std::string>& All();
// Every list name, runs of one kind shortened to their ends, for help texts:
// "vfo-a, vfo-b, mem-0 ... mem-4, bank-A ... bank-Y, scan-edge, call, tv".
std::string Summary();

} // namespace ListNames
