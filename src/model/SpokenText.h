// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <cstdint>
#include <string>

class clsRig_Master;

// What a screen reader says for the channel tree and grid: a cell as words, a whole row in one
// line ("Memory 003, in use, 145.600 MHz, GB3DD") and a list with its counts.
namespace SpokenText {

// How an empty cell of a channel is read.
inline constexpr const char* kBlank = "blank";
// How the "( ! )" mark after a frequency is read.
inline constexpr const char* kIllegalSpoken = "the radio cannot use this frequency";

// A cell's text as it is read: the display text without the blanks that align it, "blank" for
// an empty cell, "none" for "---", and a marked frequency with kIllegalSpoken instead of the
// mark.
std::string Cell(const std::string& display);
// A line of text that may hold marked frequencies ("Memory 104 Frequency: 147.000000( ! ) ->
// 146.000000"), as it is read: each mark as kIllegalSpoken, set off by commas. A line without
// a mark reads as it is.
std::string Line(const std::string& text);
// The cell with its column caption (without the blanks that pad it): "Frequency, 145.600000".
std::string CellWithHeader(const std::string& header, const std::string& display);

// The row of a list in one line: the list and channel number, "in use", "blank" or "not
// usable", then for a channel in use its frequency in MHz (with kIllegalSpoken where marked)
// and its name when it has one.
std::string Row(const clsRig_Master& master, ChannelRef at);

// A tree node: its name, and for a list its number of channels and how many are in use
// ("Memory 0 to 99, 100 channels, 12 in use"). Empty for a slot outside the tree.
std::string List(const clsRig_Master& master, std::int16_t list);

// A frequency text of the grid ("145.600000") with the zeros after the third decimal dropped:
// "145.600", "145.6125".
std::string Megahertz(const std::string& frequency);

// The first line of a message (up to CR or LF), for a short announcement of a longer text.
std::string FirstLine(const std::string& message);

} // namespace SpokenText
