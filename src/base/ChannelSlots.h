// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChListType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One node of the channel tree and the channel list it shows.
struct ChannelSlot {
    std::int16_t index = -1; // the tree index
    // "image,selected image,[parent->]key|text", as "1,1,Allch->100-199|100-199"
    std::string key;
    std::int16_t listType = ChListType::kNone;
    // The first VFO entry or memory channel of the list, or a bank list's bank code; else 0.
    std::int16_t top = 0;
    std::int16_t rows = 0;  // rows of the list; 0 for a folder
    std::string name;       // the command line's name of the list, "mem-1"; empty for a folder
    std::string caption;    // what its rows are called before their number: "Memory", "VFO A"
    std::string printTitle; // the title of its print section: "Memory 100 - 199", "TV Ch"

    bool IsList() const { return listType < ChListType::kNone; }
    // The node's text in the tree, what follows "|" in its key ("100-199", "Bank A").
    std::string Text() const;
};

// The channel lists of the radio in one table, one slot per node of the channel tree in tree
// order: the tree, the grid, the print-out, the command line's list names and every
// translation between a list's rows and the image's entries read it.
namespace ChannelSlots {

inline constexpr std::int16_t kCount = 33;

const std::vector<ChannelSlot>& All();
// The slot at that tree index; an empty folder (no key, no list) outside the tree.
const ChannelSlot& At(std::int16_t index);
// Rows of a list of that type: 10, 100, 100, 50, 5, 70 for VFO … TV; 0 for any other.
std::int16_t RowsOf(std::int16_t listType);
// The list of that type whose rows begin at top (a bank list: its bank code); nothing when no
// list does.
std::optional<std::int16_t> Find(std::int16_t listType, std::int16_t top);
// The list of that command-line name, in any letter case.
std::optional<std::int16_t> Named(const std::string& name);
// The text in lower case, as list names are compared.
std::string Folded(std::string text);

} // namespace ChannelSlots
