// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The grid's item numbers: the channel field a column shows. They index the column captions
// and the profile's "CellWidth(n)" keys, so the numbers never change; 3 and 6 are unused.
namespace GridItem {

enum Item : std::int16_t {
    kChNo = 0,
    kBand = 1,
    kFrequency = 2,
    kDup = 4,
    kOffsetFreq = 5,
    kName = 7,
    kTs = 8,
    kTone = 9,
    kRptTone = 10,
    kCtcss = 11,
    kDtcs = 12,
    kPolarity = 13,
    kBank = 14,
    kBankCh = 15,
    kSelectCh = 16,
    kMode = 17,
    kTvMode = 18,
    kSkip = 19,
    kTvSkip = 20,
    kFiller = 21, // the closing column, without a text
    kNone = 22,   // a column slot without an item
};

} // namespace GridItem
