// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ListNames.h"

#include "base/ChListType.h"
#include "base/ChannelRef.h"
#include "base/ChannelSlots.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each list slot has a name, and Named matches it regardless of case. Bank letters skip I: bank-J
// is slot 20, eight after bank-A at 12.
TEST(ListNames, NamesAndSlotsBothWays) {
    const struct {
        const char* name;  // as written
        const char* typed; // as a user may type it
        std::int16_t slot;
    } cases[] = {
        {"vfo-a", "VFO-A", 2},    {"vfo-b", "vfo-b", 3},    {"mem-0", "MEM-0", 6},
        {"mem-4", "Mem-4", 10},   {"bank-A", "BANK-a", 12}, {"bank-B", "bank-b", 13},
        {"bank-J", "Bank-j", 20}, {"bank-Y", "bank-y", 29}, {"scan-edge", "Scan-Edge", 30},
        {"call", "CALL", 31},     {"tv", "Tv", 32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChannelSlots::At(c.slot).name, c.name) << c.slot;
        EXPECT_EQ(ChannelSlots::Named(c.name), c.slot) << c.name;
        EXPECT_EQ(ChannelSlots::Named(c.typed), c.slot) << c.typed;
    }
}

// Caption joins the slot's title with the channel number text. Scan edge row 7 gives 7/2 = 3 and,
// being odd, "03B". Folder slot 5 gives "".
TEST(ListNames, RowsAreNamedAsTheTreeAndTheGridShowThem) {
    const struct {
        std::int16_t slot;
        std::int16_t row;
        const char* caption;
    } cases[] = {
        {2, 5, "VFO A 05"},
        {3, 0, "VFO B 00"},
        {6, 2, "Memory 002"},
        {10, 99, "Memory 499"},
        {12, 7, "Bank A 07"},
        {29, 0, "Bank Y 00"},
        {30, 7, "Program scan edge 03B"},
        {31, 4, "Call 04"},
        {32, 69, "TV 69"},
        {5, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ChannelRef{c.slot, c.row}.Caption()), c.caption) << c.slot << " " << c.row;
    }
}

// Folder slots and indices outside the tree have no name. Named rejects empty, partial, numeric
// and space-padded names, ranges past mem-4, and bank-I.
TEST(ListNames, FoldersAndOtherNamesAreNoLists) {
    for (const std::int16_t slot : {0, 1, 4, 5, 11, 33, 42, 43, -1}) {
        EXPECT_EQ(ChannelSlots::At(static_cast<std::int16_t>(slot)).name, "") << slot;
    }
    for (const char* name :
         {"", "memory", "mem-5", "bank-I", "bank-", "vfo", "vfo-c", "12", "mem-0 ", "tv2"}) {
        EXPECT_EQ(ChannelSlots::Named(name), std::nullopt) << name;
    }
}

// ListNames::All must name each slot whose list type isn't kNone exactly once: 2 VFOs, 5 memory
// ranges, 18 banks and 3 single lists. Summary collapses the memory and bank runs into ranges.
TEST(ListNames, EveryListOfTheTreeHasOneName) {
    std::set<std::int16_t> slots;
    for (const std::string& name : ListNames::All()) {
        const std::optional<std::int16_t> slot = ChannelSlots::Named(name);
        ASSERT_TRUE(slot.has_value()) << name;
        EXPECT_EQ(ChannelSlots::At(*slot).name, name);
        EXPECT_TRUE(slots.insert(*slot).second) << name;
    }
    for (std::int16_t slot = 0; slot < ChannelSlots::kCount; ++slot) {
        const bool isList = ChannelSlots::At(slot).listType != ChListType::kNone;
        EXPECT_EQ(slots.count(slot) == 1, isList) << slot;
    }
    EXPECT_EQ(slots.size(), 2u + 5u + 18u + 3u);
    EXPECT_EQ(ListNames::Summary(),
              "vfo-a, vfo-b, mem-0 ... mem-4, bank-A ... bank-Y, scan-edge, call, tv");
}

} // namespace
