// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "document/TessarnDocument.h"
#include "edit/ChannelOrder.h"
#include "edit/ChannelSetField.h"
#include "edit/EditCommands.h"

#include <functional>
#include <vector>

namespace {

// 145.5 MHz in the 10 Hz steps that the records store.
constexpr std::int32_t k145 = 14550000;

// Every multi-row command as one change of the document: undo gives back the image before it
// byte for byte, redo the image after it.
TEST_F(EditTest, EveryMultiRowCommandIsOneUndoStep) {
    // Each run reports whether it changed anything. That report is the result the lambda gives to
    // Change, and Change must return true here.
    struct Case {
        const char* label;
        std::function<bool(clsRig_Master&, EditCommands&)> run;
    };
    const std::vector<Case> cases = {
        {"Paste",
         [](clsRig_Master& m, EditCommands& e) {
             e.CopyRows(m, ChannelRows::Of(Node::kMem0, {1, 2, 3}));
             return e.PasteRows(m, {Node::kMem0, 2}).changed;
         }},
        {"Clear",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::ClearRows(m, ChannelRows::Of(Node::kMem0, {1, 3}));
         }},
        {"Delete",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::DeleteRows(m, ChannelRows::Of(Node::kMem0, {0, 2}));
         }},
        {"Remove from Bank",
         [](clsRig_Master& m, EditCommands&) {
             return EditCommands::RemoveFromBank(m, ChannelRows::Of(Node::kBankA, {1, 2}));
         }},
        {"Set Field",
         [](clsRig_Master& m, EditCommands&) {
             return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1, 2, 3}),
                                           EditChForm::kToneMode, "TSQL")
                 .changed;
         }},
        {"Move Down",
         [](clsRig_Master& m, EditCommands&) {
             return ChannelOrder::MoveRows(m, ChannelRows::Of(Node::kMem0, {1, 2}),
                                           ChannelOrder::Direction::Down)
                 .has_value();
         }},
        {"Sort",
         [](clsRig_Master& m, EditCommands&) {
             return ChannelOrder::SortRows(m, ChannelRows::Of(Node::kMem0, {1}),
                                           ChannelOrder::SortKey::Name);
         }},
    };
    // Each case restarts version 1 and builds its own document and EditCommands. The undo history
    // and clipboard therefore start empty. Memories 1 to 3 sit in bank A slots 1 to 3 with names
    // in reverse order, so the sort and the move have something to change.
    for (const Case& c : cases) {
        StartVersion(1);
        PutMemory(1, k145 + 30000, 0, 1, "C");
        PutMemory(2, k145 + 20000, 0, 2, "B");
        PutMemory(3, k145 + 10000, 0, 3, "A");
        // This local document shadows the fixture's member and wraps the same master, so its
        // history holds only this case's change.
        TessarnDocument document(master);
        EditCommands commands;
        const ByteString before = Image();
        ASSERT_TRUE(document.Change(c.label, [&](clsRig_Master& m) { return c.run(m, commands); }))
            << c.label;
        const ByteString after = Image();
        EXPECT_NE(after, before) << c.label;
        EXPECT_EQ(document.UndoLabel(), c.label);
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(Image(), before) << c.label;
        // Memory 1 being back in its bank shows that undo re-read the records from the restored
        // bytes, not just the image.
        EXPECT_FALSE(master.Channel(ChannelRef::Memory(1)).Bank_Pure() == kNoBank)
            << c.label; // records follow
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(Image(), after) << c.label;
    }
}

} // namespace
