#pragma once
#include <cstdint>
#include <string>

class clsRig_Master;

// The text of one grid cell: the channel number for items 0 and 1, "---" for an unusable
// channel or an item the channel does not have, nothing for a blank channel, otherwise the
// record's display string (frequency with "( ! )" when it is not legal to transmit on).
namespace ChannelCellText {

std::string Text(const clsRig_Master& master, std::int16_t treeIndex, std::int16_t row,
                 std::int16_t item);

} // namespace ChannelCellText
