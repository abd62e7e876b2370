// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintChannelColumns.h"

#include "base/GridItem.h"
#include "model/ChannelCellText.h"
#include "model/clsRig_Master.h"

#include <array>
#include <cstddef>

namespace PrintChannelColumns {

// The array is indexed directly by item number, and widths are in twips (700 twips print as 35
// points).
PrintColumn ColumnOf(std::int16_t item) {
    struct Entry {
        const char* heading;
        int width;
    };
    static constexpr std::array<Entry, 21> kColumns{{
        {"CH", 700},         {"BAND", 700},           {"Frequency", 1200}, {nullptr, 0},
        {"Duplex", 700},     {"Offset Freq.", 1200},  {nullptr, 0},        {"Name", 1200},
        {"TS", 800},         {"Tone", 800},           {"RPT Freq.", 1200}, {"CTCSS Freq.", 1200},
        {"DTCS Code", 1200}, {"DTCS Polarity", 1200}, {"Bank", 700},       {"Bank CH", 800},
        {"Select CH", 900},  {"Mode", 700},           {"Mode", 700},       {"Skip", 700},
        {"Skip", 700},
    }};
    // Negative items, items past the last slot (21 and up) and the two empty slots 3 and 6 all
    // fall here; the width 0 is what ChannelTable tests to drop a column.
    if (item < 0 || static_cast<std::size_t>(item) >= kColumns.size() ||
        kColumns[static_cast<std::size_t>(item)].heading == nullptr) {
        return {"*Error   ", 0};
    }
    const Entry& entry = kColumns[static_cast<std::size_t>(item)];
    return {entry.heading, entry.width};
}

std::string CellText(const clsRig_Master& master, ChannelRef at, std::int16_t item) {
    // Only the frequency cell of a usable, shown channel is marked; every other cell, and a legal
    // frequency, takes the grid's text unchanged.
    if (item == GridItem::kFrequency) {
        const clsRig_Ch& ch = master.Channel(at);
        if (ch.Usable() && ch.AppearCh() && !ch.IsLegalFreqOp()) {
            return ch.FreqOp_String() + "(!)";
        }
    }
    return ChannelCellText::Text(master, at, item);
}

PrintTable ChannelTable(const clsRig_Master& master, std::int16_t list, const std::string& title) {
    PrintTable table;
    table.title = title;
    const std::int16_t listType = ChannelSlots::At(list).listType;
    std::vector<std::int16_t> items;
    // Columns follow the list type's item order; an item and its column are kept or dropped
    // together, so each row's cells stay aligned with table.columns.
    for (std::int16_t c = 0; c < clsRig_Master::NumItemNoOfChListType(listType); ++c) {
        const std::int16_t item = clsRig_Master::ItemNoOfChListType(listType, c);
        const PrintColumn column = ColumnOf(item);
        if (column.widthTwips > 0) {
            items.push_back(item);
            table.columns.push_back(column);
        }
    }
    // When the first kept column is CH or BAND, that single column is repeated on every later
    // column group.
    const bool numbered =
        !items.empty() && (items.front() == GridItem::kChNo || items.front() == GridItem::kBand);
    table.repeatedColumns = numbered ? 1 : 0;
    // One row per channel slot of the list, each cell read through ChannelRef {list, r}.
    for (std::int16_t r = 0; r < ChannelSlots::At(list).rows; ++r) {
        std::vector<std::string> cells;
        cells.reserve(items.size());
        for (const std::int16_t item : items) {
            cells.push_back(CellText(master, {list, r}, item));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace PrintChannelColumns
