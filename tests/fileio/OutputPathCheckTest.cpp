// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/OutputPathCheck.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The mode-bit rule that decides whether a file may be replaced: each user is judged by the
// bits of its own class only, and root by any write bit at all (so root, too, is refused a
// file that nobody may write).
TEST(OutputPathCheck, ModeBitsDecideWhoMayWrite) {
    constexpr uid_t kOwner = 1000;
    constexpr uid_t kOther = 1001;
    constexpr uid_t kRoot = 0;
    const struct {
        mode_t mode;
        uid_t user;
        bool memberOfGroup;
        bool allowed;
    } cases[] = {
        {0644, kOwner, false, true}, {0444, kOwner, false, false},
        {0466, kOwner, true, false}, // the owner's bits win over the group's and others'
        {0464, kOther, true, true},  {0646, kOther, true, false}, // group bits for a member
        {0602, kOther, false, true}, {0620, kOther, false, false},
        {0444, kRoot, false, false}, {0400, kRoot, false, false},
        {0200, kRoot, false, true},  {0002, kRoot, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            OutputPathCheck::ModeAllowsWrite(S_IFREG | c.mode, kOwner, c.user, c.memberOfGroup),
            c.allowed)
            << std::oct << "mode " << c.mode << std::dec << ", user " << c.user
            << (c.memberOfGroup ? ", in the group" : "");
    }
}

} // namespace
