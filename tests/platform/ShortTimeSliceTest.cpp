// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShortTimeSlice.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortTimeSlice, AskedForWhileAppliedAndPutBackAfter) {
    const std::uint64_t before = ShortTimeSlice::CurrentNs();
    // If the slice already reads 0 or kSliceNs, applying and restoring could not be told apart, so
    // the test skips.
    if (before == 0 || before == ShortTimeSlice::kSliceNs) {
        GTEST_SKIP() << "the slice of this thread cannot be told apart";
    }
    {
        ShortTimeSlice slice;
        ASSERT_TRUE(slice.Apply());
        EXPECT_EQ(ShortTimeSlice::CurrentNs(), ShortTimeSlice::kSliceNs);
        slice.Restore();
        EXPECT_EQ(ShortTimeSlice::CurrentNs(), before);
        ASSERT_TRUE(slice.Apply());
    }
    // Apply ran a second time without Restore, so only the destructor at the closing brace can
    // have put the slice back.
    EXPECT_EQ(ShortTimeSlice::CurrentNs(), before); // the end of its life puts it back too
}

} // namespace
