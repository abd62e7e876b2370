// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3CoverageMap.h"

#include <gtest/gtest.h>

namespace {

// Each round marks every address except one, in two runs around the gap, so completeness must
// hinge on that single address; with missing 0 the first Mark has a count of 0 and marks nothing.
TEST(Kln3CoverageMap, CompleteOnlyWhenEveryAddressIsMarked) {
    constexpr std::int32_t kSize = 0x2D40;
    // The gaps cover the first address, the neighbours 7 and 8, an address in the middle and the
    // last address 0x2D3F of the 0x2D40 addresses.
    for (const std::int32_t missing : {0, 7, 8, 0x1234, kSize - 1}) {
        Kln3CoverageMap map;
        map.Clear(kSize);
        map.Mark(0, missing);
        map.Mark(missing + 1, kSize - missing - 1);
        EXPECT_FALSE(map.IsMarked(missing)) << missing;
        EXPECT_FALSE(map.IsComplete(kSize)) << missing;
        map.Mark(missing, 1);
        EXPECT_TRUE(map.IsComplete(kSize)) << missing;
    }
}

TEST(Kln3CoverageMap, ClearForgetsAndMarksOutsideAreIgnored) {
    Kln3CoverageMap map;
    map.Clear(16);
    // Runs that cross an end are clipped, not dropped: -4 with count 8 still marks 0 to 3, and 14
    // with count 100 marks only 14 and 15.
    map.Mark(-4, 8);   // -4 … 3
    map.Mark(14, 100); // 14 … past the map
    EXPECT_TRUE(map.IsMarked(0));
    EXPECT_TRUE(map.IsMarked(3));
    EXPECT_FALSE(map.IsMarked(4));
    EXPECT_TRUE(map.IsMarked(15));
    EXPECT_FALSE(map.IsMarked(-1));
    EXPECT_FALSE(map.IsMarked(1000));
    map.Clear(16);
    EXPECT_FALSE(map.IsMarked(0));
    // After Clear nothing is marked, while a size of 0 counts as complete because there is nothing
    // to mark.
    EXPECT_FALSE(map.IsComplete(16));
    EXPECT_TRUE(map.IsComplete(0));
}

} // namespace
