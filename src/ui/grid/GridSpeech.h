// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>
#include <string>

// What a screen reader is told of the grid's columns and cells, beyond the visible texts: each
// column has a name of its own ("Bank CH" for the bank channel column, whose caption is "CH" as
// the channel number column's; "End of row" for the empty closing column), and an in-use
// channel's empty Skip cell reads "off", not "blank".
namespace GridSpeech {

// The column's accessible name.
QString HeaderName(std::int16_t item);
// The cell's accessible name for its display text; inUse: the row's channel is in use.
QString CellName(std::int16_t item, const std::string& display, bool inUse);
// The cell's description: its column's name and the cell's name.
QString CellWithHeader(std::int16_t item, const std::string& display, bool inUse);

} // namespace GridSpeech
