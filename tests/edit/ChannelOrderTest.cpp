// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/ChannelOrder.h"

#include <optional>
#include <vector>

namespace {

// Frequencies are in 10 Hz units, so 14550000 is 145.5 MHz and kStep 10000 is 100 kHz.
constexpr std::int32_t k145 = 14550000;
constexpr std::int32_t kStep = 10000; // 100 kHz
using Direction = ChannelOrder::Direction;
using SortKey = ChannelOrder::SortKey;

// Memory channels 0–5 hold the numbers given (0: blank) as 145.5 MHz + n × 100 kHz, named by
// the letter given, each in use in bank A at slot 10 + its number.
class ChannelOrderTest : public EditTest {
protected:
    // A zero entry leaves that channel untouched. For example, 4 at index 0 puts memory 0 at 145.9
    // MHz in bank A slot 14, named by names[0].
    void Put(const std::vector<int>& numbers, const std::string& names = "") {
        for (std::size_t ch = 0; ch < numbers.size(); ++ch) {
            if (numbers[ch] > 0) {
                PutMemory(static_cast<std::int16_t>(ch), k145 + numbers[ch] * kStep, 0,
                          static_cast<std::int16_t>(10 + numbers[ch]),
                          names.empty() ? "" : std::string(1, names[ch]));
            }
        }
    }

    // Works back from frequency to number: (freq − k145) / kStep. A blank channel, and also a
    // channel at exactly 145.5 MHz, reads as 0.
    std::vector<int> Numbers(std::int16_t count) {
        std::vector<int> numbers;
        for (std::int16_t ch = 0; ch < count; ++ch) {
            const clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
            numbers.push_back(c.AppearCh() ? (c.FreqOp_Pure() - k145) / kStep : 0);
        }
        return numbers;
    }

    // Every channel in use still holds the bank slot of its number.
    void ExpectBanksFollow() {
        for (std::int16_t ch = 0; ch < 10; ++ch) {
            const clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
            if (c.AppearCh()) {
                const auto n = static_cast<std::int16_t>((c.FreqOp_Pure() - k145) / kStep);
                // Each in-use channel numbered n must be the occupant of bank A slot 10 + n, so a
                // move or sort must carry the bank entry with the channel.
                EXPECT_EQ(master.Bank_Used(0, static_cast<std::int16_t>(10 + n)), ch);
            }
        }
    }
};

// Each selected row swaps with its neighbour in the given direction. For rows {1,3} going up, 2
// swaps with 1 and 4 swaps with 3, turning {1,2,3,4,5,0} into {2,1,4,3,5,0}. When the move is
// refused, nullopt comes back and the layout is unchanged.
TEST_F(ChannelOrderTest, MoveSwapsWithTheNeighbourAndRefusesTheEdge) {
    const struct {
        const char* what;
        std::vector<std::int16_t> rows;
        Direction direction;
        std::optional<std::vector<std::int16_t>> moved; // nothing: refused
        std::vector<int> expected;
    } cases[] = {
        {"one row up", {2}, Direction::Up, std::vector<std::int16_t>{1}, {1, 3, 2, 4, 5, 0}},
        {"one row down", {2}, Direction::Down, std::vector<std::int16_t>{3}, {1, 2, 4, 3, 5, 0}},
        {"a block up", {2, 3}, Direction::Up, std::vector<std::int16_t>{1, 2}, {1, 3, 4, 2, 5, 0}},
        {"a block down",
         {1, 2},
         Direction::Down,
         std::vector<std::int16_t>{2, 3},
         {1, 4, 2, 3, 5, 0}},
        {"two rows apart up",
         {1, 3},
         Direction::Up,
         std::vector<std::int16_t>{0, 2},
         {2, 1, 4, 3, 5, 0}},
        {"onto a blank row",
         {4},
         Direction::Down,
         std::vector<std::int16_t>{5},
         {1, 2, 3, 4, 0, 5}},
        {"past the top", {0, 1}, Direction::Up, std::nullopt, {1, 2, 3, 4, 5, 0}},
    };
    for (const auto& c : cases) {
        // Each case restarts from version 1 and the same five channels; the refused case expects
        // exactly that starting layout.
        StartVersion(1);
        Put({1, 2, 3, 4, 5});
        const auto moved = InChange([&](clsRig_Master& m) {
            return ChannelOrder::MoveRows(m, ChannelRows::Of(Node::kMem0, c.rows), c.direction);
        });
        ASSERT_EQ(moved.has_value(), c.moved.has_value()) << c.what;
        if (moved) {
            EXPECT_EQ(moved->rows, *c.moved) << c.what;
            EXPECT_EQ(moved->list, Node::kMem0);
        }
        EXPECT_EQ(Numbers(6), c.expected) << c.what;
        // The trace is set after the direct checks, so it labels only the failures reported from
        // inside the two helpers.
        SCOPED_TRACE(c.what);
        ExpectBanksFollow();
        ExpectImageSettled();
    }
}

TEST_F(ChannelOrderTest, MoveRefusesTheListEndsAndFixedRows) {
    PutMemory(99, k145);
    const ByteString before = Image();
    // Row 99 is the last memory row, so it cannot go further down.
    EXPECT_TRUE(
        ChannelOrder::MoveRefused(master, ChannelRows::Of(Node::kMem0, {99}), Direction::Down));
    EXPECT_TRUE(
        ChannelOrder::MoveRefused(master, ChannelRows::Of(Node::kVfoA, {3}), Direction::Up));
    // In the scan-edge list, row 2 may go down but not up.
    EXPECT_TRUE(ChannelOrder::MoveRefused(master, ChannelRows::Of(Node::kScanEdge, {2}),
                                          Direction::Up)); // into the first pair
    EXPECT_FALSE(
        ChannelOrder::MoveRefused(master, ChannelRows::Of(Node::kScanEdge, {2}), Direction::Down));
    // An empty selection is always refused.
    EXPECT_TRUE(ChannelOrder::MoveRefused(master, {}, Direction::Down));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return ChannelOrder::MoveRows(m, ChannelRows::Of(Node::kMem0, {99}), Direction::Down);
    }));
    // A refused move must leave every byte of the image as it was.
    EXPECT_EQ(Image(), before);
}

// In a bank list, moving swaps which channel sits in each slot. Slot 3 held 40 and slot 4 held 41;
// afterwards slot 4 holds 40 and slot 3 holds 41.
TEST_F(ChannelOrderTest, MoveInABankListMovesTheSlots) {
    PutMemory(40, k145, 0, 3);
    PutMemory(41, k145 + kStep, 0, 4);
    const auto moved = InChange([&](clsRig_Master& m) {
        return ChannelOrder::MoveRows(m, ChannelRows::Of(Node::kBankA, {3}), Direction::Down);
    });
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->rows, std::vector<std::int16_t>{4});
    EXPECT_EQ(master.Bank_Used(0, 4), 40);
    EXPECT_EQ(master.Bank_Used(0, 3), 41);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(40)).FreqOp_Pure(),
              k145); // the channels stay where they are
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return ChannelOrder::MoveRows(m, ChannelRows::Of(Node::kBankA, {4}), Direction::Down);
    }));
    // Moving into an empty slot leaves the old slot 4 without a channel, and it then reads 500.
    EXPECT_EQ(master.Bank_Used(0, 5), 40);
    EXPECT_EQ(master.Bank_Used(0, 4), 500);
    ExpectImageSettled();
}

// Starting from {4,0,1,5,2,3,0,7}, selecting only row 3 sorts the run of in-use rows around it
// (rows 2–5: 1,5,2,3 becomes 1,2,3,5). Selecting rows {2,3} sorts just those rows, which already
// hold 1,5 in order. Channel 7 lies outside every selection and stays put.
TEST_F(ChannelOrderTest, SortOrdersTheRowsByTheKey) {
    const struct {
        const char* what;
        std::vector<std::int16_t> rows;
        SortKey key;
        bool changed;
        std::vector<int> expected;
    } cases[] = {
        {"by frequency, blanks last",
         {0, 1, 2, 3, 4, 5},
         SortKey::Frequency,
         true,
         {1, 2, 3, 4, 5, 0, 0, 7}},
        {"one row sorts its run of channels in use",
         {3},
         SortKey::Frequency,
         true,
         {4, 0, 1, 2, 3, 5, 0, 7}},
        {"rows already in order", {2, 3}, SortKey::Frequency, false, {4, 0, 1, 5, 2, 3, 0, 7}},
        {"by name", {0, 1, 2, 3, 4, 5}, SortKey::Name, true, {3, 5, 2, 1, 4, 0, 0, 7}},
        {"a blank row alone", {1}, SortKey::Frequency, false, {4, 0, 1, 5, 2, 3, 0, 7}},
    };
    for (const auto& c : cases) {
        StartVersion(1);
        // The letter at a blank row is never used. By name, A(3), B(5), C(2), D(1), E(4) give
        // {3,5,2,1,4,0}.
        Put({4, 0, 1, 5, 2, 3, 0, 7}, "E?DBCA?X");
        EXPECT_EQ(InChange([&](clsRig_Master& m) {
                      return ChannelOrder::SortRows(m, ChannelRows::Of(Node::kMem0, c.rows), c.key);
                  }),
                  c.changed)
            << c.what;
        EXPECT_EQ(Numbers(8), c.expected) << c.what;
        SCOPED_TRACE(c.what);
        ExpectBanksFollow();
        ExpectImageSettled();
    }
}

// Channel n sits at 145.5 MHz + n steps, so Numbers reads back channel numbers. Mode 0 comes first
// (1), then mode 1 by repeater tone (4 with tone 2, then 2 with tone 7), then mode 2 by CTCSS tone
// (3 with 3, then 0 with 20). The result is {1,4,2,3,0}.
TEST_F(ChannelOrderTest, SortByToneGroupsTheModesThenTheirTones) {
    const struct {
        std::int16_t toneMode, rpt, ctcss;
    } tones[] = {{2, 0, 20}, {0, 0, 0}, {1, 7, 0}, {2, 0, 3}, {1, 2, 0}};
    for (std::int16_t ch = 0; ch < 5; ++ch) {
        PutMemory(ch, k145 + ch * kStep);
        clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
        c.setToneMode_Pure(tones[ch].toneMode);
        c.setRptToneNo_Pure(tones[ch].rpt);
        c.setCtcssToneNo_Pure(tones[ch].ctcss);
        Settle();
    }
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return ChannelOrder::SortRows(m, ChannelRows::Of(Node::kMem0, {0}), SortKey::Tone);
    }));
    EXPECT_EQ(Numbers(5), (std::vector<int>{1, 4, 2, 3, 0}));
}

// Bank B slots 0–2 hold channels 7, 8, 9 at +3, +1, +2 steps. Sorting by frequency puts them in
// the order 8, 9, 7, and the channels themselves stay in place.
TEST_F(ChannelOrderTest, SortInABankListReordersTheSlots) {
    PutMemory(7, k145 + 3 * kStep, 1, 0);
    PutMemory(8, k145 + 1 * kStep, 1, 1);
    PutMemory(9, k145 + 2 * kStep, 1, 2);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return ChannelOrder::SortRows(m, ChannelRows::Of(Node::kBankB, {0}), SortKey::Frequency);
    }));
    EXPECT_EQ(master.Bank_Used(1, 0), 8);
    EXPECT_EQ(master.Bank_Used(1, 1), 9);
    EXPECT_EQ(master.Bank_Used(1, 2), 7);
    // The VFO list cannot be sorted.
    EXPECT_TRUE(ChannelOrder::SortRefused(master, ChannelRows::Of(Node::kVfoA, {0, 1, 2})));
    ExpectImageSettled();
}

} // namespace
