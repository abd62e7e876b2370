// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class clsRig_Master;

// Writes the channels in use of one channel list as CSV in the common 21-column layout,
// optionally followed by the columns "Bank" and "BankCh".
namespace ChannelCsvExport {

// Besides the names of the lists (base/ChannelSlots), "memory" names every memory channel.
inline constexpr const char* kAllMemory = "memory";
// The tree slot of a list name (compared without regard to case); -1 for "memory"; nothing
// for a name that is no list.
std::optional<std::int16_t> TreeSlotOfList(const std::string& name);

struct Result {
    std::string text; // UTF-8, CRLF line ends, the header first
    int rows = 0;     // channels written
};

// The channels in use of the list at that tree slot (-1: memory channels 0–499). Location is
// the memory channel number for memory and bank lists, otherwise the row in the list.
Result Export(const clsRig_Master& master, std::int16_t treeSlot, bool withBanks);

} // namespace ChannelCsvExport
