// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"

#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;

// The question Paste asks before it overwrites channels in use: the program's own words
// ("Overwite here ?", as they have always read) and then every channel it would overwrite, one
// a line, named as the grid and tree name it ("Memory 005: 145.500000 CLUB").
namespace PasteQuestion {

// The rows in use among the rows a paste lands on (EditCommands::PasteTargets).
std::vector<std::int16_t> OverwrittenRows(const clsRig_Master& master, const ChannelRows& targets);
// The question's text; empty when no row in use would be overwritten (nothing to ask).
std::string Text(const clsRig_Master& master, const ChannelRows& targets);

} // namespace PasteQuestion
