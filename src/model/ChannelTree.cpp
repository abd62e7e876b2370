// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelTree.h"

#include "base/GridItem.h"

#include <array>
#include <vector>

namespace {

// Grid columns of each list type 0–6, in order; the unused slots hold kNoItem.
using ColumnRow = std::vector<std::int16_t>;
// Built once, on the first call, as a function-local static; later calls return the same array.
// Rows differ in length: 12, 16, 15, 13, 13 and 5 columns for types 0–5, and type 6 has none.
const std::array<ColumnRow, 7>& Columns() {
    using namespace GridItem;
    static const std::array<ColumnRow, 7> columns = {{
        {kBand, kFrequency, kDup, kOffsetFreq, kTs, kTone, kRptTone, kCtcss, kDtcs, kPolarity,
         kMode, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kBank, kBankCh, kMode, kSkip, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kSelectCh, kMode, kSkip, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kMode, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kMode, kFiller},
        {kName, kFrequency, kTvMode, kTvSkip, kFiller},
        {},
    }};
    return columns;
}

// Gives nullptr for a type below 0 or above 6. The sign test comes first, so the cast to size_t
// never turns a negative type into a huge index.
const ColumnRow* ColumnsOf(std::int16_t listType) {
    if (listType < 0 || static_cast<std::size_t>(listType) >= Columns().size()) {
        return nullptr;
    }
    return &Columns()[static_cast<std::size_t>(listType)];
}

} // namespace

// Any slot the row does not fill answers kNoItem. For example, (5, 2) gives kTvMode, while (5, 5)
// lies past the five columns of type 5 and (6, 0) falls in the empty row.
std::int16_t ChannelTree::ItemNoOfChListType(std::int16_t listType, std::int16_t column) {
    const ColumnRow* row = ColumnsOf(listType);
    if (row == nullptr || column < 0 || static_cast<std::size_t>(column) >= row->size()) {
        return kNoItem;
    }
    return (*row)[static_cast<std::size_t>(column)];
}

// Counts filled columns, not kNumColumnSlots: 16 for type 1, and 0 for type 6 and for any type
// outside the table.
std::int16_t ChannelTree::NumItemNoOfChListType(std::int16_t listType) {
    const ColumnRow* row = ColumnsOf(listType);
    return row == nullptr ? 0 : static_cast<std::int16_t>(row->size());
}

std::string ChannelTree::ChItemName(std::int16_t item) {
    static const std::array<const char*, 22> captions = {
        "CH  ",    "BAND",         "Frequency        ",
        nullptr,   "Dup  ",        "Offset Freq.   ",
        nullptr,   "Name        ", "TS     ",
        "Tone   ", "RPT    ",      "CTCSS",
        "DTCS",    "Polarity",     "Bank",
        "CH  ",    "Select CH",    "Mode   ",
        "Mode   ", "Skip   ",      "Skip   ",
        "",
    };
    // A nullptr slot (items 3 and 6) answers like an out-of-range item, so no null pointer reaches
    // the std::string.
    if (item < 0 || static_cast<std::size_t>(item) >= captions.size() ||
        captions[static_cast<std::size_t>(item)] == nullptr) {
        return "*Error   ";
    }
    return captions[static_cast<std::size_t>(item)];
}
