// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/EditCommands.h"

#include <functional>

namespace {

// Tests the list commands: which entries each row enables, and how Copy, Paste, Clear, Delete,
// Insert and the BeginEdit and FinishEdit pair change the master image. Changes run inside the
// fixture's InChange, and most tests call ExpectImageSettled on the result. Copy fills a clipboard
// held in an EditCommands object, while the other commands are static and act on the master passed
// to them. Memory channels are read back through InUse and Freq.
constexpr std::int32_t k145 = 14550000;
constexpr std::int32_t k146 = 14600000;
constexpr std::int32_t k147 = 14700000;
// 433 MHz in the same 10 Hz units, used to tell a pasted scan edge from the memory frequencies.
constexpr std::int32_t k433 = 43300000;

using Enables = EditCommands::Enables;

// Enables is compared as a whole. An empty Enables is expected for rows with no channel behind
// them.
struct EnablesCase {
    const char* what;
    ChannelRef at;
    bool withMemoryClipboard;
    Enables expected;
};

class EditCommandsTest : public EditTest {
protected:
    // Clipboard shared by the tests that Copy and then Paste.
    EditCommands commands;

    // A memory channel counts as in use when its AppearCh flag is set.
    bool InUse(std::int16_t ch) { return master.Channel(ChannelRef::Memory(ch)).AppearCh(); }
    std::int32_t Freq(std::int16_t ch) {
        return master.Channel(ChannelRef::Memory(ch)).FreqOp_Pure();
    }
};

// As the case names show, the first flag is Edit, the second Copy, the third Paste and the fourth
// Clear. Paste is enabled only when the clipboard holds a memory channel and the row can take one,
// which excludes VFO, call and bank rows.
TEST_F(EditCommandsTest, EnabledEntriesFollowTheListAndTheClipboard) {
    // Channel 5, holding bank A slot 3, is what the clipboard cases copy.
    PutMemory(5, k145, 0, 3);
    const std::vector<EnablesCase> cases = {
        {"VFO row: edit and copy only",
         {Node::kVfoA, 2},
         false,
         {true, true, false, false, false, false}},
        {"VFO row refuses a memory clipboard",
         {Node::kVfoA, 2},
         true,
         {true, true, false, false, false, false}},
        {"memory row without clipboard",
         {Node::kMem0, 5},
         false,
         {true, true, false, true, true, true}},
        {"blank memory row takes a memory clipboard",
         {Node::kMem0, 9},
         true,
         {true, true, true, true, true, true}},
        {"scan edge takes a memory channel",
         {Node::kScanEdge, 4},
         true,
         {true, true, true, true, true, true}},
        {"call row refuses a memory clipboard",
         {Node::kCall, 1},
         true,
         {true, true, false, true, true, true}},
        {"used bank slot: edit and clear only",
         {Node::kBankA, 3},
         true,
         {true, false, false, true, false, false}},
        {"free bank slot: edit and clear only",
         {Node::kBankA, 4},
         true,
         {true, false, false, true, false, false}},
        {"row past the end of the list", {Node::kMem0, 100}, true, {}},
        {"negative row", {Node::kMem0, -1}, true, {}},
        {"folder without channels", {0, 0}, true, {}},
    };
    for (const EnablesCase& c : cases) {
        // A fresh EditCommands per case, so a clipboard never carries over from one case to the
        // next.
        EditCommands local;
        if (c.withMemoryClipboard) {
            local.Copy(master, {Node::kMem0, 5});
        }
        EXPECT_EQ(local.EnablesAt(master, c.at), c.expected) << c.what;
    }
}

// Delete on row 0 of Mem1, which is channel 100, moves the channels below it up by one and empties
// channel 199. Channel 200, in the next block, does not move.
TEST_F(EditCommandsTest, DeleteClosesTheGapInsideTheBlockOnly) {
    for (std::int16_t ch : {100, 101, 102, 199, 200}) {
        // Frequencies rise 100 kHz per channel above channel 100, so each moved value shows where
        // it came from: channel 101's 145.6 MHz moves to 100.
        PutMemory(ch, k145 + 10000 * (ch - 100));
    }
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Delete(m, {Node::kMem1, 0});
    }));
    EXPECT_EQ(Freq(100), k145 + 10000);
    EXPECT_EQ(Freq(101), k145 + 20000);
    EXPECT_FALSE(InUse(102));
    EXPECT_EQ(Freq(198), k145 + 990000);
    EXPECT_FALSE(InUse(199));
    EXPECT_EQ(Freq(200), k145 + 1000000);
    ExpectImageSettled();
}

// Row 99 of Mem1 is channel 199, with nothing below it in the block, so Delete only empties it and
// 198 and 200 keep their values.
TEST_F(EditCommandsTest, DeleteAtTheLastRowOnlyEmptiesIt) {
    PutMemory(198, k145);
    PutMemory(199, k146);
    PutMemory(200, k147);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Delete(m, {Node::kMem1, 99});
    }));
    EXPECT_EQ(Freq(198), k145);
    EXPECT_FALSE(InUse(199));
    EXPECT_EQ(Freq(200), k147);
}

// Channel 11 holds slot 7 of bank index 2. Deleting channel 10 moves it up to 10, and the bank
// table moves with it.
TEST_F(EditCommandsTest, DeleteCarriesTheBankSlotWithTheChannel) {
    PutMemory(10, k145);
    PutMemory(11, k146, 2, 7);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Delete(m, {Node::kMem0, 10});
    }));
    EXPECT_EQ(master.Bank_Used(2, 7), 10);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(10)).Bank_Pure(), 2);
    ExpectImageSettled();
}

// Insert at row 0 of Mem1 moves channels 100 to 198 down by one and leaves 100 empty. Old 198
// becomes 199, and channel 99 above the block is not moved.
TEST_F(EditCommandsTest, InsertAtZeroOfTheSecondBlockShiftsItDown) {
    for (std::int16_t ch : {99, 100, 101, 198}) {
        PutMemory(ch, k145 + 10000 * (ch - 98));
    }
    ASSERT_FALSE(EditCommands::InsertRefused(master, {Node::kMem1, 0}));
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Insert(m, {Node::kMem1, 0});
    }));
    EXPECT_EQ(Freq(99), k145 + 10000);
    EXPECT_FALSE(InUse(100));
    EXPECT_EQ(Freq(101), k145 + 20000);
    EXPECT_EQ(Freq(102), k145 + 30000);
    EXPECT_EQ(Freq(199), k145 + 1000000);
    ExpectImageSettled();
}

// The block's last channel, 199, is in use and would be pushed out, so InsertRefused reports it
// and Insert returns false with the image bytes unchanged.
TEST_F(EditCommandsTest, InsertIsRefusedWhileTheLastRowIsInUse) {
    PutMemory(100, k145);
    PutMemory(199, k146);
    const ByteString before = Image();
    EXPECT_TRUE(EditCommands::InsertRefused(master, {Node::kMem1, 0}));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::Insert(m, {Node::kMem1, 0});
    }));
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(Freq(100), k145);
}

// Paste asks for confirmation only when the target channel is in use; a blank target is written at
// once.
TEST_F(EditCommandsTest, PasteAsksOnlyOntoAChannelInUse) {
    PutMemory(1, k145);
    EXPECT_TRUE(EditCommands::PasteAsks(master, {Node::kMem0, 1}));
    EXPECT_FALSE(EditCommands::PasteAsks(master, {Node::kMem0, 2}));
}

// Pasting into another block keeps the frequency and name but not the bank, and the source still
// holds bank A slot 3. Row 7 of Mem2 is channel 207.
TEST_F(EditCommandsTest, CopyToAnotherBlockNeverCarriesTheBank) {
    PutMemory(5, k145, 0, 3, "REPT");
    commands.Copy(master, {Node::kMem0, 5});
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return commands.Paste(m, {Node::kMem2, 7}); }));
    const clsRig_Ch& pasted = master.Channel(ChannelRef::Memory(207));
    EXPECT_EQ(pasted.FreqOp_Pure(), k145);
    EXPECT_EQ(pasted.Name(), "REPT");
    EXPECT_EQ(pasted.Bank_Pure(), kNoBank);
    EXPECT_EQ(master.Bank_Used(0, 3), 5);
    ExpectImageSettled();
}

TEST_F(EditCommandsTest, PastedScanEdgeDoesNotLandInBankA) {
    clsRig_Ch& edge = master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 4));
    edge.setAppearCh(true);
    edge.setFreqOp_Pure(k433);
    // The edge is set directly on the master rather than through a command, so Settle is called
    // before it is read.
    Settle();
    ASSERT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 4)).Bank_Pure(),
              0); // reads as bank A while in use
    commands.Copy(master, {Node::kScanEdge, 4});
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return commands.Paste(m, {Node::kMem0, 0}); }));
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).FreqOp_Pure(), k433);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).Bank_Pure(), kNoBank);
    // After the paste, bank A slot 0 reads 500, the value these tests expect for a slot no channel
    // holds.
    EXPECT_EQ(master.Bank_Used(0, 0), 500);
}

// The clipboard survives Init_MakeInitial replacing the image, so Paste still writes 145.5 MHz to
// channel 6.
TEST_F(EditCommandsTest, ClipboardOutlivesANewImage) {
    PutMemory(5, k145);
    commands.Copy(master, {Node::kMem0, 5});
    master.Init_MakeInitial();
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return commands.Paste(m, {Node::kMem0, 6}); }));
    EXPECT_EQ(Freq(6), k145);
}

// Clearing bank B slot 5 empties channel 42, which held it, frees the slot, and leaves the bank
// row empty.
TEST_F(EditCommandsTest, ClearOfABankRowEmptiesTheMemoryChannel) {
    PutMemory(42, k145, 1, 5);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Clear(m, {Node::kBankB, 5});
    }));
    EXPECT_FALSE(InUse(42));
    EXPECT_EQ(master.Bank_Used(1, 5), 500);
    EXPECT_FALSE(master.Channel({Node::kBankB, 5}).AppearCh());
    ExpectImageSettled();
}

// Clearing the memory row frees the bank slot it held, just as clearing the bank row empties the
// channel.
TEST_F(EditCommandsTest, ClearOfAMemoryRowFreesItsBankSlot) {
    PutMemory(42, k145, 1, 5);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Clear(m, {Node::kMem0, 42});
    }));
    EXPECT_FALSE(InUse(42));
    EXPECT_EQ(master.Bank_Used(1, 5), 500);
}

// VFO rows reject Clear, Delete and Insert: each returns false and the image bytes stay identical.
TEST_F(EditCommandsTest, VfoRowsAreNeverClearedDeletedOrInserted) {
    const ByteString before = Image();
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::Clear(m, {Node::kVfoA, 2});
    }));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::Delete(m, {Node::kVfoA, 2});
    }));
    EXPECT_FALSE(InChange([&](clsRig_Master& m) {
        return EditCommands::Insert(m, {Node::kVfoA, 2});
    }));
    EXPECT_EQ(Image(), before);
}

// ---- Edit Memory, around the dialog

TEST_F(EditCommandsTest, EditOfAFreeBankSlotProposesTheFirstFreeChannel) {
    PutMemory(0, k145);
    PutMemory(1, k146);
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, {Node::kBankA, 4}, refusal);
    ASSERT_TRUE(session.has_value());
    // Channels 0 and 1 are in use, so channel 2, the first free one, is proposed and the Select CH
    // box is offered.
    EXPECT_EQ(session->newChNo, 2);
    EXPECT_TRUE(session->selectChEnable);

    clsRig_Ch edited = session->workCopy;
    edited.setAppearCh(true);
    edited.setFreqOp_Pure(k147);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        // FinishEdit writes the edited copy to channel 2 and records channel 2 as the holder of
        // bank A slot 4, with bank channel 4.
        return EditCommands::FinishEdit(m, {Node::kBankA, 4}, edited, 2);
    }));
    EXPECT_EQ(Freq(2), k147);
    EXPECT_EQ(master.Bank_Used(0, 4), 2);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(2)).BankCh_Pure(), 4);
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(500))
                     .AppearCh()); // the spare stood in and is empty again
    ExpectImageSettled();
}

TEST_F(EditCommandsTest, EditOfAFreeBankSlotWithEveryChannelUsedIsRefused) {
    // All 500 memory channels, 0 to 499, are put in use, so a free bank slot has no channel it
    // could take.
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        master.Channel(ChannelRef::Memory(ch)).setAppearCh(true);
        master.Channel(ChannelRef::Memory(ch)).setFreqOp_Pure(k145);
    }
    std::string refusal;
    EXPECT_FALSE(EditCommands::BeginEdit(master, {Node::kBankA, 0}, refusal).has_value());
    EXPECT_EQ(refusal, "All channels are used.\r\n\r\n");
    // A memory row is still editable in place when no channel is free.
    EXPECT_TRUE(EditCommands::BeginEdit(master, {Node::kMem0, 0}, refusal).has_value());
}

// Bank A slot 9 is held by channel 3. Finishing with channel 8 writes the slot's work copy, at
// 145.5 MHz, to 8, and leaves 3 in use but without a bank, so only one channel holds the slot.
TEST_F(EditCommandsTest, MovingABankSlotToAnotherChannelLeavesOneHolder) {
    PutMemory(3, k145, 0, 9);
    PutMemory(8, k146);
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, {Node::kBankA, 9}, refusal);
    ASSERT_TRUE(session.has_value());
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::FinishEdit(m, {Node::kBankA, 9}, session->workCopy, 8);
    }));
    EXPECT_EQ(master.Bank_Used(0, 9), 8);
    EXPECT_EQ(Freq(8), k145);
    EXPECT_TRUE(InUse(3));
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).Bank_Pure(), kNoBank);
    ExpectImageSettled();
}

// A cleared channel that is reopened and filled again comes back with no bank, and bank A slot 0
// stays free.
TEST_F(EditCommandsTest, EmptiedChannelComesBackOutsideBankA) {
    PutMemory(0, k145);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::Clear(m, {Node::kMem0, 0});
    }));
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, {Node::kMem0, 0}, refusal);
    ASSERT_TRUE(session.has_value());
    clsRig_Ch edited = session->workCopy;
    edited.setAppearCh(true);
    edited.setFreqOp_Pure(k146);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
        return EditCommands::FinishEdit(m, {Node::kMem0, 0}, edited, 0);
    }));
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).Bank_Pure(), kNoBank);
    EXPECT_EQ(master.Bank_Used(0, 0), 500);
}

// Each command runs on the same starting image, must return true, and must leave the image
// settled.
TEST_F(EditCommandsTest, EveryCommandLeavesTheImageSettled) {
    struct Case {
        const char* what;
        std::function<bool(clsRig_Master&, EditCommands&)> run;
    };
    const std::vector<Case> cases = {
        {"paste",
         [](clsRig_Master& m, EditCommands& e) {
             return e.Paste(m, {Node::kMem0, 30});
         }},
        {"clear",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Clear(m, {Node::kMem0, 2});
         }},
        {"clear bank",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Clear(m, {Node::kBankA, 1});
         }},
        {"delete",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Delete(m, {Node::kMem0, 1});
         }},
        {"insert",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Insert(m, {Node::kMem0, 0});
         }},
        {"delete call",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Delete(m, {Node::kCall, 0});
         }},
        {"insert TV",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::Insert(m, {Node::kTv, 3});
         }},
    };
    for (const Case& c : cases) {
        StartVersion(1);
        PutMemory(1, k145, 0, 1);
        PutMemory(2, k146, 0, 2);
        // Channels 2 and 3 both claim bank A slot 2, so every command starts from an image with a
        // contested slot.
        PutMemory(3, k147, 0, 2); // loses the contested slot to channel 2
        EditCommands local;
        local.Copy(master, {Node::kMem0, 1});
        EXPECT_TRUE(InChange([&](clsRig_Master& m) { return c.run(m, local); })) << c.what;
        // The trace is set after the run, so it labels only the settled check; the run's own
        // failure is labelled by streaming the case name.
        SCOPED_TRACE(c.what);
        ExpectImageSettled();
    }
}

} // namespace
