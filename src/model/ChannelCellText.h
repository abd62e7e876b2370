// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <cstdint>
#include <string>

class clsRig_Master;

// The text of one grid cell: the channel number for items 0 and 1, "---" for an unusable
// channel or an item the channel does not have, nothing for a blank channel, otherwise the
// record's display string (frequency with "( ! )" when it is not legal to transmit on).
namespace ChannelCellText {

// The mark after a frequency the radio may not use, and what it means.
inline constexpr const char* kIllegalMark = "( ! )";
inline constexpr const char* kIllegalTip =
    "The radio cannot use this frequency; it will not be written.";

std::string Text(const clsRig_Master& master, ChannelRef at, std::int16_t item);

// The widest text the frequency column shows: the highest frequency with the mark.
std::string WidestFrequencyText();

// The tooltip of a cell: kIllegalTip for a frequency shown with the mark, otherwise "".
std::string ToolTip(const clsRig_Master& master, ChannelRef at, std::int16_t item);

} // namespace ChannelCellText
