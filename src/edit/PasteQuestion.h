// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;

// The question Paste asks before it overwrites channels in use: the program's own words
// ("Overwite here ?", as they have always read) and then every channel it would overwrite, one
// a line, named as the grid and tree name it ("Memory 005: 145.500000 CLUB").
namespace PasteQuestion {

// The rows in use that pasting `count` copied rows from `first` down would overwrite (rows
// below the end of the list are not pasted and not listed).
std::vector<std::int16_t> OverwrittenRows(const clsRig_Master& master, ChannelRef first,
                                          int count);
// The question's text; empty when no row in use would be overwritten (nothing to ask).
std::string Text(const clsRig_Master& master, ChannelRef first, int count);

} // namespace PasteQuestion
