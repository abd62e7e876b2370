// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/ChannelOrder.h"
#include "edit/EditCommands.h"
#include "edit/PasteQuestion.h"

#include <vector>

namespace {

// 145.5 MHz in 10 Hz steps.
constexpr std::int32_t k145 = 14550000;
// n × kStep adds n × 100 kHz, so CH3 is at 14580000.
constexpr std::int32_t kStep = 10000; // 100 kHz

// Channels of a block put in use at 145.5 MHz + n × 100 kHz, named "CHn".
class MultiRowTest : public EditTest {
protected:
    EditCommands commands;

    // A 0 leaves its row blank but still moves on to the next row. Each channel's bank slot number
    // is its channel number. PutNumbered(1, {1, 0, 3, 4}, 0) puts CH1, CH3 and CH4 in memories 1,
    // 3 and 4 and in bank A slots 1, 3 and 4.
    void PutNumbered(std::int16_t first, std::initializer_list<int> numbers,
                     std::int16_t bank = kNoBank) {
        std::int16_t ch = first;
        for (const int n : numbers) {
            if (n > 0) {
                PutMemory(ch, k145 + n * kStep, bank, ch, "CH" + std::to_string(n));
            }
            ++ch;
        }
    }

    // What the rows hold: the number n of each channel in use, 0 for a blank one.
    std::vector<int> Numbers(std::int16_t node, std::int16_t first, std::int16_t count) {
        std::vector<int> numbers;
        for (std::int16_t row = first; row < first + count; ++row) {
            const clsRig_Ch& c = master.Channel({node, row});
            // This reverses PutNumbered: 14580000 gives (14580000 − 14550000) / 10000 = 3.
            numbers.push_back(c.AppearCh() ? (c.FreqOp_Pure() - k145) / kStep : 0);
        }
        return numbers;
    }
};

// Rows 1 to 4 are copied, blank row 2 included, so a blank copy empties its target. Over channels
// in use, row 3's CH3 is cleared and row 5's CH9 becomes CH4. At mem-1 row 98 only two rows fit.
TEST_F(MultiRowTest, PasteFillsFromTheRowDownAndSaysWhatDidNotFit) {
    const struct {
        const char* what;
        ChannelRef at;
        std::vector<int> expected; // rows at.row … at.row + 3 (as far as the list goes)
        std::int16_t pasted, skipped, notFitting;
    } cases[] = {
        {"into a free block", {Node::kMem1, 10}, {1, 0, 3, 4}, 4, 0, 0},
        {"over channels in use", {Node::kMem0, 2}, {1, 0, 3, 4}, 4, 0, 0},
        {"at the end of the list", {Node::kMem1, 98}, {1, 0}, 2, 0, 2},
        {"scan edges take memory channels", {Node::kScanEdge, 46}, {1, 0, 3, 4}, 4, 0, 0},
        {"the first scan edge pair takes no blank", {Node::kScanEdge, 0}, {1, -1, 3, 4}, 3, 1, 0},
    };
    for (const auto& c : cases) {
        StartVersion(1);
        PutNumbered(1, {1, 0, 3, 4}, 0); // channels 1, 3 and 4 in bank A
        PutNumbered(5, {9});
        commands.CopyRows(master, ChannelRows::Of(Node::kMem0, {1, 2, 3, 4}));
        ASSERT_EQ(commands.ClipboardRows(), 4);
        // kScanEdge here is the fixture's image offset, not Node::kScanEdge. These 16 bytes are
        // what the last case expects to keep.
        const ByteString firstEdge = Bytes(kScanEdge + 16, 16);
        // The count asked before pasting must equal the one the paste reports.
        EXPECT_EQ(commands.PasteRowsNotFitting(c.at), c.notFitting) << c.what;
        const EditCommands::PasteOutcome outcome =
            InChange([&](clsRig_Master& m) { return commands.PasteRows(m, c.at); });
        EXPECT_TRUE(outcome.changed) << c.what;
        EXPECT_EQ(outcome.pasted, c.pasted) << c.what;
        EXPECT_EQ(outcome.skipped, c.skipped) << c.what;
        EXPECT_EQ(outcome.notFitting, c.notFitting) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const auto row = static_cast<std::int16_t>(c.at.row + i);
            const clsRig_Ch& pasted = master.Channel({c.at.list, row});
            // A -1 marks the copied blank that the first scan-edge pair would not take. The
            // outcome counts it as skipped, and its bytes stay as they were.
            if (c.expected[i] < 0) {
                EXPECT_EQ(Bytes(kScanEdge + 16, 16), firstEdge) << c.what; // left as it was
                continue;
            }
            EXPECT_EQ(pasted.AppearCh(), c.expected[i] != 0) << c.what << " row " << row;
            if (c.expected[i] != 0) {
                EXPECT_EQ(pasted.FreqOp_Pure(), k145 + c.expected[i] * kStep) << c.what;
            }
            // Scan-edge rows are left out of the bank check.
            if (c.at.list != Node::kScanEdge) {
                EXPECT_EQ(pasted.Bank_Pure(), kNoBank) << c.what << ": a copy has no bank";
            }
        }
        SCOPED_TRACE(c.what);
        ExpectImageSettled();
    }
}

TEST_F(MultiRowTest, PasteAsksWhenAnyTargetIsInUse) {
    // CH1 and CH2 are in memories 0 and 1, and CH5 is in 12. Two rows are copied, so a paste at
    // row r lands on r and r + 1.
    PutNumbered(0, {1, 2});
    PutNumbered(12, {5});
    commands.CopyRows(master, ChannelRows::Of(Node::kMem0, {0, 1}));
    const auto overwritten = [&](std::int16_t row) {
        return PasteQuestion::OverwrittenRows(master, commands.PasteTargets({Node::kMem0, row}));
    };
    using Rows = std::vector<std::int16_t>;
    EXPECT_EQ(overwritten(10), Rows{});
    // At 11 the second copy lands on 12, which is in use. At 10 and 13 both targets are free. At 0
    // the paste lands on both source rows.
    EXPECT_EQ(overwritten(11), Rows{12}); // the second lands on 12
    EXPECT_EQ(overwritten(13), Rows{});
    EXPECT_EQ(overwritten(0), (Rows{0, 1}));
    EXPECT_EQ(PasteQuestion::Text(master, commands.PasteTargets({Node::kMem0, 13})), "");
    const std::string asked = PasteQuestion::Text(master, commands.PasteTargets({Node::kMem0, 11}));
    // The question starts on the first target in use, with the memory number in three digits. It
    // leaves out free targets such as 11. When nothing would be overwritten, the text is empty.
    EXPECT_EQ(asked.rfind("Overwite here ?\r\nMemory 012: ", 0), 0u) << asked;
    EXPECT_EQ(asked.find("Memory 011"), std::string::npos) << asked;
}

// A clipboard of memory rows pasted into the call list or a bank list changes nothing.
TEST_F(MultiRowTest, PasteOfAnotherKindChangesNothing) {
    PutNumbered(0, {1, 2});
    commands.CopyRows(master, ChannelRows::Of(Node::kMem0, {0, 1}));
    const ByteString before = Image();
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
                     return commands.PasteRows(m, {Node::kCall, 0});
                 }).changed);
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
                     return commands.PasteRows(m, {Node::kBankA, 0});
                 }).changed);
    EXPECT_EQ(Image(), before);
}

// Channel n is at memory n in bank A slot n for n from 1 to 6, and rows 0 and 7 are blank.
// Deleting 1 and 3 shifts the later rows up past both gaps and gives 0, 2, 4, 5, 6. Clearing bank
// A rows 2 and 5 empties memories 2 and 5.
TEST_F(MultiRowTest, ClearAndDeleteWorkOnEveryRowTheyApplyTo) {
    const struct {
        const char* what;
        ChannelRows selection;
        bool del;
        std::vector<int> expected; // memory rows 0–7 afterwards
    } cases[] = {
        {"clear three rows",
         ChannelRows::Of(Node::kMem0, {1, 3, 4}),
         false,
         {0, 0, 2, 0, 0, 5, 6, 0}},
        {"delete closes both gaps",
         ChannelRows::Of(Node::kMem0, {1, 3}),
         true,
         {0, 2, 4, 5, 6, 0, 0, 0}},
        {"delete a run", ChannelRows::Of(Node::kMem0, {2, 3, 4}), true, {0, 1, 5, 6, 0, 0, 0, 0}},
        {"clear in a bank list empties the memory channels",
         ChannelRows::Of(Node::kBankA, {2, 5}),
         false,
         {0, 1, 0, 3, 4, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        StartVersion(1);
        PutNumbered(1, {1, 2, 3, 4, 5, 6}, 0); // channel n in bank A slot n
        const bool changed = c.del ? InChange([&](clsRig_Master& m) {
            return EditCommands::DeleteRows(m, c.selection);
        })
                                   : InChange([&](clsRig_Master& m) {
                                         return EditCommands::ClearRows(m, c.selection);
                                     });
        EXPECT_TRUE(changed) << c.what;
        EXPECT_EQ(Numbers(Node::kMem0, 0, 8), c.expected) << c.what;
        // Each channel still in use must still be in bank A at the slot given by its number, and
        // that slot must point at its current row. For example, after deleting 1 and 3, CH2 sits
        // in row 1, so slot 2 reads 1.
        for (std::int16_t ch = 0; ch < 8; ++ch) {
            const clsRig_Ch& channel = master.Channel(ChannelRef::Memory(ch));
            if (channel.AppearCh()) { // the bank slot went with its channel
                EXPECT_EQ(master.Bank_Used(
                              0, static_cast<std::int16_t>((channel.FreqOp_Pure() - k145) / kStep)),
                          ch)
                    << c.what;
            }
        }
        SCOPED_TRACE(c.what);
        ExpectImageSettled();
    }
}

// In the fixture's fresh start, VFO rows cannot be cleared or deleted, and bank A row 0 is empty.
// All three return false and write nothing.
TEST_F(MultiRowTest, RowsThatCannotBeEmptiedStay) {
    const ByteString before = Image();
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::ClearRows(m, ChannelRows::All(Node::kVfoA));
    }));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::DeleteRows(m, ChannelRows::All(Node::kVfoA));
    }));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::DeleteRows(m, ChannelRows::Of(Node::kBankA, {0}));
    }));
    EXPECT_EQ(Image(), before);

    // Deleting scan-edge rows 0 to 2 succeeds, yet the first 32 bytes at the fixture's kScanEdge
    // offset come out unchanged.
    const ByteString firstPair = Bytes(kScanEdge, 32);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::DeleteRows(m, ChannelRows::Of(Node::kScanEdge, {0, 1, 2}));
    }));
    EXPECT_EQ(Bytes(kScanEdge, 32), firstPair);
}

TEST_F(MultiRowTest, RemoveFromBankKeepsTheChannels) {
    // Memories 40 to 42 sit in bank B, which is index 1, at slots 5 to 7.
    PutMemory(40, k145, 1, 5, "CLUB");
    PutMemory(41, k145 + kStep, 1, 6);
    PutMemory(42, k145 + 2 * kStep, 1, 7);
    // Bank B slot 9 is empty, and a memory list row has no bank to leave, so both return false.
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::RemoveFromBank(m, ChannelRows::Of(Node::kBankB, {9}));
    }));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::RemoveFromBank(m, ChannelRows::Of(Node::kMem0, {40}));
    }));
    // Empty slot 9 does not stop the other two rows from leaving the bank.
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::RemoveFromBank(m, ChannelRows::Of(Node::kBankB, {5, 7, 9}));
    }));
    EXPECT_EQ(master.Channel(ChannelRef::Memory(40)).FreqOp_Pure(), k145);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(40)).Name(), "CLUB");
    EXPECT_EQ(master.Channel(ChannelRef::Memory(40)).Bank_Pure(), kNoBank);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(42)).Bank_Pure(), kNoBank);
    EXPECT_EQ(master.Bank_Used(1, 5), 500);
    // Slot 6 was not selected and still points at memory 41. Bank B row 5 now reads as blank.
    EXPECT_EQ(master.Bank_Used(1, 6), 41);
    EXPECT_FALSE(master.Channel({Node::kBankB, 5}).AppearCh());
    ExpectImageSettled();
}

TEST_F(MultiRowTest, EnablesForASelection) {
    PutNumbered(0, {1, 2});
    PutMemory(3, k145, 0, 4);
    // A multi-row VFO selection offers only copy and set-field.
    const auto vfo = commands.EnablesFor(master, ChannelRows::Of(Node::kVfoA, {2, 3}));
    EXPECT_TRUE(vfo.edit.copy);
    EXPECT_FALSE(vfo.edit.editMemory || vfo.edit.clear || vfo.edit.del || vfo.moveUp || vfo.sort ||
                 vfo.removeFromBank);
    EXPECT_TRUE(vfo.setField);

    // Rows 0 and 1 are in use and row 5 is blank. With several rows, the one-row Edit Memory,
    // insert and paste are off. Move up and remove-from-bank are also off here.
    const auto memory = commands.EnablesFor(master, ChannelRows::Of(Node::kMem0, {0, 1, 5}));
    EXPECT_FALSE(memory.edit.editMemory || memory.edit.insert || memory.edit.paste ||
                 memory.moveUp || memory.removeFromBank);
    EXPECT_TRUE(memory.edit.copy && memory.edit.clear && memory.edit.del && memory.moveDown &&
                memory.sort && memory.setField);

    const auto blanks = commands.EnablesFor(master, ChannelRows::Of(Node::kMem0, {7, 8}));
    EXPECT_FALSE(blanks.setField);
    EXPECT_TRUE(blanks.edit.clear); // as the one-row Clear on a blank row

    // Bank row 4 holds memory 3, and row 6 is empty. Clear, remove-from-bank, move up and
    // set-field are on, while copy, delete and paste are off.
    const auto bank = commands.EnablesFor(master, ChannelRows::Of(Node::kBankA, {4, 6}));
    EXPECT_TRUE(bank.edit.clear && bank.removeFromBank && bank.moveUp && bank.setField);
    EXPECT_FALSE(bank.edit.copy || bank.edit.del || bank.edit.paste);

    // A one-row selection enables exactly what the single-row EnablesAt gives, and an empty
    // selection enables nothing.
    EXPECT_EQ(commands.EnablesFor(master, ChannelRows::Of(Node::kMem0, {1})).edit,
              commands.EnablesAt(master, {Node::kMem0, 1}));
    EXPECT_EQ(commands.EnablesFor(master, {}), EditCommands::SelectionEnables{});
}

} // namespace
