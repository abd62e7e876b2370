// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3WriteCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Range = Kln3WriteCursor::Range;

// Stops at the first empty range as well as at exhaustion, and the cap of 100000 ends the loop if
// a cursor never runs out.
std::vector<Range> TakeAll(Kln3WriteCursor& cursor, std::int32_t maxCount) {
    std::vector<Range> ranges;
    while (!cursor.Exhausted() && ranges.size() < 100000) {
        const Range range = cursor.Take(maxCount);
        if (range.count == 0) {
            break;
        }
        ranges.push_back(range);
    }
    return ranges;
}

// 0x0000 to 0x2D3F is 0x2D40 = 11584 addresses, which at 32 a packet is exactly 362 packets, none
// of them short.
TEST(Kln3WriteCursor, WholeImageGoesOutIn362AscendingPacketsOf32) {
    Kln3WriteCursor cursor;
    cursor.SetList("0000-2D3F,");
    EXPECT_EQ(cursor.NextAddress(), 0);
    const auto ranges = TakeAll(cursor, 32);
    ASSERT_EQ(ranges.size(), 362u);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].start, static_cast<std::int32_t>(i) * 32);
        EXPECT_EQ(ranges[i].count, 32);
    }
    EXPECT_TRUE(cursor.Exhausted());
    EXPECT_EQ(cursor.NextAddress(), -1);
}

TEST(Kln3WriteCursor, SeveralRangesWithShortLastPackets) {
    Kln3WriteCursor cursor;
    // Ranges are inclusive and are served in list order, not sorted, and lower-case hex is
    // accepted. 0x10 to 0x34 is 37 addresses, which gives 16 + 16 + 5, and a one-address range
    // gives a packet of 1.
    cursor.SetList("0010-0034,2D3F-2D3F,0100-011f,");
    EXPECT_EQ(cursor.NextAddress(), 0x10);
    const auto ranges = TakeAll(cursor, 16);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {0x10, 16}, {0x20, 16}, {0x30, 5}, {0x2D3F, 1}, {0x100, 16}, {0x110, 16}};
    ASSERT_EQ(ranges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ranges[i].start, expected[i].first) << i;
        EXPECT_EQ(ranges[i].count, expected[i].second) << i;
    }
    EXPECT_TRUE(cursor.Exhausted());
}

TEST(Kln3WriteCursor, EmptyOrMalformedListsYieldNothing) {
    // An empty list, an end address cut to three digits, a non-hex digit and an end below its
    // start each give no packet at all.
    for (const char* list : {"", "0000-2D3", "00G0-0010,", "0020-0010,"}) {
        Kln3WriteCursor cursor;
        cursor.SetList(list);
        EXPECT_EQ(cursor.Take(32).count, 0) << list;
    }
    Kln3WriteCursor cursor;
    cursor.SetList("0000-0001,");
    EXPECT_EQ(cursor.Take(0).count, 0) << "packet size 0";
    EXPECT_EQ(cursor.Take(32).count, 2);
    // Moving the next address back to 0 does not restart a list that is used up.
    cursor.SetNextAddress(0); // what a driver reset does, with the list used up
    EXPECT_EQ(cursor.Take(32).count, 0);
}

} // namespace
